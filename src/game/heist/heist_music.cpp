/*
 * Starts and stops the heist's tracks by name through the audio engine, and keeps no record of
 * what plays. A start goes through PlayUnlessMuted and fades in over kFade.
 */
#include "game/heist/heist_music.h"

#include "engine/audio/audio.h"
#include "game/shell/game_mode.h"

namespace bw::heist_music {
namespace {

constexpr char kTheme[] = "gameTheme";
constexpr char kContractTheme[] = "gameThemeContract";
constexpr char kExitTheme[] = "gameThemeEnd";
constexpr float kFade = 1;

}  // namespace

void EnterScene() {
  Audio().PlayUnlessMuted("atmo3", {.fadeIn = kFade});
  PlayTheme();
  for (const char* name : {"theme", "atmo2", "atmoNight"}) Audio().Stop(name, kFade);
}

void PlayTheme() {
  const bool isContract = CurrentGameMode() == GameMode::Contract;
  Audio().PlayUnlessMuted(isContract ? kContractTheme : kTheme, {.volume = 0.5f, .fadeIn = kFade});
}

void StopTheme(float fadeOut) {
  // Both variants are stopped without asking for the mode, so the right one ends whichever
  // PlayTheme chose.
  Audio().Stop(kTheme, fadeOut);
  Audio().Stop(kContractTheme, fadeOut);
}

void PlayExitTheme() { Audio().PlayUnlessMuted(kExitTheme, {.volume = 0.75f, .fadeIn = kFade}); }

void StopExitTheme() { Audio().Stop(kExitTheme, kFade); }

}  // namespace bw::heist_music
