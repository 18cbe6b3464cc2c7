#pragma once

namespace bw {
class Card;
}

// Watches a heist for the deeds that complete upgrade tasks and earn achievements, and keeps the run's counts for
// them. A move that ends in capture counts for nothing.
namespace bw::feats {

void OnTurnBegins();
void OnLightRekindled();

void OnPathConfirmed();
void OnStep(const Card& card);
void OnLoot(const Card& card, int gold);
void OnChestTaken(int gold);
void OnTraitorPaid(int gold);
void OnPathWalked(int stolen);
void OnExitReached(const Card& exit);
void OnHidden();
void OnRoomClear();

// The thief has left through the exit, with a chest or without, or was caught.
void OnHeistEnded(bool escaped);

}  // namespace bw::feats
