/*
 * Parses SVG sources and composes self-contained pictures from them. SvgFile indexes a document's
 * elements by id, and SharedArt holds the palettes and the files of definitions that drawings may
 * draw on. Compose copies an svg element, strips it of its place in the sheet, puts the styles in
 * front, and then AddDefinitions follows references until everything the picture uses is in it.
 * The attribute helpers at the top also serve the code that handles figures.
 */
#include "art/svg_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bw::bake {
namespace {

// Raw format adds no indentation or line breaks, so the text depends on the content alone.
std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

// A sheet's sprites are named by their ids, but nothing refers to them.
template <class Visit>
void VisitIds(pugi::xml_node element, const Visit& visit) {
  // Only the svg element's own id is passed over; the elements within it are still visited.
  if (const auto id = element.attribute("id"); id && std::string_view(element.name()) != "svg") {
    visit(id.value(), element);
  }
  for (const auto child : element.children()) VisitIds(child, visit);
}

// Searching the text finds references in attributes and in style sheets alike: both
// fill="url(#glow)" and href="#glow" give "glow". An id that is used twice is listed twice.
std::vector<std::string> References(pugi::xml_node element) {
  const std::string text = ToText(element);
  std::vector<std::string> ids;
  for (const std::string_view opening : {"url(#", "href=\"#"}) {
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      at += opening.size();
      ids.push_back(text.substr(at, text.find_first_of(")\"", at) - at));
    }
  }
  return ids;
}

void ReadBakingAttributes(pugi::xml_node svg, Picture& picture) {
  // Numbers throws unless there are exactly four, so the indexing below holds.
  const auto box = Numbers(svg, "viewBox", 4);
  picture.viewBox = {box[0], box[1], box[2], box[3]};
  picture.scale = svg.attribute("data-scale").as_double(1);
  if (box[2] <= 0 || box[3] <= 0 || picture.scale <= 0) throw std::runtime_error(picture.name + " has no size");
  if (svg.attribute("data-slice")) std::ranges::copy(Numbers(svg, "data-slice", 4), picture.slice.emplace().begin());
  // A sliced picture keeps its whole view box, whatever data-trim says.
  picture.trim = !picture.slice && svg.attribute("data-trim").as_bool(true);
}

}  // namespace

std::vector<std::string> Words(pugi::xml_attribute attribute) {
  std::string text = attribute.value();
  // Makes "0,0 10,20" four words. A missing attribute reads as empty text and gives none.
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

std::vector<double> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) {
  std::vector<double> numbers;
  for (const auto& word : Words(element.attribute(attribute))) numbers.push_back(std::strtod(word.c_str(), nullptr));
  if (numbers.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", attribute, count));
  return numbers;
}

// The list is separate from the document, so callers may remove elements while they go through it.
std::vector<pugi::xml_node> DrawnChildren(pugi::xml_node element) {
  std::vector<pugi::xml_node> drawn;
  for (const auto child : element.children()) {
    const std::string_view tag = child.name();
    if (child.type() == pugi::node_element && tag != "defs" && tag != "style") drawn.push_back(child);
  }
  return drawn;
}

SvgFile::SvgFile(const Path& file) : path_(file) {
  const std::string text = ReadFile(file);
  if (const auto result = document_.load_string(text.c_str()); !result) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, result.description()));
  }
  // emplace keeps the first element if an id occurs again.
  VisitIds(root(), [this](const char* id, pugi::xml_node element) { ids_.emplace(id, element); });
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

SharedArt::SharedArt(const Path& folder) {
  const auto files = FilesBelow(folder, ".svg");
  // Room for all of them at once, so that no parsed document has to move while the vector grows.
  definitions_.reserve(files.size());
  for (const Path& file : files) definitions_.emplace_back(file);
  // A palette goes by its file's name without the extension: lit.css is "lit".
  for (const Path& file : FilesBelow(folder, ".css")) palettes_[file.stem()] = ReadFile(file);
}

Picture SharedArt::Compose(const SvgFile& file, pugi::xml_node svg, const std::string& palette,
                           std::string name) const {
  Picture picture{.name = std::move(name), .folder = file.path().parent_path().filename(), .source = file.path()};
  ReadBakingAttributes(svg, picture);
  if (!palettes_.contains(palette)) throw std::runtime_error("there is no palette " + palette);

  pugi::xml_document document;
  auto root = document.append_copy(svg);
  // Place and size belong to the sheet that the sprite sits in; the picture is fitted by its view
  // box alone. xmlns is dropped so that the one added below is the only one.
  for (const char* attribute : {"id", "x", "y", "width", "height", "xmlns", "preserveAspectRatio"}) {
    root.remove_attribute(attribute);
  }
  root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  // Lets the drawing fill a surface whose sides were each rounded up to whole pixels.
  root.append_attribute("preserveAspectRatio") = "none";
  // Takes out all definitions directly below; AddDefinitions brings back those in use.
  while (root.remove_child("defs")) {
  }
  // The file's own styles come after the palette, and so override it.
  if (svg.parent() == file.root()) {
    for (const auto style : file.root().children("style")) root.prepend_copy(style);
  }
  // Has to be in place before AddDefinitions, which also looks for references in the style text.
  root.prepend_child("style").text() = palettes_.at(palette).c_str();
  // Takes `svg` as well as `root`, because the definitions are gone from `root` but can still be
  // found in `svg`.
  AddDefinitions(file, svg, root);
  picture.svg = ToText(root);
  return picture;
}

pugi::xml_node SharedArt::Find(const SvgFile& file, pugi::xml_node svg, const std::string& id) const {
  // The sprites of a sheet may each give the same id to something of their own.
  if (const auto own = svg.find_node([&id](auto node) { return id == node.attribute("id").value(); })) return own;
  // The nearest definition wins: the sprite's own, then the file's, then the first shared file
  // that has the id.
  if (const auto inFile = file.Find(id)) return inFile;
  for (const SvgFile& shared : definitions_) {
    if (const auto found = shared.Find(id)) return found;
  }
  throw std::runtime_error("nothing has the id " + id);
}

// Taking only what is used keeps a picture from being baked again when some other definition changes.
void SharedArt::AddDefinitions(const SvgFile& file, pugi::xml_node svg, pugi::xml_node composed) const {
  std::set<std::string> present;
  const auto note = [&present](const char* id, pugi::xml_node) { present.insert(id); };
  // Ids that are drawn in the picture already need no second copy.
  VisitIds(composed, note);
  auto wanted = References(composed);
  auto definitions = composed.append_child("defs");
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // Also ends circles: if a refers to b and b to a, a is present when it comes up again.
    if (present.contains(id)) continue;
    const auto definition = definitions.append_copy(Find(file, svg, id));
    // Notes the ids nested in the definition too, as they came along with the copy.
    VisitIds(definition, note);
    // A definition may use others, such as a gradient that takes its stops from another one.
    std::ranges::move(References(definition), std::back_inserter(wanted));
  }
}

}  // namespace bw::bake
