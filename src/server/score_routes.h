#pragma once

#include "engine/platform/calendar.h"
#include "server/routes.h"
#include "server/server_limits.h"

namespace bw {

class ScoreBook;

// The game's protocol: the time, new user IDs, and the daily and contract lists with their uploads.
void AddScoreRoutes(Routes& routes, ScoreBook& book, const ServerLimits& limits, TimeSource clock);

}  // namespace bw
