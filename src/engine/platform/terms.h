#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/language.h"

namespace bw {

// The texts that the player reads, by term, in the current language. It starts in the device's.
class Terms : public Service<Terms> {
 public:
  Terms();

  // Takes a language's stored name; any other text gives English.
  void SetLanguage(std::string_view name);
  const Language& language() const { return *language_; }

  bool Has(std::string_view term) const { return texts_.contains(term); }
  // A missing term is reported as a problem, and reads as its own name.
  std::string Translate(std::string_view term) const;

 private:
  const Language* language_ = nullptr;
  std::map<std::string, std::string, std::less<>> texts_;
};

inline std::string Translate(std::string_view term) { return Terms::Current().Translate(term); }

// The `term = text` lines of a language's file, in order. `\n` breaks a line, `\s` is a space that is not trimmed away,
// and `#` starts a comment line. Any other line is reported as a problem.
std::vector<std::pair<std::string, std::string>> ParseTerms(std::string_view file);

}  // namespace bw
