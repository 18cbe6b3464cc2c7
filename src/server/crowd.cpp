#include "server/crowd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace bw {

void Crowd::MoveTo(std::list<Member*>& list, Member& member) {
  if (member.list != nullptr) list.splice(list.end(), *member.list, member.place);
  member.list = &list;
}

void Crowd::Join(Member& member) {
  const std::scoped_lock lock(mutex_);
  member.since = Clock::now();
  const std::size_t size = waiting_.size() + answering_.size();
  std::list<Member*>& idlest = waiting_.empty() ? answering_ : waiting_;
  const bool hasHadItsChance = !idlest.empty() && idlest.front()->since < member.since - kGrace;
  if (size >= most_ + most_ / kLeeway || (size >= most_ && hasHadItsChance)) {
    // Its loop's close then resets the connection: a client that is still sending would otherwise wait, with its
    // window shut, until the server's side of the connection timed out.
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(idlest.front()->socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    shutdown(idlest.front()->socket, SHUT_RDWR);
    idlest.front()->list = nullptr;
    idlest.pop_front();
  }
  member.place = waiting_.insert(waiting_.end(), &member);
  member.list = &waiting_;
}

void Crowd::Answering(Member& member) {
  const std::scoped_lock lock(mutex_);
  if (member.list != nullptr) MoveTo(answering_, member);
}

void Crowd::Answered(Member& member) {
  const std::scoped_lock lock(mutex_);
  member.since = Clock::now();
  if (member.list != nullptr) MoveTo(waiting_, member);
}

// A member that was shut down to make room has left already. Its socket closes only once it has left, so that no Join
// of another loop can shut down its number after the kernel has given it to a newcomer.
void Crowd::Leave(Member& member) {
  {
    const std::scoped_lock lock(mutex_);
    if (member.list != nullptr) member.list->erase(member.place);
    member.list = nullptr;
  }
  close(std::exchange(member.socket, -1));
}

}  // namespace bw
