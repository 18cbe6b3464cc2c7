#pragma once

#include <nlohmann/json.hpp>

#include "art/catalog.h"
#include "art/variant.h"

namespace bw::bake {

// Takes one variant of a figure apart: into sprites, and a clip that lists them as a tree with its sequences.
// The clip is in the game's terms, where y runs up and turns are counter-clockwise.
class Cutter {
 public:
  // Sprites that `cutOuts` holds already, from another state, are shared.
  Cutter(const Variant& variant, std::vector<Picture>& cutOuts) : variant_(variant), cutOuts_(cutOuts) {}

  BakedClip Cut();

 private:
  using Json = nlohmann::json;
  static constexpr int kNoParent = -1;

  void AddPart(pugi::xml_node part, int parent);
  void AddContent(pugi::xml_node part, int index);
  std::string CutOut(pugi::xml_node part, const std::vector<pugi::xml_node>& shapes, int layer);
  Json WriteSequence(pugi::xml_node clip, const Sequence& sequence) const;

  const Variant& variant_;
  std::vector<Picture>& cutOuts_;
  // Parents first, in drawing order.
  Json parts_ = Json::array();
  std::map<std::string, std::pair<int, pugi::xml_node>> byName_;
};

}  // namespace bw::bake
