#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace bw {

// Year, month and day without leading zeros, run together: 7 March 2024 gives 202437.
inline int DateSeed(DateTime date) {
  return std::stoi(std::to_string(date.year()) + std::to_string(date.month()) + std::to_string(date.day()));
}

}  // namespace bw
