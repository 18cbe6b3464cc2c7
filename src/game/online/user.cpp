/*
 * Keeps the player's name and ID as preference texts, which the setters write through Store.
 */
#include "game/online/user.h"

#include "engine/core/strings.h"
#include "engine/platform/preference_store.h"
#include "game/shell/pref_keys.h"

namespace bw::user {
namespace {

void Store(const char* key, std::string text) {
  Prefs().SetString(key, std::move(text));
  Prefs().Save();
}

}  // namespace

bool IsKnown() { return !Prefs().GetString(pref::kUsername).empty() || !Prefs().GetString(pref::kUserID).empty(); }

std::optional<int> ID() { return ParseInt(Prefs().GetString(pref::kUserID)); }

void StoreID(int id) { Store(pref::kUserID, std::to_string(id)); }

// The name stays, so IsKnown still holds for a player who has one.
void ForgetID() { Store(pref::kUserID, ""); }

void StoreName(std::string_view typed) {
  std::string name(typed);
  // "Ann-7 b" is kept as "Ann7b"; a name of signs alone becomes empty.
  std::erase_if(name, [](char character) { return !IsLetterOrDigit(character); });
  Store(pref::kUsername, std::move(name));
}

}  // namespace bw::user
