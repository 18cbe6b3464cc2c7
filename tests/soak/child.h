#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bw::soak {

// A forked process that can send lines to its parent, and does not outlive it. The parent must have no threads.
class Child {
 public:
  // It exits with 1 when `work` throws or reports a problem.
  explicit Child(const std::function<void()>& work);

  // For the child.
  static void Send(const std::string& line);

  pid_t pid() const { return pid_; }
  // Waits for the next line; nothing once the child has ended.
  std::optional<std::string> Receive();

 private:
  pid_t pid_ = 0;
  std::unique_ptr<FILE, decltype(&fclose)> lines_{nullptr, fclose};
};

}  // namespace bw::soak
