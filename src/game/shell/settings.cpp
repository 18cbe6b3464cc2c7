/*
 * Keeps the options in the preference store alone and derives the engine's mutes and frame rate
 * from it. A toggle must write the new value before it applies it, because the apply helpers read
 * the store again.
 */
#include "game/shell/settings.h"

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/shell/pref_keys.h"

namespace bw::settings {
namespace {

std::string KeyOf(AudioCategory category) { return category == AudioCategory::Sound ? pref::kSound : pref::kMusic; }

std::string SwitchCaption(const std::string& name, bool isOn) {
  // For sound that is on, this looks up "button.sound.on". The preference key is part of the term,
  // so renaming the key changes the caption's term too.
  return Translate("button." + name + (isOn ? ".on" : ".off"));
}

void ApplyFrameRate() { Device::Current().targetFrameRate = Prefs().GetBool(pref::kEnergySave) ? 30 : 60; }

void ApplyMute(AudioCategory category) { Audio().SetMuted(category, !IsOn(category)); }

}  // namespace

bool IsOn(AudioCategory category) { return Prefs().GetBool(KeyOf(category)); }

void Toggle(AudioCategory category) {
  Prefs().SetBool(KeyOf(category), !IsOn(category));
  Prefs().Save();
  ApplyMute(category);
}

std::string Caption(AudioCategory category) { return SwitchCaption(KeyOf(category), IsOn(category)); }

void ToggleStaticMode() {
  const bool isOn = !Prefs().GetBool(pref::kStaticMode);
  Prefs().SetBool(pref::kStaticMode, isOn);
  // Energy saving follows static mode: on gives 30 frames per second, off gives 60.
  Prefs().SetBool(pref::kEnergySave, isOn);
  Prefs().Save();
  ApplyFrameRate();
}

std::string StaticModeCaption() { return SwitchCaption("static", Prefs().GetBool(pref::kStaticMode)); }

void Apply() {
  ApplyFrameRate();
  ApplyMute(AudioCategory::Sound);
  ApplyMute(AudioCategory::Music);
}

}  // namespace bw::settings
