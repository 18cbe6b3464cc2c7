#pragma once

#include <fmt/core.h>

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
  // Fills the placeholders of a term's text, such as `{gold}`. A text that asks for one that is not given is reported,
  // and reads as it stands.
  std::string Translate(std::string_view term, fmt::format_args values) const;

 private:
  const Language* language_ = nullptr;
  std::map<std::string, std::string, std::less<>> texts_;
};

inline std::string Translate(std::string_view term) { return Terms::Current().Translate(term); }
// Each language puts the values where its sentence wants them: `Translate("error.done", fmt::arg("hours", 5))`.
template <typename... Values>
std::string Translate(std::string_view term, const Values&... values) {
  return Terms::Current().Translate(term, fmt::make_format_args(values...));
}

// The `term = text` lines of a language's file, in order. `\n` breaks a line, `\s` is a space that is not trimmed away,
// `|` is where a phrase ends (kPhraseEnd), and `#` starts a comment line. Any other line is reported as a problem.
std::vector<std::pair<std::string, std::string>> ParseTerms(std::string_view file);

}  // namespace bw
