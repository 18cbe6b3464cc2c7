#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

// Knows which animations have been shown, so that their textures can be freed between scenes and after a heist.
class TextureManager : public Component, public SingleInstance<TextureManager> {
 public:
  // By asset name; one may stand here more than once.
  std::vector<std::string> clips;

  void Clean();

 private:
  void Start() override { RegisterForApp(); }
};

// Enters the Clip on its object with the TextureManager.
class AddToTextureManager : public Component {
 private:
  void Start() override;
};

}  // namespace bw
