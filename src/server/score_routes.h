#pragma once

#include "engine/platform/calendar.h"

namespace httplib {
class Server;
}

namespace bw {

class ScoreBook;

// The game's protocol: the time, new user IDs, and the daily and contract lists with their uploads.
void AddScoreRoutes(httplib::Server& server, ScoreBook& book, TimeSource clock);

}  // namespace bw
