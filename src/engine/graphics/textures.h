#pragma once

#include <cstddef>
#include <string_view>

namespace bw {

bool HasSprite(std::string_view name);

// A released texture loads again when it is next drawn.
void ReleaseTexture(std::string_view sprite);
// Releases every texture that the last frame did not draw.
void ReleaseUnusedTextures();
// Hands what released textures have left back to the system. That can take several frames, so hide it.
void ReturnFreedMemory();
// The memory that all textures take now.
std::size_t TextureBytes();

}  // namespace bw
