#pragma once

#include <filesystem>

#include "server/http_exchange.h"

namespace bw {

// Answers a GET with a file from the folder, never from outside it, and with an ETag. The games list and the newsletter
// page have plain stand-ins for when the folder lacks them, or there is no folder.
HttpHandler PublicFiles(const std::filesystem::path& folder);

}  // namespace bw
