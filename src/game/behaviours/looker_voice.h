#pragma once

#include <string_view>

#include "game/heist/cards/card_type.h"

namespace bw {

// Plays a looker's sound of that kind: "SuspicousVoice", "AlarmSound" or "AlarmVoice".
void PlayLookerSound(CardType looker, std::string_view kind);

}  // namespace bw
