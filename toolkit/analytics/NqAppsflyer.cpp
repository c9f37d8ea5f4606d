/*
 * Defines the three logging calls with empty bodies, so callers may invoke them freely: arguments
 * are ignored and nothing is stored.
 */
#include "toolkit/analytics/NqAppsflyer.h"

namespace NqToolKit {

void NqAppsflyer::LogRevenue(const std::string&, const std::string&, const std::string&, double, const std::string&) {}

void NqAppsflyer::LogEvent(const std::string&, const std::string&, const std::optional<ParamValue>&) {}

void NqAppsflyer::LogEvent(const std::string&, const ObjectParams&) {}

}  // namespace NqToolKit
