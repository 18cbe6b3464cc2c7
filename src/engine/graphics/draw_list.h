#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"

namespace bw {

class GameObject;
class Renderer;

// One frame, as coloured and textured quads in world space, in the order of drawing.
class DrawList {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  // Corners run bottom left, bottom right, top right, top left. A `uv` goes from 0 to 1 over the picture, y up.
  struct Quad {
    std::array<Vec2, 4> corners;
    Rect uv = kWhole;
    Color color;

    friend bool operator==(const Quad&, const Quad&) = default;
  };

  // How quads are painted.
  struct Paint {
    // Null for plain colour.
    const Picture* picture = nullptr;
    // How much larger than its own size the picture appears.
    float magnification = 1;
    bool additive = false;
    // Whether the picture's edges in x and in y are smoothed. Edges that meet others must not be, or a seam shows.
    glm::bvec2 softEdges{false, false};

    static Paint For(const Picture* picture, const Affine& toWorld, bool additive = false);
    friend bool operator==(const Paint&, const Paint&) = default;
  };

  // The next `count` quads.
  struct Batch {
    Paint paint;
    // Held, so that no new picture can pass for this one when two frames are compared.
    std::shared_ptr<const Picture> owner;
    Rect clip;
    int count = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  // Replaces the list by the World's active renderers, as MainCamera() sees them.
  void Collect();
  // Replaces the list by what `object` and its children draw, out of sight or not: to measure what they show.
  void Collect(const GameObject& object);

  // For renderers. What is invisible or out of sight is left out.
  void Add(const Paint& paint, const Quad& quad);
  // A part of a picture on a rectangle of an object.
  void Add(const Paint& paint, const Rect& area, const Rect& uv, const Affine& toWorld, Color color);
  // A whole picture with its pivot on an object.
  void Add(const Picture& picture, const Affine& toWorld, Color color, bool additive = false);
  // A picture that is to be made ahead, if it is not drawn, though it is not safe to make on another thread.
  void MakeAhead(const Picture& picture, const Affine& toWorld) { madeAhead_.push_back(Paint::For(&picture, toWorld)); }

  // The part of the world that fills the screen.
  const Rect& view() const { return view_; }
  // The World's active scene when the list was collected.
  const std::string& scene() const { return scene_; }
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Quad>& quads() const { return quads_; }
  // What would be painted if it were scrolled into view. Its pictures last only until the World next moves on.
  const std::vector<Paint>& outOfSight() const { return outOfSight_; }
  const std::vector<Paint>& madeAhead() const { return madeAhead_; }
  bool operator==(const DrawList& other) const {
    return view_ == other.view_ && quads_ == other.quads_ && batches_ == other.batches_;
  }

 private:
  struct Entry {
    Renderer* renderer;
    Affine toWorld;
    Rect clip;
  };

  void Collect(const GameObject& object, const Affine& parentToWorld, const Rect& clip);
  void Gather(const GameObject& object, const Affine& parentToWorld, Rect clip);

  Rect view_;
  std::string scene_;
  std::vector<Batch> batches_;
  std::vector<Quad> quads_;
  std::vector<Paint> outOfSight_;
  std::vector<Paint> madeAhead_;
  std::vector<Entry> entries_;
  Rect clip_;
};

}  // namespace bw
