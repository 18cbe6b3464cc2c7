#pragma once

#include <string>
#include <string_view>

namespace bw {

// The sprites of one folder of assets/art. Sprite names are global, so a Sprite needs no collection to find one.
class SpriteCollection {
 public:
  SpriteCollection() = default;
  // A folder without sprites is reported as a problem.
  explicit SpriteCollection(std::string folder);

  const std::string& name() const { return folder_; }
  bool Contains(std::string_view sprite) const;
  // Loads the textures now, so that no later frame has to. Does nothing without a window.
  void Preload() const;

 private:
  std::string folder_;
};

bool HasSprite(std::string_view name);

// A released texture loads again when it is next drawn.
void ReleaseTexture(std::string_view sprite);
// Releases every texture that the last frame did not draw.
void ReleaseUnusedTextures();
// The memory that all textures take now.
std::size_t TextureBytes();

}  // namespace bw
