#pragma once

#include <functional>
#include <map>
#include <string>

namespace bw {

// One request, read whole and within the listener's limits.
struct HttpRequest {
  std::string method;
  // Decoded, without the query.
  std::string path;
  // Names in lower case.
  std::map<std::string, std::string> headers;
  // Of the query and of a form body, in that order, decoded.
  std::multimap<std::string, std::string> fields;
  std::string body;
  // The player's address: the peer's, or the one that a trusted proxy forwarded.
  std::string client;

  std::string Header(const std::string& lowerCaseName) const;
};

struct HttpResponse {
  int status = 200;
  std::map<std::string, std::string> headers;
  std::string body;

  void SetContent(std::string content, const std::string& type);
};

using HttpHandler = std::function<void(const HttpRequest&, HttpResponse&)>;

// "%xx" is a byte; a broken escape stays as it stands, for the field's own check to refuse.
std::string Decoded(const std::string& text, bool isPlusASpace);
// Adds the fields of "name=value&name=value", where "+" is a space and "%xx" a byte.
void ReadForm(const std::string& text, std::multimap<std::string, std::string>& fields);

}  // namespace bw
