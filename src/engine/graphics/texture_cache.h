#pragma once

#include <SDL_render.h>

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/picture.h"

namespace bw {

struct Texture {
  // Null when the picture could not be loaded. A small picture shares it with others.
  std::shared_ptr<SDL_Texture> handle;
  // Of the picture alone. A transparent margin of that many pixels lies around it, for smooth edges.
  glm::ivec2 size{0, 0};
  int margin = 0;
  // Where the picture with its margin lies on the handle's texture, from its top left, and how large that is.
  glm::ivec2 at{0, 0};
  glm::ivec2 sheetSize{0, 0};
  // The room on a shared texture.
  std::shared_ptr<void> lease;
  // How far each of the picture's corners shows nothing, as Bitmap::EmptyCorners has it.
  std::array<int, 4> emptyCorners{};
  // Where the picture, smoothed, shows opaque pixels alone, in its own uv like Uv's; empty where it has none.
  Rect opaqueCore;

  // From a point of the picture, 0 to 1 from its bottom left, to one of the whole texture, also from its bottom left.
  Vec2 Uv(Vec2 uv) const {
    const auto margin = static_cast<float>(this->margin);
    const Vec2 size = this->size, sheet = sheetSize;
    return {(static_cast<float>(at.x) + margin + uv.x * size.x) / sheet.x,
            1 - (static_cast<float>(at.y) + margin + (1 - uv.y) * size.y) / sheet.y};
  }
};

// Turns pictures into textures of no more pixels than the screen can show, and keeps them while memory allows.
class TextureCache {
 public:
  struct Request {
    const Picture* picture;
    float pixelsPerUnit;

    friend bool operator==(const Request&, const Request&) = default;
  };

  // Pictures unpacked ahead, on any thread, for textures that are made later.
  struct Unpacked {
    Request request;
    std::shared_ptr<const Picture> owner;
    Bitmap bitmap;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer) {}

  // On the thread that owns the pictures. Unpack may run on any.
  static std::vector<Unpacked> ToUnpack(const std::vector<Request>& requests);
  static std::vector<Unpacked> Unpack(std::vector<Unpacked> unpacked);
  // Makes on this thread the textures that are still missing, but only about a millisecond's worth in each frame.
  void LoadSoon(const std::vector<Request>& requests);
  // Makes their textures.
  void Adopt(std::vector<Unpacked> unpacked);
  // Makes the textures that are still missing, side by side.
  void Load(const std::vector<Request>& requests);
  // Unpacks those that are still missing on another thread, and makes textures of a few of them in each frame.
  void LoadAhead(const std::vector<Request>& requests);
  bool Has(const Request& request) { return Find(request) != nullptr; }
  // Null for what has not been loaded.
  const Texture* Find(const Request& request) {
    const Entry* entry = FindEntry(request);
    return entry ? &entry->texture : nullptr;
  }
  // A texture of the picture at any density; null if there is none.
  const Texture* FindAny(const Picture& picture) const {
    const auto entry = entries_.find(&picture);
    return entry == entries_.end() ? nullptr : &entry->second.texture;
  }
  // Drops the longest unused textures beyond the budget.
  void EndFrame();

  void Release(const Picture& picture) { entries_.erase(&picture); }
  void ReleaseUnused();
  std::size_t bytes() const;

 private:
  struct Entry {
    std::weak_ptr<const Picture> picture;
    float pixelsPerUnit = 0;
    // The picture has no more detail than this.
    bool isComplete = false;
    std::uint64_t lastFrame = 0;
    Texture texture;
  };
  struct Job {
    const Picture* picture;
    Entry* entry;
    glm::ivec2 size;
    Bitmap bitmap;
    bool isUnpacked = false;

    std::size_t pixels() const { return static_cast<std::size_t>(size.x) * size.y; }
  };

  // A large picture unpacked ahead, whose texture is filled a band of rows in each frame and used once it is whole.
  struct Banded {
    Unpacked picture;
    Texture texture;
    int rowsDone = 0;
  };

  Entry* FindEntry(const Request& request);
  void TakeUnpacking();
  void StartBands(Unpacked unpacked);
  // Fills about that many pixels more of the banded texture, or all that is left; adopts it once it is whole.
  void ContinueBands(std::size_t pixels);
  static void Rasterize(std::span<Job> jobs);
  Texture Upload(Bitmap bitmap, int margin);
  Texture Allocate(glm::ivec2 size, int margin);
  // On a sheet of the atlas, with the margin and the gutter around it cleared; no texture where there is no room.
  Texture Share(glm::ivec2 size, int margin);

  SDL_Renderer* renderer_;
  Atlas atlas_;
  std::multimap<const Picture*, Entry> entries_;
  // Unpacked, and waiting for Load.
  std::vector<Unpacked> unpacked_;
  std::future<std::vector<Unpacked>> unpacking_;
  std::vector<Request> beingUnpacked_;
  std::optional<Banded> banded_;
  std::uint64_t frame_ = 1;
};

}  // namespace bw
