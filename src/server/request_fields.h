#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/date_time.h"

namespace bw {

struct HttpRequest;

// Its text is the reason that the client is given.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of a query or a form. One that is missing, doubled, malformed or out of range throws BadRequest.
class RequestFields {
 public:
  explicit RequestFields(const HttpRequest& request) : request_(request) {}

  std::string Text(const std::string& name) const;
  int Number(const std::string& name, int least, int most) const;
  // "True" or "False".
  bool Flag(const std::string& name) const;
  // From "year", "month" and "day".
  DateTime Day() const;
  // From "date".
  DateTime Date() const;
  // Short, and nothing but printable UTF-8: no control or format character.
  std::string UserName() const;
  // Up to three IDs joined by "/".
  std::string EquipmentCards() const;

 private:
  const HttpRequest& request_;
};

}  // namespace bw
