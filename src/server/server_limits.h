#pragma once

namespace bw {

// What one client may take of the server. The sizes of a request are fixed; these can be set.
struct ServerLimits {
  // For a whole request, head and body, counted from the connection's start or from the answer before it.
  int requestSeconds = 10;
  // For a kept-alive connection that sends nothing, and for a client that reads none of its answer.
  int idleSeconds = 5;
  // Shared evenly by the listener's threads. Beyond them, a new connection takes the place of the one idle longest.
  int connections = 10000;
  // A trusted proxy's own connections count only towards `connections`.
  int connectionsPerAddress = 16;
  // New IDs for one address: this many at once, and then this many a minute.
  int idBurst = 5;
  int idsPerMinute = 3;
};

}  // namespace bw
