/*
 * Answers what a drawing's parts mean in one state and look: their names and pivots, the sequences
 * they play, and which part above switches them on and off. Patterns from the rig are filled in
 * here as well. Nothing is stored; each answer is worked out from the attributes and the rig when
 * it is asked for.
 */
#include "art/variant.h"

#include <algorithm>
#include <cctype>

namespace bw::bake {
namespace {

std::string Capitalised(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
  return word;
}

void Fill(std::string& pattern, const std::string& field, const std::string& value) {
  const std::string mark = "{" + field + "}";
  // The search goes on behind the inserted value, so a value that contains the mark itself can't
  // make it run forever.
  for (auto at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + value.size())) {
    pattern.replace(at, mark.size(), value);
  }
}

}  // namespace

std::string PartName(pugi::xml_node part) { return part.attribute("data-part").as_string("root"); }

Point Pivot(pugi::xml_node part) {
  if (!part) return {};
  // A part without a pivot takes that of the nearest element above that has one, or (0, 0) if none
  // does.
  if (!part.attribute("data-pivot")) return Pivot(part.parent());
  const auto numbers = Numbers(part, "data-pivot", 2);
  return {numbers[0], numbers[1]};
}

bool IsListedIn(pugi::xml_node element, const std::string& sequence) {
  // Compares whole words, so "run" isn't found in "run-fast".
  return std::ranges::count(Words(element.attribute("data-in")), sequence) > 0;
}

std::string Variant::Expand(std::string pattern) const {
  const std::map<std::string, std::string> fields{
      {"figure", file.path().stem()}, {"state", state}, {"look", look.name}};
  for (const auto& [field, value] : fields) {
    Fill(pattern, field, value);
    // With the state "open", {state} becomes "open" and {State} becomes "Open".
    Fill(pattern, Capitalised(field), Capitalised(value));
  }
  return pattern;
}

std::vector<const Sequence*> Variant::Sequences(pugi::xml_node part) const {
  std::vector<const Sequence*> sequences;
  const auto clip = rig.clips.find(PartName(part));
  if (clip == rig.clips.end()) return sequences;
  for (const Sequence& sequence : clip->second.sequences) {
    // A sequence named after the state is the only one played, and those gathered so far are
    // dropped. Without such a one, all are answered in the rig's order.
    if (sequence.name == state) return {&sequence};
    sequences.push_back(&sequence);
  }
  return sequences;
}

pugi::xml_node Variant::Switcher(pugi::xml_node part) const {
  const auto isListed = [part](const Sequence* sequence) { return IsListedIn(part, sequence->name); };
  // Goes upwards from the parent and stops at the document node, which isn't an element. The
  // nearest part with a fitting sequence is the answer.
  for (auto above = part.parent(); above.type() == pugi::node_element; above = above.parent()) {
    if (std::ranges::any_of(Sequences(above), isListed)) return above;
  }
  return {};
}

}  // namespace bw::bake
