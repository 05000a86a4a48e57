#include "platform/store/persistence.h"

namespace platform::persistence {

void Committed() {}  // SQLite has written the commit to the file

}  // namespace platform::persistence
