/*
 * Runs a neighbouring program as a child for the lifetime of an object, and reads CPU time and
 * resident memory from the kernel.
 */
#include "process.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace bw::bench {

Process::Process(const std::string& program, std::vector<std::string> arguments) {
  // Resolved from the bench's own executable, so neither the working directory nor PATH matters.
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (posix_spawn(&id_, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + path);
  }
}

Process::~Process() {
  // The wait after the kill reaps the child, which would otherwise stay a zombie.
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

double Process::CpuMilliseconds() const {
  clockid_t clock = 0;
  timespec used{};
  // With WNOHANG, waitpid gives 0 as long as the child runs.
  if (waitpid(id_, nullptr, WNOHANG) != 0 || clock_getcpuclockid(id_, &clock) != 0 ||
      clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the measured program has ended");
  }
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

double ResidentMebibytes(pid_t process) {
  double allPages = 0, residentPages = 0;
  // Both counts are in pages, and stay 0 if the process has gone. 25,600 pages of 4,096 bytes are
  // 100 MiB.
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
  if (residentPages == 0) throw std::runtime_error("the measured program has ended");
  return residentPages * getpagesize() / (1 << 20);
}

}  // namespace bw::bench
