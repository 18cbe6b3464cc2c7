#pragma once

#include <map>
#include <ranges>
#include <set>
#include <string>
#include <utility>

#include "server/http_exchange.h"

namespace bw {

// Which page answers a request, by its method and its path. A HEAD is answered as a GET, without the body. A request
// that no page of its method serves is told the methods that its path is served with.
class Routes {
 public:
  // A GET that is answered from memory.
  void GetAtOnce(const std::string& path, HttpHandler page) { pages_[{"GET", path}] = std::move(page); }
  // A GET whose answer reads the lists, and so may wait for the disk, unless `fromMemory` can answer it.
  void Get(const std::string& path, HttpHandler page, QuickHandler fromMemory = {}) {
    GetAtOnce(path, std::move(page));
    waiting_.insert(path);
    if (fromMemory) fromMemory_[path] = std::move(fromMemory);
  }
  // A GET whose answer writes. It answers no HEAD, which would write all the same and learn nothing of what was
  // written.
  void GetWriting(const std::string& path, HttpHandler page) {
    Get(path, std::move(page));
    writing_.insert(path);
  }
  // Every POST writes.
  void Post(const std::string& path, HttpHandler page) {
    pages_[{"POST", path}] = std::move(page);
    waiting_.insert(path);
    writing_.insert(path);
  }
  // For a GET or a HEAD of any other path.
  void Otherwise(HttpHandler page) { otherwise_ = std::move(page); }

  void Answer(const HttpRequest& request, HttpResponse& response) const;
  // Answers what needs no disk, refusals and files among them, and answers false for the rest.
  bool AnswerAtOnce(const HttpRequest& request, HttpResponse& response) const;

 private:
  // The page that takes the request's method at its path, if any.
  const HttpHandler* PageOf(const HttpRequest& request) const;

  std::map<std::pair<std::string, std::string>, HttpHandler> pages_;
  HttpHandler otherwise_;
  std::set<std::string> waiting_;
  std::set<std::string> writing_;
  std::map<std::string, QuickHandler> fromMemory_;
};

}  // namespace bw
