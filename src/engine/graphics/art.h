#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

namespace bw {

// One baked sprite.
struct SpriteArt : Picture {
  std::filesystem::path file;
  // The borders that a SlicedSprite does not stretch: left and bottom, right and top.
  Vec2 lowBorder{0, 0};
  Vec2 highBorder{0, 0};

  Bitmap Rasterize(glm::ivec2 size) const override;
};

// The index of the baked sprites. It loads no pixels.
class Art {
 public:
  explicit Art(const std::filesystem::path& folder);

  // Null for an unknown name.
  const SpriteArt* Find(std::string_view name) const;
  // The same, but an unknown name that is not empty is reported as a problem.
  const SpriteArt* Require(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const SpriteArt>, std::less<>> sprites_;
};

}  // namespace bw
