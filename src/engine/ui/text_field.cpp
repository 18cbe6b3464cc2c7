/*
 * Edits a line of UTF-8 text from the keys typed while it has focus. Update hands each key to
 * SetText, which trims, stores and announces the result, and then places the caret from the
 * current sizes.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/graphics/text.h"
#include "engine/input/input.h"

namespace bw {
namespace {

constexpr float kCaretGap = 6;

// Continuation bytes have the form 10xxxxxx. In the two bytes C3 A9 only C3 starts a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

// Trims before comparing, so typing into a full field changes nothing and does not emit onChange.
void TextField::SetText(std::string text) {
  while (std::ranges::count_if(text, StartsCharacter) > maxLength) DropLastCharacter(text);
  if (text == text_) return;
  text_ = std::move(text);
  if (label) label->SetText(text_);
  onChange.Emit();
}

void TextField::OnFingerDown(const Gesture& gesture) { hasFocus = gesture.selection == &gameObject(); }

void TextField::Update() {
  if (hasFocus) TakeKeys();
  if (placeholder) placeholder->SetActive(text_.empty());
  if (caret && label) {
    caret->SetActive(hasFocus && std::fmod(clock::Now(), 1) < 0.6);
    // Before the placeholder's words, not through them.
    Text* hint = text_.empty() && placeholder ? placeholder->Get<Text>() : nullptr;
    // Both texts are centred, so half the width reaches the edge.
    caret->localPosition.x = hint ? -hint->size().x / 2 - kCaretGap : label->size().x / 2 + kCaretGap;
  }
}

// Key by key, so that a listener which refuses a character sees each one.
void TextField::TakeKeys() {
  const std::string& typed = Input().typed();
  for (auto key = typed.begin(); key != typed.end();) {
    const auto next = std::find_if(key + 1, typed.end(), StartsCharacter);
    std::string edited = text_;
    if (*key == '\b') {
      DropLastCharacter(edited);
    } else {
      edited.append(key, next);
    }
    SetText(std::move(edited));
    key = next;
  }
  // After the keys, so that onEnter sees them in the text.
  if (Input().enterPressed()) onEnter.Emit();
}

}  // namespace bw
