#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

struct SpriteAnimation {
  std::string name;
  // Sprite names.
  std::vector<std::string> frames;
  float fps = 12;
  // Without it, the last frame stays.
  bool loop = false;
};

// "splash0" to "splash5" for ("splash", 6).
std::vector<std::string> NumberedFrames(std::string_view stem, int count);

// Flips the Sprite on its object through the frames of an animation. The first one is current to begin with.
class SpriteAnimator : public Component {
 public:
  explicit SpriteAnimator(SpriteAnimation animation) { Add(std::move(animation)); }

  void Add(SpriteAnimation animation);

  void Play() { PlayFromFrame(0); }
  void Play(std::string_view animationName);
  // Frames count from 0.
  void PlayFromFrame(int frame);
  void Stop() { isPlaying_ = false; }
  bool isPlaying() const { return isPlaying_; }

 private:
  void Update() override;
  void ShowFrame();

  std::vector<SpriteAnimation> animations_;
  std::size_t current_ = 0;
  // In frames.
  double playhead_ = 0;
  bool isPlaying_ = false;
};

}  // namespace bw
