#include "engine/core/log.h"

#include <errno.h>

#include <algorithm>
#include <cstdio>

namespace bw {
namespace {

// Enough to act on; a game that plays on with a fault must not grow without end.
constexpr std::size_t kMostProblems = 500;

bool logEnabled = true;
std::vector<std::string> problems;

}  // namespace

void Log(std::string_view line) {
  if (logEnabled) Warn(line);
}

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

void Warn(std::string_view line) {
  std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(line.size()), line.data());
}

void ReportProblem(std::string problem) {
  if (problems.size() >= kMostProblems || std::ranges::count(problems, problem) > 0) return;
  Warn(problem);
  problems.push_back(std::move(problem));
}

const std::vector<std::string>& Problems() { return problems; }

void ClearProblems() { problems.clear(); }

}  // namespace bw
