/*
 * Answers questions about art by folder or name, and loads or frees its textures through the
 * current Surface. Art lookups need only Graphics. The texture functions check for a Surface
 * first, so without one they do nothing, or count 0 bytes.
 */
#include "engine/graphics/sprite_collection.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"

namespace bw {

SpriteCollection::SpriteCollection(std::string folder) : folder_(std::move(folder)) {
  if (Graphics::Current().art().InFolder(folder_).empty()) ReportProblem("missing sprite collection: " + folder_);
}

bool SpriteCollection::Contains(std::string_view sprite) const {
  const SpriteArt* art = Graphics::Current().art().Find(sprite);
  // Compares the folder exactly, so a sprite that exists in another folder does not count.
  return art && art->folder == folder_;
}

void SpriteCollection::Preload() const {
  if (!Surface::Exists()) return;
  std::vector<TextureCache::Request> requests;
  for (const SpriteArt* art : Graphics::Current().art().InFolder(folder_)) {
    // Asks for the scale that the surface has at the time of the call.
    requests.push_back({art, Surface::Current().PixelsPerUnit()});
  }
  Surface::Current().textures().Load(requests);
}

bool HasSprite(std::string_view name) { return Graphics::Current().art().Find(name) != nullptr; }

void ReleaseTexture(std::string_view sprite) {
  if (!Surface::Exists()) return;
  if (const SpriteArt* art = Graphics::Current().art().Find(sprite)) Surface::Current().textures().Release(*art);
}

void ReleaseUnusedTextures() {
  if (Surface::Exists()) Surface::Current().textures().ReleaseUnused();
}

std::size_t TextureBytes() { return Surface::Exists() ? Surface::Current().textures().bytes() : 0; }

}  // namespace bw
