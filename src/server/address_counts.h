#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace bw {

// How many connections each client has open, up to a limit. Safe from any thread.
class AddressCounts {
 public:
  explicit AddressCounts(int most) : most_(most) {}

  // Counts one more for the client, unless it has the most already. An empty client is counted towards none.
  bool Take(const std::string& client);
  void Give(const std::string& client);

 private:
  const int most_;
  std::mutex mutex_;
  std::unordered_map<std::string, int> open_;
};

}  // namespace bw
