#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

// A file that an answer sends from its descriptor, which it closes.
struct OpenFile {
  OpenFile(int descriptor, std::size_t size) : descriptor(descriptor), size(size) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  const int descriptor;
  const std::size_t size;
};

struct HttpResponse {
  int status = 200;
  std::map<std::string, std::string> headers;
  std::string body;
  // In place of `body`: a text that many answers share, so that a client slow to read holds no copy of its own.
  std::shared_ptr<const std::string> sharedBody;
  // In place of either: a file, read only as it is sent.
  std::shared_ptr<const OpenFile> file;

  void SetContent(std::string content, const std::string& type);
  void SetContent(std::shared_ptr<const std::string> content, const std::string& type);
  std::size_t BodySize() const;
  // The body when it is a text.
  std::string_view Text() const;
  // The status line and the headers, for a body of BodySize().
  std::string Head(bool isLast) const;
};

using HttpHandler = std::function<void(const HttpRequest&, HttpResponse&)>;
// Answers a request at once, from memory, if it can: false leaves it to a handler that may wait for the disk.
using QuickHandler = std::function<bool(const HttpRequest&, HttpResponse&)>;

// "%xx" is a byte; a broken escape stays as it stands, for the field's own check to refuse.
std::string Decoded(const std::string& text, bool isPlusASpace);
// Adds the fields of "name=value&name=value", where "+" is a space and "%xx" a byte.
void ReadForm(const std::string& text, std::multimap<std::string, std::string>& fields);

}  // namespace bw
