#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

struct ClipSequence;
class Puppet;

// Plays the key poses of an animated figure, or of one named part of it: every such part is a Clip on an object of its
// name. A new clip plays its first sequence. Frames count from 1; assets/art/README.md describes the source format.
class Clip : public Component {
 public:
  static constexpr int kFramesPerSecond = 30;

  Clip(Puppet& puppet, const std::vector<ClipSequence>& sequences);

  // Shows the parts of that sequence and plays it from its first frame. An unknown name is reported.
  void Play(std::string_view sequenceName);
  // Plays on from the current frame.
  void Play() { GotoAndPlay(currentFrame()); }
  // A frame outside the current sequence counts as its nearest end.
  void GotoAndPlay(int frame);
  void GotoAndStop(int frame);
  // Plays this clip and every clip below it from frame 1.
  void RestartAll();

  const std::string& sequence() const;
  int frameCount() const;
  int currentFrame() const;

  // The first clip of that name at or below this one, shown or not; null if there is none.
  Clip* FindPart(std::string_view name) const;

  // Sets the colour multiplier of this clip and of every clip below it. It overrides the colours of their sprites.
  void SetColor(Color color);
  Color color() const { return color_; }

  // The name under which the figure was built.
  const std::string& assetName() const;

 private:
  friend class Puppet;

  void MoveParts() const;
  // The current frame with its fraction.
  double Playhead() const;

  Ref<Puppet> puppet_;
  const std::vector<ClipSequence>& sequences_;
  const ClipSequence* sequence_;
  Color color_;
  int startFrame_ = 1;
  double startTime_ = 0;
  bool isPlaying_ = true;
};

// Fills `root` with the figure of that name and answers its outermost clip, which is on `root` itself. An unknown
// name is reported and gives an empty clip.
Clip& BuildClip(GameObject& root, std::string_view name);

// Every name that BuildClip knows, sorted.
std::vector<std::string> ClipNames();

// Frees the textures of the figure of that name; they are loaded again when it is next drawn.
void ReleaseClipTextures(std::string_view name);

}  // namespace bw
