/*
 * Plays named sequences on a puppet by working out the frame from the clock whenever it is asked
 * for. No counter is advanced: the start frame, the start time and whether it is playing settle
 * the playhead, and MoveParts places the parts from it. Play switches the sequence and then starts
 * it through GotoAndPlay.
 */
#include "engine/graphics/clip.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/puppet.h"
#include "engine/graphics/textures.h"

namespace bw {

// There must be at least one sequence, and the caller's vector must stay in place, since sequence_
// points into it.
Clip::Clip(Puppet& puppet, const std::vector<ClipSequence>& sequences)
    : puppet_(puppet), sequences_(sequences), sequence_(&sequences.front()) {}

void Clip::Play(std::string_view sequenceName) {
  const auto next = std::ranges::find(sequences_, sequenceName, &ClipSequence::name);
  if (next == sequences_.end()) {
    return ReportProblem(fmt::format("missing sequence: {} in {}/{}", sequenceName, assetName(), gameObject().name));
  }
  // Parts the old sequence moved go back to the default placement, as the new one may have no
  // track for them. This has to happen before sequence_ changes.
  for (const ClipTrack& track : sequence_->tracks) puppet_->Place(track.part, {});
  sequence_ = &*next;
  for (const int part : sequence_->hidden) puppet_->Show(part, false);
  // Showing comes after hiding, so a part in both lists ends up shown.
  for (const int part : sequence_->shown) puppet_->Show(part, true);
  GotoAndPlay(1);
}

void Clip::GotoAndPlay(int frame) {
  startFrame_ = std::clamp(frame, 1, frameCount());
  startTime_ = clock::Now();
  isPlaying_ = true;
}

void Clip::GotoAndStop(int frame) {
  GotoAndPlay(frame);
  isPlaying_ = false;
}

void Clip::RestartAll() {
  for (Clip* clip : gameObject().GetInChildren<Clip>(true)) clip->GotoAndPlay(1);
}

const std::string& Clip::sequence() const { return sequence_->name; }
int Clip::frameCount() const { return sequence_->frames; }
int Clip::currentFrame() const { return static_cast<int>(Playhead()); }
const std::string& Clip::assetName() const { return puppet_->asset().name; }

Clip* Clip::FindPart(std::string_view name) const {
  for (Clip* clip : gameObject().GetInChildren<Clip>(true)) {
    if (clip->gameObject().name == name) return clip;
  }
  return nullptr;
}

void Clip::SetColor(Color color) {
  for (Clip* clip : gameObject().GetInChildren<Clip>(true)) clip->color_ = color;
}

void Clip::MoveParts() const {
  const auto frame = static_cast<float>(Playhead());
  for (const ClipTrack& track : sequence_->tracks) puppet_->Place(track.part, track.At(frame));
}

double Clip::Playhead() const {
  if (!isPlaying_) return startFrame_;
  const double frame = startFrame_ + (clock::Now() - startTime_ + clock::kTolerance) * kFramesPerSecond;
  const int loop = sequence_->loop;
  if (loop == 0 || frame < loop) return std::min<double>(frame, frameCount());
  // The last frame gets its full length before the jump back. With a loop from 5 in 10 frames the
  // period is 6: 10.5 stays 10.5, and 11 becomes 5.
  return loop + std::fmod(frame - loop, frameCount() + 1 - loop);
}

Clip& BuildClip(GameObject& root, std::string_view name) {
  root.Add<Puppet>(LoadClipAsset(name)).Build();
  return *root.Get<Clip>();
}

void ReleaseClipTextures(std::string_view name) {
  for (const ClipAsset::Part& part : LoadClipAsset(name).parts) {
    if (!part.sprite.empty()) ReleaseTexture(part.sprite);
    // Follows guests down through their own parts, so a clip must not contain itself.
    if (!part.guest.empty()) ReleaseClipTextures(part.guest);
  }
}

}  // namespace bw
