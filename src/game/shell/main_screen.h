#pragma once

namespace bw {

// The screens of the main menu from the top down, stored by number. Empty is no whole screen; intro lies above Start.
enum class MainScreen { Start, Map, GuildMaster, Vault, Empty, intro };

// Where the main menu opens next. Does not flush the preference store.
void RememberMainScreen(MainScreen screen);
MainScreen RememberedMainScreen(MainScreen fallback);

}  // namespace bw
