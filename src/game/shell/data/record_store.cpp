/*
 * Keeps each record as a text in the preference store, where an empty text counts as no record.
 * Load calls PutAside before it saves what could still be read, so the damaged original outlives
 * the repair.
 */
#include "game/shell/data/record_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/preference_store.h"
#include "game/shell/pref_keys.h"

namespace bw::records {

std::string StoredText(const std::string& key) { return Prefs().GetString(key); }

void StoreText(const std::string& key, const std::string& text) {
  Prefs().SetString(key, text);
  Prefs().Save();
}

void PutAside(const std::string& key, const std::string& error) {
  const std::string aside = pref::Damaged(key);
  Warn(fmt::format(R"(The record "{}" is damaged ({}). Its text is kept as "{}".)", key, error, aside));
  // The copy must come before the key is emptied below.
  Prefs().SetString(aside, StoredText(key));
  StoreText(key, "");
}

std::string CompactTemplate(const std::string& file) {
  std::string text = ReadAsset("data/" + file);
  // Spaces inside quoted texts go too, while tabs and line breaks stay.
  std::erase(text, ' ');
  return text;
}

}  // namespace bw::records
