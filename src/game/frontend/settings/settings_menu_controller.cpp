/*
 * Wires a column of buttons to the settings and to two further menus. BuildSettingsMenu fills in
 * the buttons and labels after it has added the controller, and Awake relies on all of them being
 * there. Each toggle changes its setting first and then rereads the captions, so the labels show
 * what the settings hold. The other two buttons put a new menu in this one's place.
 */
#include "game/frontend/settings/settings_menu_controller.h"

#include "engine/platform/terms.h"
#include "game/frontend/decor/menu_decor.h"
#include "game/frontend/menu_music.h"
#include "game/frontend/settings/language_menu_controller.h"
#include "game/frontend/settings/statistics_menu_controller.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/settings.h"

namespace bw {

void SettingsMenuController::Awake() {
  soundButton->Bind("ToggleSound", *this, &SettingsMenuController::ToggleSound);
  musicButton->Bind("ToggleMusic", *this, &SettingsMenuController::ToggleMusic);
  staticButton->Bind("ToggleStatic", *this, &SettingsMenuController::ToggleStatic);
  statisticsButton->Bind("Statistics", *this, &SettingsMenuController::Statistics);
  languageButton->Bind("Language", *this, &SettingsMenuController::Language);
  UpdateCaptions();
  Open();
}

void SettingsMenuController::OnClosing() {
  // The object with the bat may be absent, in which case there is nothing to switch back.
  if (const GameObject* button = FindObject(BatTapAnim::kObjectName)) button->Get<BatTapAnim>()->ToggleBat(false);
}

void SettingsMenuController::ToggleSound() {
  settings::Toggle(AudioCategory::Sound);
  UpdateCaptions();
}

void SettingsMenuController::ToggleMusic() {
  settings::Toggle(AudioCategory::Music);
  // Both calls come after the toggle, as they start nothing while muted; before it, they would go
  // by the old setting.
  menu_music::PlayTheme();
  menu_music::PlayAmbience(3);
  UpdateCaptions();
}

void SettingsMenuController::ToggleStatic() {
  settings::ToggleStaticMode();
  UpdateCaptions();
}

void SettingsMenuController::Statistics() { GiveWayTo(BuildStatisticsMenu); }

void SettingsMenuController::Language() { GiveWayTo(BuildLanguageMenu); }

void SettingsMenuController::UpdateCaptions() {
  soundText->SetText(settings::Caption(AudioCategory::Sound));
  musicText->SetText(settings::Caption(AudioCategory::Music));
  staticText->SetText(settings::StaticModeCaption());
}

void SettingsMenuController::GiveWayTo(const Template& menu) {
  // The new menu goes under the same parent as this one, not under this object, so closing this
  // one doesn't take it along.
  Instantiate(menu, gameObject().parent());
  Close();
}

void BuildSettingsMenu(GameObject& root) {
  root.name = menu_name::kSettings;
  auto& menu = root.Add<SettingsMenuController>();
  // Below the menus that take its place.
  const RopeMenuLook look{.size = {1020, 1290}, .title = Translate("settings.title"), .order = 180};
  GameObject& body = BuildRopeMenu(menu, look);
  // The three toggles pass no caption, as UpdateCaptions writes theirs. Rows in a group stand 180
  // apart, 30 more than a button's height.
  const auto addRow = [&](std::string_view icon, float y, std::string caption = {}) {
    return AddButton(body, std::move(caption), {0, y, 0}, look.contentOrder(), {.size = {780, 150}, .icon = icon});
  };

  const LabelledButton sound = addRow("iconSound", 380);
  const LabelledButton music = addRow("iconMusic", 200);
  const LabelledButton still = addRow("iconDeck", 20);
  menu.soundButton = sound.button;
  menu.soundText = sound.label;
  menu.musicButton = music.button;
  menu.musicText = music.label;
  menu.staticButton = still.button;
  menu.staticText = still.label;
  AddSprite(body, "divider", {0, -120, 0}, look.contentOrder());
  menu.statisticsButton = addRow("iconStats", -260, Translate("button.statistics")).button;
  menu.languageButton = addRow("iconGlobe", -440, Translate("button.language")).button;
}

}  // namespace bw
