/*
 * Finds a request's page by method and path, and where there is none, falls back on `otherwise_`
 * or a refusal. When AnswerAtOnce returns false, the request is still to be answered, by Answer,
 * which may wait for the disk.
 */
#include "server/routes.h"

namespace bw {
namespace {

// A HEAD for a writing path keeps its own method, under which no page is stored, so it ends as a
// 405.
bool IsRead(const HttpRequest& request, const std::set<std::string>& writing) {
  return request.method == "GET" || (request.method == "HEAD" && !writing.contains(request.path));
}

}  // namespace

const HttpHandler* Routes::PageOf(const HttpRequest& request) const {
  const auto page = pages_.find({IsRead(request, writing_) ? "GET" : request.method, request.path});
  return page == pages_.end() ? nullptr : &page->second;
}

void Routes::Answer(const HttpRequest& request, HttpResponse& response) const {
  if (const HttpHandler* page = PageOf(request)) return (*page)(request, response);
  // The methods that the path is served with.
  std::string allowed;
  for (const auto& [method, path] : pages_ | std::views::keys) {
    if (path == request.path)
      allowed.append(allowed.empty() ? "" : ", ")
          .append(method == "GET" && !writing_.contains(path) ? "GET, HEAD" : method);
  }
  // A path that no page serves may be a file.
  if (allowed.empty() && otherwise_) {
    if (IsRead(request, writing_)) return otherwise_(request, response);
    allowed = "GET, HEAD";
  }
  response.status = allowed.empty() ? 404 : 405;
  if (!allowed.empty()) response.headers["Allow"] = allowed;
}

bool Routes::AnswerAtOnce(const HttpRequest& request, HttpResponse& response) const {
  // With no page, Answer has only `otherwise_` or a refusal left, so it can run here.
  if (PageOf(request) == nullptr || !waiting_.contains(request.path)) {
    Answer(request, response);
    return true;
  }
  const auto memory = fromMemory_.find(request.path);
  return memory != fromMemory_.end() && memory->second(request, response);
}

}  // namespace bw
