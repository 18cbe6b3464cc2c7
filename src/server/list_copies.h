#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace bw {

// The answer of each list as it was last read, until an upload to the list renews it: however many clients read a list
// at once, it is read from the database once, and held once however slowly they take it. Safe from any thread.
class ListCopies {
 public:
  using Text = std::shared_ptr<const std::string>;

  // The list's copy, read with `read` when there is none.
  Text Of(std::int64_t list, const std::function<std::string()>& read);
  // The list's copy, or none.
  Text Find(std::int64_t list);
  // Called once the list has changed.
  void Renew(std::int64_t list);

 private:
  // The oldest day's lists make way for a newer one.
  static constexpr std::size_t kMostLists = 64;

  std::mutex mutex_;
  std::map<std::int64_t, Text> copies_;
  // Counts the renewals, so that a copy read while a list changed is never kept.
  std::uint64_t renewals_ = 0;
};

}  // namespace bw
