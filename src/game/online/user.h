#pragma once

#include <optional>
#include <string_view>

// Who the player is on the score server's lists. Every change is saved at once.
namespace bw::user {

// Whether a name or an ID is stored.
bool IsKnown();
// Nothing while none is stored; it then matches no row.
std::optional<int> ID();
void StoreID(int id);
void ForgetID();
// Keeps only the ASCII letters and digits of what was typed.
void StoreName(std::string_view typed);

}  // namespace bw::user
