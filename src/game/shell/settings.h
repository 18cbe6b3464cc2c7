#pragma once

#include <string>

#include "engine/audio/sound_index.h"

// The player's options: each is a preference with an effect on the engine.
namespace bw::settings {

bool IsOn(AudioCategory category);
// Flips the switch, mutes or unmutes the category, and saves.
void Toggle(AudioCategory category);
// What the switch's button says now.
std::string Caption(AudioCategory category);

// Still card pictures, which go with the lower frame rate.
void ToggleStaticMode();
std::string StaticModeCaption();

// Puts the stored frame rate and mutes into effect.
void Apply();

}  // namespace bw::settings
