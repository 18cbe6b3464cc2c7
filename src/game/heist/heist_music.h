#pragma once

// The heist's music. Starting a theme that already plays changes nothing.
namespace bw::heist_music {

// Replaces the menus' music and ambience with the table's.
void EnterScene();
void PlayTheme();
void StopTheme(float fadeOut);
// The theme for the time when the exit is on the table.
void PlayExitTheme();
void StopExitTheme();

}  // namespace bw::heist_music
