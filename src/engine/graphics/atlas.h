#pragma once

#include <SDL_render.h>

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace bw {

// A texture in the pictures' format, to be filled in, or painted onto if it is a target; null where it cannot be made.
std::shared_ptr<SDL_Texture> NewTexture(SDL_Renderer* renderer, glm::ivec2 size,
                                        SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

// Lays small pictures side by side on shared textures, their sheets. A software rasteriser spends about as long on each
// draw as on tens of thousands of pixels, and SDL paints pictures of one sheet that follow each other in one draw.
class Atlas {
 public:
  // Room on a sheet, held for as long as `lease` lasts, then given to another picture. What lies in it is undefined;
  // around it lies a gutter of `kGutter` pixels, cleared by whoever fills the room, so that no neighbour bleeds in.
  struct Place {
    std::shared_ptr<SDL_Texture> sheet;
    glm::ivec2 sheetSize{0, 0};
    // The room's top left corner, in pixels of the sheet.
    glm::ivec2 at{0, 0};
    std::shared_ptr<void> lease;
  };
  static constexpr int kSheetSide = 1024;
  // Larger pictures are few, and would leave much of a sheet unused.
  static constexpr int kLargestSide = 512;
  static constexpr int kGutter = 1;

  explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  // None where `size` is too large to share, or no sheet can be made.
  std::optional<Place> Allocate(glm::ivec2 size);

 private:
  struct Sheet;

  std::shared_ptr<Sheet> NewSheet();
  // Drops the sheets that nothing lies on, but one.
  void Tidy();

  SDL_Renderer* renderer_;
  std::vector<std::shared_ptr<Sheet>> sheets_;
};

}  // namespace bw
