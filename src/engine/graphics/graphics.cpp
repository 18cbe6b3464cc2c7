/*
 * Renders the World to a bitmap through an offscreen surface that the first screenshot creates and
 * later ones reuse, so a game that takes none never pays for it.
 */
#include "engine/graphics/graphics.h"

#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/graphics/surface.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"

namespace bw {

Graphics::Graphics() : Graphics(AssetFolder() / "art") {}

Graphics::Graphics(const std::filesystem::path& artFolder) : art_(artFolder) {}

// Defined here because the unique_ptr needs the complete Surface, which the header only declares.
Graphics::~Graphics() = default;

Bitmap Graphics::Screenshot(Color background) {
  if (!offscreen_) {
    const glm::ivec2 screen{MainCamera().screenWidth(), MainCamera().screenHeight()};
    offscreen_ = std::make_unique<Surface>(Surface::Kind::Offscreen, "", screen);
  }
  DrawList list;
  list.Collect();
  // Must precede Paint, whose result tells whether any art was left out.
  offscreen_->ShowNewArtLater(showsNewArtLater);
  wasLastShotWhole = offscreen_->Paint(list, background);
  return offscreen_->Read();
}

void Graphics::SaveScreenshot(const std::filesystem::path& png) {
  if (!WriteFile(std::filesystem::absolute(png), Screenshot().EncodePng()))
    throw std::runtime_error("cannot write " + png.string());
}

}  // namespace bw
