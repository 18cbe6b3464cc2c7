#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A diagnostic line; it goes nowhere while logging is off.
void Log(std::string_view line);
void SetLogEnabled(bool enabled);

// A line for whoever started the program, on standard error whatever the log switch says, after the program's name.
void Warn(std::string_view line);

// Something that a finished game never has: a missing sprite, sound or term, a clipped text, a failed routine.
// Each is kept once; tests insist that there are none.
void ReportProblem(std::string problem);
const std::vector<std::string>& Problems();
void ClearProblems();

// Calls into game code so that a failure there ends that call alone.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportProblem(std::string("failed: ") + error.what());
  }
}

}  // namespace bw
