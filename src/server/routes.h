#pragma once

#include <map>
#include <ranges>
#include <set>
#include <string>
#include <utility>

#include "server/http_exchange.h"

namespace bw {

// Which page answers a request, by its method and its path. A HEAD is answered as a GET, without the body.
class Routes {
 public:
  // A GET whose answer reads or writes the lists, and so may wait for the disk.
  void Get(const std::string& path, HttpHandler page) {
    GetAtOnce(path, std::move(page));
    waiting_.insert(path);
  }
  // A GET that is answered from memory.
  void GetAtOnce(const std::string& path, HttpHandler page) { pages_[{"GET", path}] = std::move(page); }
  // Every POST writes.
  void Post(const std::string& path, HttpHandler page) {
    pages_[{"POST", path}] = std::move(page);
    waiting_.insert(path);
  }
  // For a GET of any other path.
  void Otherwise(HttpHandler page) { otherwise_ = std::move(page); }

  void Answer(const HttpRequest& request, HttpResponse& response) const;
  bool Waits(const HttpRequest& request) const { return waiting_.contains(request.path); }

 private:
  std::map<std::pair<std::string, std::string>, HttpHandler> pages_;
  HttpHandler otherwise_;
  std::set<std::string> waiting_;
};

}  // namespace bw
