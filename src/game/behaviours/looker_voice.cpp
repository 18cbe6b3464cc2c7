/*
 * Joins a looker's voice and a kind into one sound name: a Dog with "AlarmSound" plays
 * "wolfAlarmSound", and a type without a voice here sounds like a guard.
 */
#include "game/behaviours/looker_voice.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"

namespace bw {
namespace {

std::string_view VoiceOf(CardType looker) {
  switch (looker) {
    case CardType::Overseer: return "overseer";
    case CardType::Owl: return "owl";
    case CardType::Dog: return "wolf";
    default: return "guard";
  }
}

}  // namespace

void PlayLookerSound(CardType looker, std::string_view kind) {
  Audio().Play(fmt::format("{}{}", VoiceOf(looker), kind));
}

}  // namespace bw
