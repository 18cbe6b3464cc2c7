#pragma once

namespace bw {

struct HeistOutcome;

// Books all that a heist earns: the statistics and, for a win, the count, the chest, the scores and the achievements.
// It runs in the frame in which the heist ends, long before the result screen shows any of it, so that closing the app
// loses nothing. Notes in `outcome` where the chest was stored.
void BookOutcome(HeistOutcome& outcome);

}  // namespace bw
