#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace bw {

// A still background, painted once. A renderer that rasterises on the processor pays for every layer in every frame,
// so the leading batches of a list that have stayed the same for a while are painted onto a texture of the
// output's size, which then stands for them for as long as they stay so.
class Backdrop {
 public:
  // What else the pixels depend on.
  struct Setting {
    Rect viewport;
    Color background;
    glm::ivec2 output{0, 0};

    friend bool operator==(const Setting&, const Setting&) = default;
  };
  // How many of a list's leading batches the backdrop stands for, and whether they are to be painted onto it first.
  struct Use {
    std::size_t count = 0;
    bool isNew = false;
  };

  explicit Backdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Once for each list painted.
  Use Next(const DrawList& list, const Setting& setting);
  // To be painted onto, after Next asked for it.
  SDL_Texture* texture() const { return texture_.get(); }
  // After it was painted: what was left out of it makes it good for this frame alone.
  void Painted(bool isWhole);

 private:
  // The leading batches of one list, with their quads.
  struct Batches {
    std::vector<DrawList::Batch> batches;
    std::vector<DrawList::Quad> quads;

    void Keep(const DrawList& list, std::size_t count);
    // How many leading batches the list shares with these.
    std::size_t SharedWith(const DrawList& list) const;
  };

  // The share of the screen that the first `count` batches cover, counting each layer.
  static float Screens(const DrawList& list, std::size_t count);
  bool Allocate(glm::ivec2 size);

  SDL_Renderer* renderer_;
  std::shared_ptr<SDL_Texture> texture_;
  glm::ivec2 size_{0, 0};
  // What the texture shows, if anything.
  Batches shown_;
  Setting shownSetting_;
  // The last list, and for each of its leading batches, for how many lists before it has been the same.
  Batches last_;
  Setting lastSetting_;
  std::vector<int> ages_;
};

}  // namespace bw
