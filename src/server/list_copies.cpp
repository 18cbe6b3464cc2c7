/*
 * Guards the map of copies with one mutex, but runs `read` with the mutex released, so that a slow
 * read holds up no other list.
 */
#include "server/list_copies.h"

namespace bw {

ListCopies::Text ListCopies::Of(std::int64_t list, const std::function<std::string()>& read) {
  std::uint64_t renewals = 0;
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = copies_.find(list); found != copies_.end()) return found->second;
    renewals = renewals_;
  }
  Text copy = std::make_shared<const std::string>(read());
  const std::scoped_lock lock(mutex_);
  // A renewal of any list since the first lock leaves this copy unkept, as it may be out of date.
  if (renewals != renewals_) return copy;
  if (copies_.size() >= kMostLists) copies_.erase(copies_.begin());
  copies_[list] = copy;
  return copy;
}

ListCopies::Text ListCopies::Find(std::int64_t list) {
  const std::scoped_lock lock(mutex_);
  const auto found = copies_.find(list);
  return found == copies_.end() ? nullptr : found->second;
}

void ListCopies::Renew(std::int64_t list) {
  const std::scoped_lock lock(mutex_);
  copies_.erase(list);
  ++renewals_;
}

}  // namespace bw
