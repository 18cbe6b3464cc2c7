/*
 * Keeps a count per client under one lock; each Take that answers true needs one Give.
 */
#include "server/address_counts.h"

namespace bw {

bool AddressCounts::Take(const std::string& client) {
  if (client.empty()) return true;
  const std::scoped_lock lock(mutex_);
  int& open = open_[client];
  if (open >= most_) return false;
  ++open;
  return true;
}

void AddressCounts::Give(const std::string& client) {
  if (client.empty()) return;
  const std::scoped_lock lock(mutex_);
  const auto found = open_.find(client);
  // The entry goes with its last connection, so that departed clients take no memory.
  if (found != open_.end() && --found->second <= 0) open_.erase(found);
}

}  // namespace bw
