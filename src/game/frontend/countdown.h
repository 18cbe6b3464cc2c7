#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace bw {

// The time left, as the daily heist and a contract both show it: hours, then minutes and seconds in two digits each,
// leaving out the hours, and then the minutes, once they are down to zero.
std::string CountdownText(DateTime::Duration left);

}  // namespace bw
