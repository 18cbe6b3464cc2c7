#pragma once

#include <string>
#include <vector>

// Sound samples of everything that the game reads, as lines of "name=text". In a text, kServer stands for the score
// server's address.
namespace bw::soak::documents {

inline constexpr char kCloud[] = "cloud";
inline constexpr char kServer[] = "@server@";

// The preferences of a player who has done everything once, and is in the middle of a heist; named by their keys.
// A value that is a text begins with an apostrophe.
std::vector<std::string> Records(unsigned seed);
// The server's pages, named by their paths, and a cloud record that is ahead of any player's.
std::vector<std::string> Replies(unsigned seed);

}  // namespace bw::soak::documents
