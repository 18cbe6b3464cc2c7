#include "server/routes.h"

namespace bw {

void Routes::Answer(const HttpRequest& request, HttpResponse& response) const {
  const bool isGet = request.method == "GET" || request.method == "HEAD";
  const auto page = pages_.find({isGet ? "GET" : request.method, request.path});
  if (page != pages_.end()) return page->second(request, response);
  if (isGet && otherwise_) return otherwise_(request, response);
  response.status = isGet || request.method == "POST" ? 404 : 405;
}

}  // namespace bw
