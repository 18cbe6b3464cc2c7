#include "engine/graphics/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <functional>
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

Bitmap WithMargin(Bitmap bitmap, int margin) {
  if (margin == 0) return bitmap;
  Bitmap padded(bitmap.size + 2 * margin);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                padded.pixels.begin() + (y + margin) * padded.size.x + margin);
  }
  return padded;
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

  // Making a texture takes the frame's own time, so only a few are made in each; and a wave is unpacked only once the
  // last has become textures, so that the two never take memory together.
  std::vector<Request> now, missing;
  std::size_t nowPixels = 0, missingPixels = 0;
  const auto add = [](std::vector<Request>& list, std::size_t& pixels, const Request& request) {
    const glm::ivec2 size = PixelSize(request);
    list.push_back(request);
    pixels += static_cast<std::size_t>(size.x) * size.y;
  };
  for (const Request& request : requests) {
    if (FindEntry(request) || std::ranges::count(now, request) > 0 || std::ranges::count(missing, request) > 0)
      continue;
    if (std::ranges::count(unpacked_, request, &Unpacked::request) > 0) {
      if (nowPixels < kPixelsPerFrame) add(now, nowPixels, request);
    } else if (missingPixels < kPixelsPerWave && std::ranges::count(beingUnpacked_, request) == 0) {
      add(missing, missingPixels, request);
    }
  }
  Load(now);
  if (missing.empty() || unpacking_.valid() || !unpacked_.empty()) return;
  beingUnpacked_ = std::move(missing);
  unpacking_ = std::async(std::launch::async, Unpack, ToUnpack(beingUnpacked_));
}

void TextureCache::LoadSoon(const std::vector<Request>& requests) {
  std::vector<Request> now;
  std::size_t pixels = 0;
  for (const Request& request : requests) {
    if (FindEntry(request) || std::ranges::count(now, request) > 0 || pixels >= kPixelsMadeSoon) continue;
    now.push_back(request);
    const glm::ivec2 size = PixelSize(request);
    pixels += static_cast<std::size_t>(size.x) * size.y;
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

Texture TextureCache::Upload(Bitmap bitmap, int margin) {
  Texture texture{nullptr, bitmap.size, margin};
  const Bitmap padded = WithMargin(std::move(bitmap), margin);
  if (texture.size.x > 0) {
    texture.handle.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, padded.size.x, padded.size.y));
  }
  if (!texture.handle || SDL_UpdateTexture(texture.handle.get(), nullptr, padded.pixels.data(), padded.pitch()) != 0) {
    ReportProblem("a picture could not be loaded");
  }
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
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [picture, entry] : entries_) total += BytesOf(entry.texture);
  return total;
}

}  // namespace bw
