/*
 * Turns a folder of SVG sources into a catalogue of sprites and clips. Each file is either a
 * rigged figure, a sheet of sprites or a single drawing, and its own content decides which. Errors
 * inside a file are rethrown with its path in front, and names are compared once everything has
 * been read.
 */
#include "art/catalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "art/figure.h"
#include "art/svg_file.h"

namespace bw::bake {
namespace {

constexpr const char* kSharedFolder = "shared";

// A look is "palette:name", or just "palette" for the drawing's own name.
void AddStills(const SharedArt& shared, const SvgFile& file, pugi::xml_node svg, const std::string& name,
               Catalog& catalog) {
  // "night:owl" gives the palette night and the name owl; "night" alone keeps the drawing's name.
  auto looks = Words(svg.attribute("data-looks"));
  if (looks.empty()) looks = {SharedArt::kDefaultPalette};
  for (const std::string& look : looks) {
    const auto colon = look.find(':');
    catalog.stills.push_back(
        shared.Compose(file, svg, look.substr(0, colon), colon == std::string::npos ? name : look.substr(colon + 1)));
    // Looks that each bring a name of their own make up for a missing id.
    if (catalog.stills.back().name.empty()) throw std::runtime_error("a sprite of the sheet has no id");
  }
}

void AddFile(const SharedArt& shared, const SvgFile& file, Catalog& catalog) {
  if (file.root().attribute("data-rig")) return AddFigure(shared, file, catalog);
  const auto children = DrawnChildren(file.root());
  const auto isSprite = [](pugi::xml_node child) { return std::string_view(child.name()) == "svg"; };
  // A single shape beside the nested svg elements makes the whole file one drawing, named after
  // the file. So does a file with nothing drawn in it.
  if (children.empty() || !std::ranges::all_of(children, isSprite)) {
    return AddStills(shared, file, file.root(), file.path().stem(), catalog);
  }
  for (const auto sprite : children) AddStills(shared, file, sprite, sprite.attribute("id").value(), catalog);
}

template <class... Lists>
void CheckUnique(const Lists&... lists) {
  std::map<std::string, std::string> sources;
  const auto check = [&sources](const auto& list) {
    for (const auto& item : list) {
      // emplace leaves an existing entry alone, so first still names the source that had the name
      // before.
      const auto [first, isNew] = sources.emplace(item.name, item.source);
      if (!isNew) throw std::runtime_error(fmt::format("{}: {} is also in {}", item.source, item.name, first->second));
    }
  };
  (check(lists), ...);
}

}  // namespace

Catalog ReadCatalog(const Path& sources, const std::string& folder) {
  if (!is_directory(sources / folder)) throw std::runtime_error("there is no folder " + (sources / folder).string());
  const SharedArt shared(sources / kSharedFolder);
  Catalog catalog;
  for (const Path& path : FilesBelow(sources / folder, ".svg")) {
    // Goes by the name of the file's immediate folder, wherever that lies below the sources.
    if (path.parent_path().filename() == kSharedFolder) continue;
    const SvgFile file(path);
    try {
      AddFile(shared, file, catalog);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
  // Stills and cut-outs share one set of names. Clips have their own, so a clip may be called the
  // same as a sprite.
  CheckUnique(catalog.stills, catalog.cutOuts);
  CheckUnique(catalog.clips);
  return catalog;
}

}  // namespace bw::bake
