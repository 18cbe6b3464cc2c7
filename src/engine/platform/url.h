#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bw {

// An absolute http or https address: the only kind that is ever fetched or opened.
struct Url {
  static std::optional<Url> Parse(const std::string& text);
  bool IsLoopback() const;

  std::string host;
  // Without the query and the fragment.
  std::string path;
};

// Names and values, in the order in which they are sent.
using WebFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value", percent-encoded: a query, or the body of a form.
std::string EncodeFields(const WebFields& fields);

}  // namespace bw
