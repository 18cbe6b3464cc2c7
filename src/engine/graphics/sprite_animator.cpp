/*
 * Steps a playhead, counted in frames, through the current animation and puts the matching sprite
 * name on the object's Sprite. Starting shows a frame at once; Update then advances by time and
 * `fps`.
 */
#include "engine/graphics/sprite_animator.h"

#include "engine/core/clock.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"

namespace bw {

std::vector<std::string> NumberedFrames(std::string_view stem, int count) {
  std::vector<std::string> frames;
  for (int i = 0; i < count; ++i) frames.push_back(std::string(stem) + std::to_string(i));
  return frames;
}

void SpriteAnimator::Add(SpriteAnimation animation) {
  // Looks up the art of each frame now, not when it is first shown.
  for (const std::string& frame : animation.frames) Graphics::Current().art().Require(frame);
  animations_.push_back(std::move(animation));
}

void SpriteAnimator::Play(std::string_view animationName) {
  const auto found = std::ranges::find(animations_, animationName, &SpriteAnimation::name);
  // An unknown name leaves the current animation as it was.
  if (found == animations_.end()) return ReportProblem("missing animation: " + std::string(animationName));
  current_ = found - animations_.begin();
  Play();
}

void SpriteAnimator::PlayFromFrame(int frame) {
  playhead_ = std::max(frame, 0);
  // ShowFrame needs at least one frame, for its remainder and for `count - 1`.
  isPlaying_ = !animations_[current_].frames.empty();
  if (isPlaying_) ShowFrame();
}

void SpriteAnimator::Update() {
  if (!isPlaying_) return;
  playhead_ += clock::DeltaTime() * animations_[current_].fps;
  ShowFrame();
}

void SpriteAnimator::ShowFrame() {
  const SpriteAnimation& animation = animations_[current_];
  const std::size_t count = animation.frames.size();
  const auto frame = static_cast<std::size_t>(playhead_ + clock::kTolerance);
  // With 6 frames, a playhead of 6 shows frame 0 when looping; otherwise it shows frame 5 and
  // playback ends. The tolerance keeps a sum just short of a whole number from showing the frame
  // before.
  isPlaying_ = animation.loop || frame < count;
  Ref<Sprite>(Get<Sprite>())->SetSprite(animation.frames[isPlaying_ ? frame % count : count - 1]);
}

}  // namespace bw
