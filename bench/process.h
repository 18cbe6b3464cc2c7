#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bw::bench {

// One of the programs that lie beside this one. It runs for as long as this lasts.
class Process {
 public:
  explicit Process(const std::string& program, std::vector<std::string> arguments = {});
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  // Of all its threads together.
  double CpuMilliseconds() const;

 private:
  pid_t id_ = 0;
};

double ResidentMebibytes(pid_t process);

}  // namespace bw::bench
