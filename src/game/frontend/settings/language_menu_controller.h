#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

class Scrollbar;

// Picks the interface language on a slider. The choice counts only once it is confirmed, which reloads the main menu.
class LanguageMenuController : public RopeMenu {
 public:
  // In the order of kLanguages.
  enum class Languages { English, German, Spanish, Russian, Japanese, ChineseSimplified };

  Ref<Scrollbar> scrollbar;
  Ref<Text> languageText;
  Ref<Button> confirmButton;
  Languages selectedLanguage = Languages::English;

  void OnScroll();
  void Confirm();

 private:
  void Start() override;
  void Update() override;
  void RestOnSelection();
};

void BuildLanguageMenu(GameObject& root);

}  // namespace bw
