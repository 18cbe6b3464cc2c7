// Turns the drawings of assets/art into the sprites and clips that the game loads.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "art/catalog.h"
#include "art/contact_sheet.h"
#include "art/icons.h"
#include "art/raster.h"
#include "common/parallel.h"
#include "common/stamps.h"

namespace bw::bake {
namespace {

using nlohmann::json;

constexpr const char* kUsage = R"(usage: bake-art bake SOURCES OUT
       bake-art sheet SOURCES FOLDER OUT.png [PREFIX...]   only the names that start so, if any are given
       bake-art icons SOURCES ID SHARE                     the desktop's icons and the window's
)";

// Answers the sprite's entry in the index, where y runs up.
json BakeSprite(const Picture& picture, Stamps& stamps) {
  // The recipe names the pivot separately because the entry's center depends on it. What Compose
  // puts in the svg text still carries the view box, data-scale and data-trim, so a change to
  // those changes the recipe too.
  const std::string file = fmt::format("{}/{}.sprite", picture.folder, picture.name);
  const std::string recipe = fmt::format("{} {} {}", picture.pivot.x, picture.pivot.y, picture.svg);
  json entry = json::parse(stamps.Make(file, recipe, [&picture](const Path& output) {
    const auto [pixels, bounds, isOpaque] = Rasterise(picture);
    WritePacked(pixels, output);
    // The subtraction is turned round for y to make it run up: bounds from y = 10 with height 20
    // have their middle at 20, and a pivot at 50 puts the center 30 above it.
    const Point center{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    return json{{"size", {bounds.width, bounds.height}},
                {"center", {center.x - picture.pivot.x, picture.pivot.y - center.y}},
                {"opaque", isOpaque}}
        .dump();
  }));
  // Added after Make, so the text parsed above holds only what rasterising measured.
  entry["file"] = file;
  if (picture.slice) entry["slice"] = *picture.slice;
  return entry;
}

void Bake(const Path& sources, const Path& out) {
  Catalog catalog = ReadCatalog(sources);
  auto& pictures = catalog.stills;
  std::ranges::move(catalog.cutOuts, std::back_inserter(pictures));

  Stamps stamps(out);
  // Sized beforehand, so that each parallel task writes an element of its own and nothing is
  // reallocated.
  std::vector<json> entries(pictures.size());
  ParallelFor(pictures.size(), [&](std::size_t i) { entries[i] = BakeSprite(pictures[i], stamps); });

  // An explicit object, since a default json would be null if there were no pictures. If two
  // pictures share a name, the later entry replaces the earlier.
  json sprites = json::object();
  for (std::size_t i = 0; i < pictures.size(); ++i) sprites[pictures[i].name] = std::move(entries[i]);
  stamps.Write("index.json", json{{"sprites", std::move(sprites)}}.dump());
  for (const BakedClip& clip : catalog.clips) stamps.Write(fmt::format("clips/{}.json", clip.name), clip.json);
  stamps.RemoveStale();
  if (stamps.madeCount() > 0) fmt::print("Baked {} of {} sprites\n", stamps.madeCount(), pictures.size());
}

// Shows whole figures and stills, not the cut-out parts. A picture stays if its name starts with
// at least one prefix.
void DrawSheet(const Path& sources, const std::string& folder, const Path& out,
               const std::vector<std::string>& prefixes) {
  Catalog catalog = ReadCatalog(sources, folder);
  auto& pictures = catalog.previews;
  std::ranges::move(catalog.stills, std::back_inserter(pictures));
  if (!prefixes.empty()) {
    std::erase_if(pictures, [&prefixes](const Picture& picture) {
      return std::ranges::none_of(prefixes,
                                  [&picture](const auto& prefix) { return picture.name.starts_with(prefix); });
    });
  }
  WriteContactSheet(pictures, out);
}

}  // namespace
}  // namespace bw::bake

// The exit code is 0 on success, 2 for arguments that fit no command, and 1 when an exception ends
// the work.
int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "bake") {
    bw::bake::Bake(args[1], args[2]);
  } else if (args.size() >= 4 && args[0] == "sheet") {
    // With exactly four arguments the prefix list is empty, which keeps every picture.
    bw::bake::DrawSheet(args[1], args[2], args[3], {args.begin() + 4, args.end()});
  } else if (args.size() == 4 && args[0] == "icons") {
    bw::bake::BakeIcons(args[1], args[2], args[3]);
  } else {
    fmt::print(stderr, bw::bake::kUsage);
    return 2;
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
