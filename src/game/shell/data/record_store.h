#pragma once

#include "game/shell/data/record.h"

// Keeps records in the preference store, each as one JSON text under its key.
namespace bw::records {

std::string StoredText(const std::string& key);
// Flushes the preference store.
void StoreText(const std::string& key, const std::string& text);
// Moves a damaged text from its key to pref::Damaged(key), and says so on standard error.
void PutAside(const std::string& key, const std::string& error);
// A file of assets/data without its spaces, as templates are stored.
std::string CompactTemplate(const std::string& file);

template <class Record>
void Save(const std::string& key, const Record& record) {
  StoreText(key, ToJson(record));
}

// Nothing when the key is missing or empty, or its text cannot be read. A text with any damage is put aside.
template <class Record>
std::optional<Record> Load(const std::string& key) {
  const std::string text = StoredText(key);
  if (text.empty()) return std::nullopt;
  std::string error;
  std::optional<Record> record = FromJson<Record>(text, &error);
  if (error.empty()) return record;
  PutAside(key, error);
  if (record) Save(key, *record);
  return record;
}

// Stores the template as it stands and answers its record.
template <class Record>
Record Reset(const std::string& key, const std::string& templateText) {
  StoreText(key, templateText);
  return FromJson<Record>(templateText).value();
}

// The stored record, or else a fresh one from the template.
template <class Record>
Record Load(const std::string& key, const std::string& templateText) {
  if (std::optional<Record> stored = Load<Record>(key)) return *std::move(stored);
  return Reset<Record>(key, templateText);
}

}  // namespace bw::records
