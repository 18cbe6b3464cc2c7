#include "engine/graphics/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/log.h"

namespace bw {
namespace {

// For the textures that the frame did not ask for.
constexpr std::size_t kBudgetBytes = 16 << 20;
constexpr float kLongestSide = 4096;
// A texture serves for requests within this factor of its own density.
constexpr float kLeeway = 1.12f;
constexpr std::size_t kMostThreads = 4;
// Fewer are done before another thread would have started.
constexpr std::size_t kPixelsPerThread = 200'000;
// Pictures load in waves of about this many pixels, each in the memory that the last has left.
constexpr std::size_t kPixelsPerWave = kMostThreads * kPixelsPerThread;
// Of pictures unpacked ahead, about a millisecond's worth of textures.
constexpr std::size_t kPixelsPerFrame = 300'000;
// Of pictures made ahead on this thread, such as texts: about a millisecond's worth.
constexpr std::size_t kPixelsMadeSoon = 60'000;

glm::ivec2 PixelSize(const TextureCache::Request& request) {
  return glm::clamp(glm::round(request.picture->bounds.size() * request.pixelsPerUnit), 1.0f, kLongestSide);
}

std::size_t BytesOf(const Texture& texture) { return std::size_t{4} * texture.size.x * texture.size.y; }

// Where smoothing samples opaque texels alone: a texel in from those that hide what lies under them.
Rect OpaqueCore(const Bitmap& bitmap, bool isOpaque) {
  const int inset = (isOpaque ? 0 : bitmap.OpaqueInset()) + 1;
  if (2 * inset >= std::min(bitmap.size.x, bitmap.size.y)) return {};
  const Vec2 margin = Vec2(static_cast<float>(inset)) / Vec2(bitmap.size);
  return {margin, Vec2{1, 1} - margin};
}

std::size_t PixelCount(glm::ivec2 size) { return static_cast<std::size_t>(size.x) * size.y; }

// Clears a frame `width` pixels wide just inside the rectangle from `at` of `size`.
bool ClearRing(SDL_Texture* texture, glm::ivec2 at, glm::ivec2 size, int width) {
  const std::vector<std::uint32_t> clear(static_cast<std::size_t>(std::max(size.x, size.y)) * width);
  const SDL_Rect rows[] = {{at.x, at.y, size.x, width}, {at.x, at.y + size.y - width, size.x, width}};
  const SDL_Rect columns[] = {{at.x, at.y + width, width, size.y - 2 * width},
                              {at.x + size.x - width, at.y + width, width, size.y - 2 * width}};
  bool isCleared = true;
  for (const SDL_Rect& strip : rows)
    isCleared = SDL_UpdateTexture(texture, &strip, clear.data(), size.x * 4) == 0 && isCleared;
  for (const SDL_Rect& strip : columns)
    isCleared = SDL_UpdateTexture(texture, &strip, clear.data(), width * 4) == 0 && isCleared;
  return isCleared;
}

}  // namespace

std::vector<TextureCache::Unpacked> TextureCache::ToUnpack(const std::vector<Request>& requests) {
  std::vector<Unpacked> unpacked;
  for (const Request& request : requests) {
    // Texts are drawn on the thread that made them.
    if (!request.picture->isThreadSafe || std::ranges::count(unpacked, request, &Unpacked::request) > 0) continue;
    unpacked.push_back({request, request.picture->shared_from_this(), {}});
  }
  return unpacked;
}

std::vector<TextureCache::Unpacked> TextureCache::Unpack(std::vector<Unpacked> unpacked) {
  std::vector<Job> jobs;
  for (const Unpacked& one : unpacked) jobs.push_back({one.owner.get(), nullptr, PixelSize(one.request)});
  Rasterize(jobs);
  for (std::size_t i = 0; i < jobs.size(); ++i) unpacked[i].bitmap = std::move(jobs[i].bitmap);
  return unpacked;
}

void TextureCache::Adopt(std::vector<Unpacked> unpacked) {
  std::vector<Request> requests;
  for (Unpacked& one : unpacked) {
    requests.push_back(one.request);
    unpacked_.push_back(std::move(one));
  }
  Load(requests);
}

void TextureCache::Load(const std::vector<Request>& requests) {
  // A new picture may have the address of one that has gone.
  std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
  std::vector<Job> jobs;
  for (const Request& request : requests) {
    if (banded_ && banded_->picture.request == request) ContinueBands(std::numeric_limits<std::size_t>::max());
    if (FindEntry(request)) continue;
    // Waiting is quicker than unpacking it twice.
    if (std::ranges::count(beingUnpacked_, request) > 0) TakeUnpacking();
    Entry entry{request.picture->weak_from_this(), request.pixelsPerUnit, false, frame_};
    jobs.push_back({request.picture, &entries_.emplace(request.picture, std::move(entry))->second, PixelSize(request)});
    const auto ahead = std::ranges::find(unpacked_, request, &Unpacked::request);
    if (ahead == unpacked_.end()) continue;
    jobs.back().bitmap = std::move(ahead->bitmap);
    jobs.back().isUnpacked = true;
    unpacked_.erase(ahead);
  }
  std::ranges::sort(jobs, std::greater(), &Job::pixels);
  for (auto next = jobs.begin(); next != jobs.end();) {
    const auto first = next;
    for (std::size_t pixels = 0; next != jobs.end() && pixels < kPixelsPerWave; ++next) pixels += next->pixels();
    const std::span wave(first, next);
    Rasterize(wave);
    for (Job& job : wave) {
      job.entry->isComplete = job.bitmap.size != job.size;
      job.entry->texture = Upload(std::move(job.bitmap), job.picture->isOpaque ? 0 : 1);
    }
  }
}

void TextureCache::LoadAhead(const std::vector<Request>& requests) {
  using namespace std::chrono_literals;
  if (unpacking_.valid() && unpacking_.wait_for(0s) == std::future_status::ready) TakeUnpacking();
  const auto isWanted = [&](const Unpacked& one) { return std::ranges::count(requests, one.request) > 0; };
  std::erase_if(unpacked_, std::not_fn(isWanted));
  if (banded_ && !isWanted(banded_->picture)) banded_.reset();

  // Making a texture takes the frame's own time, so only a few are made in each; and a wave is unpacked only once the
  // last has become textures, so that the two never take memory together.
  std::vector<Request> now, missing;
  std::size_t nowPixels = 0, missingPixels = 0;
  const auto add = [](std::vector<Request>& list, std::size_t& pixels, const Request& request) {
    list.push_back(request);
    pixels += PixelCount(PixelSize(request));
  };
  for (const Request& request : requests) {
    if (FindEntry(request) || std::ranges::count(now, request) > 0 || std::ranges::count(missing, request) > 0 ||
        (banded_ && banded_->picture.request == request))
      continue;
    if (const auto ahead = std::ranges::find(unpacked_, request, &Unpacked::request); ahead != unpacked_.end()) {
      // A large picture would take several frames' worth at once, so it is made in bands.
      if (PixelCount(ahead->bitmap.size) <= kPixelsPerFrame) {
        if (nowPixels < kPixelsPerFrame) add(now, nowPixels, request);
      } else if (!banded_) {
        StartBands(std::move(*ahead));
        unpacked_.erase(ahead);
      }
    } else if (missingPixels < kPixelsPerWave && std::ranges::count(beingUnpacked_, request) == 0) {
      add(missing, missingPixels, request);
    }
  }
  Load(now);
  ContinueBands(kPixelsPerFrame);
  if (missing.empty() || unpacking_.valid() || !unpacked_.empty() || banded_) return;
  beingUnpacked_ = std::move(missing);
  unpacking_ = std::async(std::launch::async, Unpack, ToUnpack(beingUnpacked_));
}

void TextureCache::LoadSoon(const std::vector<Request>& requests) {
  std::vector<Request> now;
  std::size_t pixels = 0;
  for (const Request& request : requests) {
    if (FindEntry(request) || std::ranges::count(now, request) > 0 || pixels >= kPixelsMadeSoon) continue;
    now.push_back(request);
    pixels += PixelCount(PixelSize(request));
  }
  Load(now);
}

void TextureCache::TakeUnpacking() {
  if (!unpacking_.valid()) return;
  for (Unpacked& one : unpacking_.get()) unpacked_.push_back(std::move(one));
  beingUnpacked_.clear();
}

void TextureCache::Rasterize(std::span<Job> jobs) {
  const auto run = [](Job& job) {
    if (!job.isUnpacked) job.bitmap = job.picture->Rasterize(job.size);
  };
  std::atomic<std::size_t> next = 0;
  const auto share = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      if (jobs[i].picture->isThreadSafe) run(jobs[i]);
    }
  };
  std::size_t pixels = 0;
  for (const Job& job : jobs) pixels += job.pixels();
  const std::size_t threads = std::min({jobs.size(), pixels / kPixelsPerThread, kMostThreads});
  std::vector<std::jthread> workers;
  while (workers.size() + 1 < threads) workers.emplace_back(share);
  for (Job& job : jobs) {
    if (!job.picture->isThreadSafe) run(job);
  }
  share();
}

void TextureCache::StartBands(Unpacked unpacked) {
  const int margin = unpacked.owner->isOpaque ? 0 : 1;
  Texture texture = Allocate(unpacked.bitmap.size, margin);
  if (!texture.handle) ReportProblem("a picture could not be loaded");
  texture.emptyCorners = unpacked.bitmap.EmptyCorners();
  texture.opaqueCore = OpaqueCore(unpacked.bitmap, unpacked.owner->isOpaque);
  banded_ = Banded{std::move(unpacked), std::move(texture)};
}

void TextureCache::ContinueBands(std::size_t pixels) {
  if (!banded_) return;
  Banded& banded = *banded_;
  const Bitmap& bitmap = banded.picture.bitmap;
  const int left = bitmap.size.y - banded.rowsDone;
  const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(pixels / bitmap.size.x, left)), 1, left);
  const int margin = banded.texture.margin;
  const SDL_Rect band{banded.texture.at.x + margin, banded.texture.at.y + margin + banded.rowsDone, bitmap.size.x,
                      rows};
  const std::uint32_t* from = bitmap.pixels.data() + static_cast<std::size_t>(banded.rowsDone) * bitmap.size.x;
  if (banded.texture.handle && SDL_UpdateTexture(banded.texture.handle.get(), &band, from, bitmap.pitch()) != 0) {
    ReportProblem("a picture could not be loaded");
    banded.texture.handle.reset();
  }
  banded.rowsDone += rows;
  if (banded.rowsDone < bitmap.size.y) return;
  const Request& request = banded.picture.request;
  Entry entry{banded.picture.owner, request.pixelsPerUnit, bitmap.size != PixelSize(request), frame_,
              std::move(banded.texture)};
  entries_.emplace(request.picture, std::move(entry));
  banded_.reset();
}

// With its margin cleared; the picture itself is to be filled in. Small pictures that are not opaque share textures:
// an opaque one would show the gutter at its edges, which it does not smooth.
Texture TextureCache::Allocate(glm::ivec2 size, int margin) {
  const glm::ivec2 whole = size + 2 * margin;
  if (margin > 0) {
    if (Texture shared = Share(size, margin); shared.handle) return shared;
  }
  Texture texture{nullptr, size, margin, {0, 0}, whole};
  if (size.x > 0 && size.y > 0) texture.handle = NewTexture(renderer_, whole);
  if (texture.handle && margin > 0 && !ClearRing(texture.handle.get(), {0, 0}, whole, margin)) texture.handle.reset();
  return texture;
}

Texture TextureCache::Share(glm::ivec2 size, int margin) {
  std::optional<Atlas::Place> place = atlas_.Allocate(size + 2 * margin);
  if (!place) return {};
  constexpr int kGutter = Atlas::kGutter;
  Texture texture{std::move(place->sheet), size, margin, place->at, place->sheetSize, std::move(place->lease)};
  // The room may have held another picture.
  if (!ClearRing(texture.handle.get(), texture.at - kGutter, size + 2 * (margin + kGutter), margin + kGutter))
    return {};
  return texture;
}

Texture TextureCache::Upload(Bitmap bitmap, int margin) {
  Texture texture = Allocate(bitmap.size, margin);
  const SDL_Rect inside{texture.at.x + margin, texture.at.y + margin, bitmap.size.x, bitmap.size.y};
  if (!texture.handle || SDL_UpdateTexture(texture.handle.get(), &inside, bitmap.pixels.data(), bitmap.pitch()) != 0) {
    ReportProblem("a picture could not be loaded");
    texture.handle.reset();
  }
  texture.emptyCorners = bitmap.EmptyCorners();
  // Only opaque pictures come without a margin.
  texture.opaqueCore = OpaqueCore(bitmap, margin == 0);
  return texture;
}

TextureCache::Entry* TextureCache::FindEntry(const Request& request) {
  for (auto [at, end] = entries_.equal_range(request.picture); at != end; ++at) {
    Entry& entry = at->second;
    const float ratio = request.pixelsPerUnit / entry.pixelsPerUnit;
    if (ratio < 1 / kLeeway || (ratio > kLeeway && !entry.isComplete)) continue;
    entry.lastFrame = frame_;
    return &entry;
  }
  return nullptr;
}

void TextureCache::EndFrame() {
  std::size_t idle = 0;
  for (const auto& [picture, entry] : entries_) idle += entry.lastFrame == frame_ ? 0 : BytesOf(entry.texture);
  while (idle > kBudgetBytes) {
    const auto oldest =
        std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    idle -= BytesOf(oldest->second.texture);
    entries_.erase(oldest);
  }
  ++frame_;
}

void TextureCache::ReleaseUnused() {
  unpacked_.clear();
  banded_.reset();
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [picture, entry] : entries_) total += BytesOf(entry.texture);
  return total;
}

}  // namespace bw
