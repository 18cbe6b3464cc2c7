/*
 * Reaches sprites by name and their textures through the current surface's cache; while no surface
 * exists, releasing does nothing and the byte count is 0, so callers need no check of their own.
 */
#include "engine/graphics/textures.h"

#include <malloc.h>

#include "engine/graphics/graphics.h"
#include "engine/graphics/surface.h"

namespace bw {

bool HasSprite(std::string_view name) { return Graphics::Current().art().Find(name) != nullptr; }

void ReleaseTexture(std::string_view sprite) {
  if (!Surface::Exists()) return;
  if (const SpriteArt* art = Graphics::Current().art().Find(sprite)) Surface::Current().textures().Release(*art);
}

void ReleaseUnusedTextures() {
  if (Surface::Exists()) Surface::Current().textures().ReleaseUnused();
}

void ReturnFreedMemory() {
  if (Surface::Exists()) malloc_trim(0);
}

std::size_t TextureBytes() { return Surface::Exists() ? Surface::Current().textures().bytes() : 0; }

}  // namespace bw
