#include "engine/graphics/font.h"

namespace bw {

const std::shared_ptr<const Font>& PrimaryFont() {
  static const auto font = std::make_shared<const Font>(Font{{"Vollkorn"}, {CjkFont()}});
  return font;
}

const std::shared_ptr<const Font>& CjkFont() {
  // This face holds the Chinese forms too; a text's language picks them.
  static const auto font = std::make_shared<const Font>(Font{.material = {"Noto Serif CJK JP"}, .thickening = 0.9f});
  return font;
}

}  // namespace bw
