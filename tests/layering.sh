#!/usr/bin/env bash
# The engine and the server know nothing of the game, and the game reaches the libraries only through the engine.
cd "$(dirname "$0")/.." || exit 1
if grep -rnE '#include "game/' src/engine src/server ||
  grep -rnE '#include [<"](SDL|AL/|curl/|pango|cairo|sqlite3|httplib)' src/game; then
  echo "These includes cross a layer." >&2
  exit 1
fi
