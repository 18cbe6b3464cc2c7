#include "engine/graphics/backdrop.h"

#include <algorithm>
#include <span>

#include "engine/graphics/atlas.h"

namespace bw {
namespace {

// Copying the backdrop costs about as much as one screenful of layers, so fewer would not pay.
constexpr float kFewestScreens = 1.5f;
// And it stands for no fewer batches: a background that is one picture gains nothing.
constexpr std::size_t kFewestBatches = 2;
// A frame that paints it anew is slower than one without, so it grows only for a good share of the screen.
constexpr float kFewestScreensGained = 0.5f;
// Only what has been still for half a second, so that what flickers or moves in bursts is left out rather than
// painted anew each time.
constexpr int kSettlingFrames = 30;

}  // namespace

Backdrop::Use Backdrop::Next(const DrawList& list, const Setting& setting) {
  const std::size_t still = setting == lastSetting_ ? last_.SharedWith(list) : 0;
  last_.Keep(list, list.batches().size());
  lastSetting_ = setting;
  ages_.resize(still);
  for (int& age : ages_) ++age;
  ages_.resize(list.batches().size(), 0);
  const auto settled = static_cast<std::size_t>(
      std::ranges::find_if(ages_, [](int age) { return age < kSettlingFrames; }) - ages_.begin());

  const std::size_t shown = shown_.batches.size();
  const bool isShownStill = shown > 0 && setting == shownSetting_ && shown_.SharedWith(list) == shown;
  if (isShownStill && settled <= shown) return {shown, false};
  const float screens = Screens(list, settled);
  if (isShownStill && screens - Screens(list, shown) < kFewestScreensGained) return {shown, false};
  shown_ = {};
  if (settled < kFewestBatches || screens < kFewestScreens || !Allocate(setting.output)) return {};
  shown_.Keep(list, settled);
  shownSetting_ = setting;
  return {settled, true};
}

void Backdrop::Painted(bool isWhole) {
  if (!isWhole) shown_ = {};
}

void Backdrop::Batches::Keep(const DrawList& list, std::size_t count) {
  const std::span<const DrawList::Batch> kept(list.batches().data(), count);
  batches.assign(kept.begin(), kept.end());
  std::size_t quadCount = 0;
  for (const DrawList::Batch& batch : kept) quadCount += batch.count;
  quads.assign(list.quads().begin(), list.quads().begin() + static_cast<std::ptrdiff_t>(quadCount));
}

std::size_t Backdrop::Batches::SharedWith(const DrawList& list) const {
  const std::vector<DrawList::Batch>& other = list.batches();
  const std::size_t most = std::min(batches.size(), other.size());
  std::size_t shared = 0, quad = 0;
  for (; shared < most && batches[shared] == other[shared]; ++shared) {
    const auto count = static_cast<std::size_t>(batches[shared].count);
    if (!std::equal(quads.begin() + quad, quads.begin() + quad + count, list.quads().begin() + quad)) break;
    quad += count;
  }
  return shared;
}

float Backdrop::Screens(const DrawList& list, std::size_t count) {
  const Rect& view = list.view();
  const Vec2 viewSize = view.size();
  if (viewSize.x <= 0 || viewSize.y <= 0) return 0;
  float area = 0;
  const DrawList::Quad* quad = list.quads().data();
  for (const DrawList::Batch& batch : std::span(list.batches().data(), count)) {
    for (const DrawList::Quad& each : std::span(quad, batch.count)) {
      const Rect seen = BoundsOf(each.corners).Intersect(view).Intersect(batch.clip);
      if (!seen.IsEmpty()) area += seen.size().x * seen.size().y;
    }
    quad += batch.count;
  }
  return area / (viewSize.x * viewSize.y);
}

bool Backdrop::Allocate(glm::ivec2 size) {
  if (texture_ && size == size_) return true;
  texture_ = NewTexture(renderer_, size, SDL_TEXTUREACCESS_TARGET);
  size_ = texture_ ? size : glm::ivec2{0, 0};
  if (texture_) {
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  return texture_ != nullptr;
}

}  // namespace bw
