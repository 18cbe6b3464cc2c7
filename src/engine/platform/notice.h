#pragma once

#include <string>

namespace bw {

// Something that the player must be told in a dialog: two terms, and a detail that is shown as it is.
struct Notice {
  std::string titleTerm;
  std::string messageTerm;
  std::string detail;
};

}  // namespace bw
