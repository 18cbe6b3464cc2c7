/*
 * Forks a process that runs a callback and passes text back through a pipe, one line at a time.
 */
#include "soak/child.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

#include "engine/core/log.h"

namespace bw::soak {
namespace {

int toParent = -1;

}  // namespace

Child::Child(const std::function<void()>& work) {
  int ends[2];
  // Otherwise text still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  pid_ = pipe(ends) == 0 ? fork() : -1;
  if (pid_ < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    toParent = ends[1];
    Guarded(work);
    std::exit(Problems().empty() ? 0 : 1);
  }
  // While the parent held a writing end too, fgets would never see the pipe's end.
  close(ends[1]);
  lines_.reset(fdopen(ends[0], "r"));
}

void Child::Send(const std::string& line) { dprintf(toParent, "%s\n", line.c_str()); }

std::optional<std::string> Child::Receive() {
  std::array<char, 512> line;
  if (!std::fgets(line.data(), line.size(), lines_.get())) return std::nullopt;
  const std::string text = line.data();
  return text.substr(0, text.find('\n'));
}

}  // namespace bw::soak
