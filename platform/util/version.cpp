#include "version.h"

// HUB_VERSION is defined for this file alone (CMakeLists.txt), so a new version rebuilds one
// source, not the tree.
namespace platform {

const char* Version() { return HUB_VERSION; }

}  // namespace platform
