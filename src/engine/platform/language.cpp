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

bool IsTraditionalChinese(std::string_view locale) {
  return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
}

}  // namespace

const Language& LanguageNamed(std::string_view name) {
  const auto* found = std::ranges::find(kLanguages, name, &Language::name);
  return found == kLanguages.end() ? kLanguages.front() : *found;
}

const Language& DeviceLanguage() {
  const std::string_view locale = DeviceLocale();
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.:@"));
  for (const Language& language : kLanguages) {
    if (language.tag.substr(0, 2) == code && !IsTraditionalChinese(locale)) return language;
  }
  return kLanguages.front();
}

}  // namespace bw
