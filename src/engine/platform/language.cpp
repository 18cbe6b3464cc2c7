/*
 * Picks one of kLanguages, by its name or from the locale variables of the environment, and falls
 * back to the first entry when nothing matches.
 */
#include "engine/platform/language.h"

#include <algorithm>
#include <cstdlib>

namespace bw {
namespace {

std::string_view DeviceLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// "zh" alone does not say which script the player reads.
bool IsSimplifiedChinese(std::string_view locale) {
  // "zh_CN.UTF-8" leaves "CN.UTF-8". The minimum keeps substr from throwing on a bare "zh".
  const std::string_view variant = locale.substr(std::min(locale.size(), std::string_view("zh_").size()));
  return variant.starts_with("CN") || variant.starts_with("SG") || variant.starts_with("Hans");
}

}  // namespace

const Language& LanguageNamed(std::string_view name) {
  const auto* found = std::ranges::find(kLanguages, name, &Language::name);
  return found == kLanguages.end() ? kLanguages.front() : *found;
}

const Language& DeviceLanguage() {
  const std::string_view locale = DeviceLocale();
  // "de_DE.UTF-8" gives "de". LANGUAGE may hold a list, of which only the first entry counts:
  // "fr:en" gives "fr".
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.:@"));
  if (code == "zh" && !IsSimplifiedChinese(locale)) return kLanguages.front();
  for (const Language& language : kLanguages) {
    if (language.tag.substr(0, 2) == code) return language;
  }
  return kLanguages.front();
}

}  // namespace bw
