#pragma once

// The music of the main menu and the map.
namespace bw::menu_music {

// Fades out what other scenes have left playing, and starts the theme somewhere in its middle unless it plays already.
void PlayTheme();
void StopTheme();
// The night in the streets.
void PlayAmbience(float fadeIn);

}  // namespace bw::menu_music
