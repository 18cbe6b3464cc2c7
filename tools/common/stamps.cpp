/*
 * Keeps, for each output, a hash of its recipe and a note, in a JSON file within the output
 * folder. The constructor loads them, Make compares and renews them, and the destructor saves
 * them. Make and Write also record each name they are asked for, and RemoveStale deletes by that
 * record, so it must come after them.
 */
#include "common/stamps.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace bw::bake {
namespace {

constexpr const char* kStampFile = ".stamps";

// 64-bit FNV-1a.
std::string Hash(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

}  // namespace

// The stamp file counts as wanted from the start, or RemoveStale would delete it.
Stamps::Stamps(Path folder) : folder_(std::move(folder)), wanted_{kStampFile} {
  if (!exists(folder_ / kStampFile)) return;
  try {
    const auto stored = nlohmann::json::parse(ReadFile(folder_ / kStampFile));
    for (const auto& [output, stamp] : stored.items()) stamps_[output] = {stamp.at(0), stamp.at(1)};
  } catch (const nlohmann::json::exception&) {
    stamps_.clear();  // Damaged stamps only cost a full bake.
  }
}

Stamps::~Stamps() {
  try {
    auto stored = nlohmann::json::object();
    for (const auto& [output, stamp] : stamps_) stored[output] = nlohmann::json::array({stamp.hash, stamp.note});
    WriteFile(folder_ / kStampFile, stored.dump());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
}

std::string Stamps::Make(const std::string& output, std::string_view recipe,
                         const std::function<std::string(const Path&)>& make) {
  const Path file = folder_ / output;
  const std::string hash = Hash(recipe);
  {
    const std::lock_guard lock(mutex_);
    wanted_.insert(output);
    const auto known = stamps_.find(output);
    if (known != stamps_.end() && known->second.hash == hash && exists(file)) return known->second.note;
    // The old stamp goes before the work starts, so if `make` throws, no stamp vouches for what it
    // left behind.
    stamps_.erase(output);
    create_directories(file.parent_path());
  }
  // This runs without the lock, so that several outputs can be made at once.
  const std::string note = make(file);
  const std::lock_guard lock(mutex_);
  stamps_[output] = {hash, note};
  ++madeCount_;
  return note;
}

void Stamps::Write(const std::string& output, std::string_view content) {
  const std::lock_guard lock(mutex_);
  wanted_.insert(output);
  WriteFile(folder_ / output, content);
}

void Stamps::RemoveStale() {
  std::erase_if(stamps_, [this](const auto& entry) { return !wanted_.contains(entry.first); });
  for (const Path& file : FilesBelow(folder_)) {
    // Names are compared as text, so an output must be named "a.flac", not "./a.flac", to be kept.
    if (!wanted_.contains(file.lexically_relative(folder_).string())) remove(file);
  }
}

}  // namespace bw::bake
