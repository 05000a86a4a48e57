#pragma once
// The run's PNG charts, each with the run's settings in its caption.
#include <string>

#include "app/sim/report.h"

namespace app::sim {

// The money balance over the days: per kind the median player as a line in a band from the
// 10th to the 90th percentile, and the withdrawal threshold.
bool SaveBalanceChart(const Report& report, const std::string& path);
// Per kind and player, the ad revenue to date against the money accrued and withdrawn to date.
bool SaveMoneyChart(const Report& report, const std::string& path);

}  // namespace app::sim
