#include "server/public_files.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestPath = 512;

const std::map<std::string, std::string> kStandIns{
    {"/CrossPromo/CrossPromoGameDataJson.txt", R"({"crossPromoGameData":[]})"},
    {"/newsletter/index.html",
     "<!DOCTYPE html>\n<html lang=\"en\"><meta charset=\"utf-8\"><title>Brasswick</title>\n"
     "<h1>The Brasswick newsletter</h1>\n<p>All quiet. Just how we like it.</p></html>\n"},
};

const std::map<std::string, std::string> kContentTypes{
    {".html", "text/html; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
};

std::string ContentType(const fs::path& path) {
  const auto found = kContentTypes.find(path.extension());
  return found == kContentTypes.end() ? "application/octet-stream" : found->second;
}

// `root` is canonical. Neither ".." nor a link leads out of it.
std::optional<std::string> ReadInside(const fs::path& root, const std::string& path) {
  if (root.empty() || HasControlCharacter(path)) return std::nullopt;
  std::error_code error;
  const fs::path file = fs::canonical(root / fs::path(path).relative_path(), error);
  if (error || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  return ReadFile(file);
}

void Serve(const fs::path& root, const HttpRequest& request, HttpResponse& response) {
  if (request.path.size() > kLongestPath) {
    response.status = 404;
    return;
  }
  const std::string path = request.path.ends_with('/') ? request.path + "index.html" : request.path;
  std::optional<std::string> content = ReadInside(root, path);
  if (!content && kStandIns.contains(path)) content = kStandIns.at(path);
  if (!content) {
    response.status = 404;
    return;
  }
  const std::string etag = fmt::format("\"{:016x}\"", std::hash<std::string>()(*content));
  response.headers["ETag"] = etag;
  if (request.Header("if-none-match").find(etag) != std::string::npos) {
    response.status = 304;
  } else {
    response.SetContent(std::move(*content), ContentType(path));
  }
}

}  // namespace

HttpHandler PublicFiles(const fs::path& folder) {
  if (!folder.empty() && !fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  const fs::path root = folder.empty() ? folder : fs::canonical(folder);
  return std::bind_front(Serve, root);
}

}  // namespace bw
