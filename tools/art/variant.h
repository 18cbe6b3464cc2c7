#pragma once

#include "art/rig.h"
#include "art/svg_file.h"

namespace bw::bake {

inline bool IsPart(pugi::xml_node element) { return element.attribute("data-part"); }
// The drawing as a whole is the part "root".
std::string PartName(pugi::xml_node part);
// The point that a part turns and scales about; without one of its own, that of the part it is in.
Point Pivot(pugi::xml_node part);
// Whether data-in names the sequence.
bool IsListedIn(pugi::xml_node element, const std::string& sequence);

// A rigged drawing in one of its states and looks.
struct Variant {
  const SharedArt& shared;
  const SvgFile& file;
  const Rig& rig;
  std::string state;
  Rig::Look look;

  // Fills in {figure}, {state} and {look}; {Figure}, {State} and {Look} begin with a capital.
  std::string Expand(std::string pattern) const;
  // What a part plays: only the sequence named like the state, if it has that; nothing if it is no clip.
  std::vector<const Sequence*> Sequences(pugi::xml_node part) const;
  // The nearest clip above a part with data-in that has a sequence it lists; empty if there is none in this state.
  pugi::xml_node Switcher(pugi::xml_node part) const;
};

}  // namespace bw::bake
