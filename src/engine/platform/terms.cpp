/*
 * Loads a language's texts into a map and looks terms up in it. SetLanguage replaces the whole map
 * from the asset that ParseTerms has split into pairs, and both forms of Translate read from it,
 * the second also filling in values.
 */
#include "engine/platform/terms.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/assets.h"

namespace bw {
namespace {

std::string Unescape(std::string_view text) {
  return Replace(Replace(Replace(text, "\\n", "\n"), "\\s", " "), "|", kPhraseEnd);
}

}  // namespace

Terms::Terms() { SetLanguage(DeviceLanguage().name); }

void Terms::SetLanguage(std::string_view name) {
  const Language& language = LanguageNamed(name);
  // language_ starts as null, so the constructor's call does load; choosing the current language
  // again keeps the texts.
  if (std::exchange(language_, &language) == &language) return;
  const auto terms = ParseTerms(ReadAsset(fmt::format("text/{}.txt", language.name)));
  texts_ = {terms.begin(), terms.end()};
}

std::string Terms::Translate(std::string_view term) const {
  if (const auto found = texts_.find(term); found != texts_.end()) return found->second;
  ReportProblem(fmt::format("missing term: {} in {}", term, language_->name));
  return std::string(term);
}

std::string Terms::Translate(std::string_view term, fmt::format_args values) const {
  std::string text = Translate(term);
  try {
    return fmt::vformat(text, values);
  } catch (const fmt::format_error& error) {
    ReportProblem(fmt::format("term {} in {} cannot be filled: {}", term, language_->name, error.what()));
    return text;
  }
}

std::vector<std::pair<std::string, std::string>> ParseTerms(std::string_view file) {
  std::vector<std::pair<std::string, std::string>> terms;
  for (const std::string& whole : Split(file, '\n')) {
    const std::string_view line = Trim(whole);
    if (line.empty() || line.starts_with('#')) continue;
    // The first equals sign splits the line, so `a = b = c` is the term `a` with the text `b = c`.
    if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
      // Trimming comes before unescaping, so a space written as `\s` at either end survives.
      terms.emplace_back(Trim(line.substr(0, equals)), Unescape(Trim(line.substr(equals + 1))));
    } else {
      ReportProblem(fmt::format("not a term: {}", line));
    }
  }
  return terms;
}

}  // namespace bw
