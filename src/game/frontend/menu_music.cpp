/*
 * Switches the menu over to its own music: the tracks of other scenes fade out before the theme
 * fades in, and the calls that start a track heed the mute.
 */
#include "game/frontend/menu_music.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"

namespace bw::menu_music {

void PlayTheme() {
  for (const char* other : {"atmo3", "guildMasterTheme", "gameTheme"}) Audio().Stop(other, 1);
  const auto start = static_cast<float>(random::Int(0, 200));
  Audio().PlayUnlessMuted("theme", {.volume = 0.6f, .startTime = start, .fadeIn = 1});
}

void StopTheme() { Audio().Stop("theme", 1); }

void PlayAmbience(float fadeIn) { Audio().PlayUnlessMuted("atmo2", {.fadeIn = fadeIn}); }

}  // namespace bw::menu_music
