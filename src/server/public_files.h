#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace bw {

// Answers every GET that no earlier route takes with a file from the folder, never from outside it, and with an ETag.
// The games list and the newsletter page have plain stand-ins for when the folder lacks them, or there is no folder.
void AddPublicFiles(httplib::Server& server, const std::filesystem::path& folder);

}  // namespace bw
