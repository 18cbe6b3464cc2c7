#include "server/score_server.h"

#include "server/http_listener.h"
#include "server/public_files.h"
#include "server/score_book.h"
#include "server/score_routes.h"

namespace bw {

struct ScoreServer::Parts {
  ScoreBook book;
  // Last, so that it stops before the book closes.
  HttpListener listener;
};

ScoreServer::ScoreServer(const ScoreServerOptions& options) : parts_(new Parts{ScoreBook(options.database)}) {
  AddScoreRoutes(parts_->listener.routes(), parts_->book, options.clock);
  AddPublicFiles(parts_->listener.routes(), options.publicFolder);
  address_ = parts_->listener.Listen(options.host, options.port);
}

ScoreServer::~ScoreServer() = default;

void ScoreServer::OpenDatabase() { parts_->book.Open(); }

}  // namespace bw
