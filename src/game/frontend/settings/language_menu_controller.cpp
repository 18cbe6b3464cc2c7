/*
 * Builds a vertical slider with one stop per language and keeps selectedLanguage and the
 * scrollbar's value in step, in both directions. Dragging turns the value into the nearest
 * language and its caption, and lifting the finger turns that language back into an exact value,
 * so the thumb settles on a row. Preferences and the current terms stay untouched until Confirm.
 */
#include "game/frontend/settings/language_menu_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/scrollbar.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

using Languages = LanguageMenuController::Languages;

constexpr int kLastLanguage = kLanguages.size() - 1;

std::string NameOf(Languages language) { return std::string(kLanguages.at(static_cast<std::size_t>(language)).name); }

std::string CaptionOf(Languages language) { return Translate("button." + NameOf(language)); }

// The thumb is a plate that slides over the list of languages and shows the one that it is nearest to.
void AddSlider(LanguageMenuController& menu, GameObject& body, int order) {
  constexpr float kStep = 140;
  // With six languages this is 140 * 5 = 700 between the first and the last row. The collider adds
  // one step, 840 in all, so that it reaches half a row beyond either end.
  constexpr float kLength = kStep * kLastLanguage;
  GameObject& slider = body.AddChild("slider", {0, 430, -1});
  slider.Add<BoxCollider>(Vec2{760, kLength + kStep}, Vec2{0, -kLength / 2});
  for (const float x : {-310.0f, 310.0f})
    AddSliced(slider, "scrollTrack", {28, kLength + 60}, {x, -kLength / 2, 0}, order);
  for (int i = 0; i <= kLastLanguage; ++i) {
    AddText(slider, CaptionOf(static_cast<Languages>(i)), style::Line(540, 62), {0, -kStep * i, 0}, order);
  }

  GameObject& thumb = AddSliced(slider, "panelDark", {720, 136}, {0, 0, 0}, order + 1).gameObject();
  menu.languageText = AddText(thumb, "", style::Label(600, 68), {0, 0, 0}, order + 2);
  menu.scrollbar = slider.Add<Scrollbar>();
  menu.scrollbar->thumb = thumb;
  menu.scrollbar->length = kLength;
}

}  // namespace

void LanguageMenuController::Start() {
  RememberMainScreen(MainScreen::Map);
  const std::string stored = Prefs().GetString(pref::kLanguage);
  Log(stored);
  const Language& current = stored.empty() ? Terms::Current().language() : LanguageNamed(stored);
  // The subtraction gives an index only while both branches above yield an element of kLanguages
  // itself, not a copy.
  selectedLanguage = static_cast<Languages>(&current - kLanguages.data());
  RestOnSelection();
  // The handler is connected further down, so the caption, built empty, is filled by hand here.
  OnScroll();
  scrollbar->onChange.Connect(*this, [this](float) { OnScroll(); });
  confirmButton->Bind("Confirm", *this, &LanguageMenuController::Confirm);
  Open();
}

void LanguageMenuController::Update() {
  if (Input().fingerReleased()) RestOnSelection();
}

void LanguageMenuController::RestOnSelection() {
  // The cast keeps the fraction: the third of six languages rests at 2 / 5 = 0.4, where whole
  // numbers would give 0.
  scrollbar->SetValue(static_cast<float>(selectedLanguage) / kLastLanguage);
}

void LanguageMenuController::OnScroll() {
  // A value of 0.47 gives 0.47 * 5 = 2.35, hence language 2.
  selectedLanguage = static_cast<Languages>(RoundToInt(scrollbar->value() * kLastLanguage));
  languageText->SetText(CaptionOf(selectedLanguage));
}

void LanguageMenuController::Confirm() {
  // Start reads this name back through LanguageNamed.
  Prefs().SetString(pref::kLanguage, NameOf(selectedLanguage));
  Prefs().Save();
  Terms::Current().SetLanguage(NameOf(selectedLanguage));
  LoadManager::Instance->LoadScene(scene::kMain);
}

void BuildLanguageMenu(GameObject& root) {
  auto& menu = root.Add<LanguageMenuController>();
  const RopeMenuLook look{.size = {960, 1360}, .title = Translate("button.language")};
  GameObject& body = BuildRopeMenu(menu, look);
  AddSlider(menu, body, look.contentOrder());
  menu.confirmButton = AddButton(body, Translate("button.confirm"), {0, -490, 0}, look.contentOrder(),
                                 {.size = {600, 150}, .sprite = "buttonRed"})
                           .button;
}

}  // namespace bw
