/*
 * Started objects add their clip's asset name to a shared list, and Clean releases those textures
 * and empties it.
 */
#include "game/shell/texture_manager.h"

#include "engine/graphics/clip.h"

namespace bw {

void TextureManager::Clean() {
  for (const std::string& clip : clips) ReleaseClipTextures(clip);
  clips.clear();
}

void AddToTextureManager::Start() { TextureManager::Instance->clips.push_back(Get<Clip>()->assetName()); }

}  // namespace bw
