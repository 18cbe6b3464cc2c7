#include "engine/graphics/atlas.h"

#include <algorithm>

#include "engine/graphics/owned.h"

namespace bw {

std::shared_ptr<SDL_Texture> NewTexture(SDL_Renderer* renderer, glm::ivec2 size, SDL_TextureAccess access) {
  return Owned<SDL_Texture, SDL_DestroyTexture>(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y));
}

// Rooms are laid along shelves, each as tall as its first room, one below the other. A room that is given back goes to
// the next picture that fits it: pictures come and go with scenes, mostly at the same few sizes.
struct Atlas::Sheet {
  struct Room {
    SDL_Rect rect;
    bool isFree;
  };
  struct Shelf {
    int y, height, usedWidth;
  };

  std::shared_ptr<SDL_Texture> texture;
  std::vector<Room> rooms;
  std::vector<Shelf> shelves;
  int usedHeight = 0;
  int roomsInUse = 0;

  // With its gutter, which a room includes.
  std::optional<std::size_t> Take(glm::ivec2 size) {
    std::optional<std::size_t> best;
    const auto area = [](const SDL_Rect& rect) { return rect.w * rect.h; };
    for (std::size_t i = 0; i < rooms.size(); ++i) {
      const SDL_Rect& rect = rooms[i].rect;
      if (rooms[i].isFree && rect.w >= size.x && rect.h >= size.y && (!best || area(rect) < area(rooms[*best].rect))) {
        best = i;
      }
    }
    if (!best) best = Add(size);
    if (best) {
      rooms[*best].isFree = false;
      ++roomsInUse;
    }
    return best;
  }

  std::optional<std::size_t> Add(glm::ivec2 size) {
    // A shelf much taller than the room would waste the difference.
    const auto fits = [&](const Shelf& shelf) {
      return shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + 4 && kSheetSide - shelf.usedWidth >= size.x;
    };
    auto shelf = std::ranges::find_if(shelves, fits);
    if (shelf == shelves.end()) {
      if (kSheetSide - usedHeight < size.y) return std::nullopt;
      shelves.push_back({usedHeight, size.y, 0});
      usedHeight += size.y;
      shelf = shelves.end() - 1;
    }
    rooms.push_back({{shelf->usedWidth, shelf->y, size.x, size.y}, true});
    shelf->usedWidth += size.x;
    return rooms.size() - 1;
  }
};

std::optional<Atlas::Place> Atlas::Allocate(glm::ivec2 size) {
  const glm::ivec2 room = size + 2 * kGutter;
  if (size.x <= 0 || size.y <= 0 || std::max(room.x, room.y) > kLargestSide) return std::nullopt;
  Tidy();
  std::shared_ptr<Sheet> sheet;
  std::optional<std::size_t> taken;
  for (const std::shared_ptr<Sheet>& each : sheets_) {
    if ((taken = each->Take(room))) {
      sheet = each;
      break;
    }
  }
  if (!taken) {
    sheet = NewSheet();
    if (!sheet || !(taken = sheet->Take(room))) return std::nullopt;
  }
  const SDL_Rect& rect = sheet->rooms[*taken].rect;
  std::shared_ptr<void> lease(nullptr, [sheet, index = *taken](void*) {
    sheet->rooms[index].isFree = true;
    --sheet->roomsInUse;
  });
  return Place{sheet->texture, {kSheetSide, kSheetSide}, {rect.x + kGutter, rect.y + kGutter}, std::move(lease)};
}

// Not cleared: whoever fills a room clears its gutter, and nothing beyond that is ever shown.
std::shared_ptr<Atlas::Sheet> Atlas::NewSheet() {
  std::shared_ptr<SDL_Texture> texture = NewTexture(renderer_, {kSheetSide, kSheetSide});
  if (!texture) return nullptr;
  auto sheet = std::make_shared<Sheet>();
  sheet->texture = std::move(texture);
  sheets_.push_back(sheet);
  return sheet;
}

// The one kept spares the next scene making it anew.
void Atlas::Tidy() {
  bool isEmptyOneKept = false;
  std::erase_if(sheets_, [&](const std::shared_ptr<Sheet>& sheet) {
    if (sheet->roomsInUse > 0) return false;
    const bool isDropped = isEmptyOneKept;
    isEmptyOneKept = true;
    return isDropped;
  });
}

}  // namespace bw
