#pragma once

#include "engine/graphics/text_style.h"

// The colours and text styles of menus. Every style shrinks its text to fit the box.
namespace bw::style {

// On parchment.
inline constexpr Color kInk = Color::Hex(0x2a130d);
inline constexpr Color kFadedInk = Color::Hex(0x6b4a2c);
inline constexpr Color kRed = Color::Hex(0xb5412f);
// On wood, plates and the night.
inline constexpr Color kCream = Color::Hex(0xfff1cf);
inline constexpr Color kBrass = Color::Hex(0xf0d48a);

// Running text on parchment.
inline TextStyle Body(Vec2 box, float size = 56) { return {.size = size, .color = kInk, .box = box, .wrap = true}; }

// One line on parchment.
inline TextStyle Line(float width, float size = 52, Align align = Align::Center) {
  return {.size = size, .color = kInk, .align = align, .box = {width, 0}};
}

// One bold line on parchment.
inline TextStyle Heading(float width, float size = 64, Align align = Align::Center) {
  return {.size = size, .color = kInk, .bold = true, .align = align, .box = {width, 0}};
}

// One bold line on something dark: a button, a banner, a plate.
inline TextStyle Label(float width, float size = 60, Align align = Align::Center) {
  return {.size = size, .color = kCream, .bold = true, .align = align, .box = {width, 0}, .look = kShadowed};
}

}  // namespace bw::style
