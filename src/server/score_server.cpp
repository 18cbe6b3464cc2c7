/*
 * Joins the score database, the request routes and the network listener into one running server.
 * The constructor fills the routes before it starts the listener, whose callbacks then answer
 * every request through them.
 */
#include "server/score_server.h"

#include "server/http_listener.h"
#include "server/public_files.h"
#include "server/routes.h"
#include "server/score_book.h"
#include "server/score_routes.h"

namespace bw {

struct ScoreServer::Parts {
  ScoreBook book;
  Routes routes;
  // Last, so that it stops before the book closes.
  std::optional<HttpListener> listener;
};

ScoreServer::ScoreServer(const ScoreServerOptions& options) : parts_(new Parts{ScoreBook(options.database)}) {
  AddScoreRoutes(parts_->routes, parts_->book, options.limits, options.clock);
  parts_->routes.Otherwise(PublicFiles(options.publicFolder));
  // The callbacks keep a bare pointer to the routes. It stays good because Parts sits on the heap
  // and destroys the listener first.
  const auto answer = [routes = &parts_->routes](const HttpRequest& request, HttpResponse& response) {
    routes->Answer(request, response);
  };
  const auto atOnce = [routes = &parts_->routes](const HttpRequest& request, HttpResponse& response) {
    return routes->AnswerAtOnce(request, response);
  };
  address_ = parts_->listener.emplace(options.limits, options.proxy, answer, atOnce).Listen(options.host, options.port);
}

ScoreServer::~ScoreServer() = default;

void ScoreServer::OpenDatabase() { parts_->book.Open(); }

}  // namespace bw
