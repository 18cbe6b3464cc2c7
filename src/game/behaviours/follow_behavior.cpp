/*
 * Keeps the causes that a looker follows as a stack, newest last, and slides it into a given cell.
 */
#include "game/behaviours/follow_behavior.h"

#include "engine/audio/audio.h"
#include "game/heist/game_controller.h"

namespace bw {

void FollowBehavior::Rouse(const Card& cause, CardAnimationType mood, bool delayed) {
  card->PushAnimation(mood, delayed);
  cardToFollowIDs.push_back(cause.ID());
  state().shouldFollow = true;
}

void FollowBehavior::Calm(const Card& cause) {
  if (!Follows(cause.ID())) return;
  // Follows has confirmed that this id is the last. With {4, 9}, calming 9 makes the looker follow
  // 4 again.
  cardToFollowIDs.pop_back();
  state().shouldFollow = !cardToFollowIDs.empty();
  card->PopAnimation();
}

bool FollowBehavior::Follows(int id) const {
  return state().shouldFollow && !state().isSelected && !cardToFollowIDs.empty() && cardToFollowIDs.back() == id;
}

void FollowBehavior::CoFollow(Cell to) {
  Audio().Play("swoosh", {.volume = 0.4f});
  Table().SlideCard(*card, to);
}

}  // namespace bw
