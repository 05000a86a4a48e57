#pragma once
// hub-desk, the payout desk's tool: reads and writes money texts and checks received withdrawal
// requests, with the money key of the same settings as the app (never printed).
#include <ostream>
#include <string>
#include <vector>

namespace app::desk {

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kMismatch = 1;  // a request whose two balances differ, or an unreadable text
inline constexpr int kUsage = 2;     // bad arguments or settings

// Runs one command line (without the program name); writes results to `out`, problems to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app::desk
