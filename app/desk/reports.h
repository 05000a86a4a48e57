#pragma once
// hub-desk's lists of many requests: a folder of received mails, and the payout relay's store.
// One line per request with its check; duplicates are flagged.
#include <ostream>
#include <string>

namespace app::desk {

// `hub-desk mailbox DIR`: every .eml file of DIR (as a mail client exports them), by name.
int ListMailbox(const std::string& folder, std::ostream& out, std::ostream& err);

// `hub-desk relay [STORE]`: every request in the relay's store (a SQLite file, or the
// PostgreSQL URI of HUB_RELAY_STORE when STORE is not given), oldest first.
int ListRelayStore(const std::string& location, std::ostream& out, std::ostream& err);

}  // namespace app::desk
