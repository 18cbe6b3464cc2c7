#include "server/public_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/strings.h"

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

std::string ETagOf(std::string_view identity) {
  return fmt::format("\"{:016x}\"", std::hash<std::string_view>()(identity));
}

// `root` is canonical. Neither ".." nor a link leads out of it.
std::optional<fs::path> Inside(const fs::path& root, const std::string& path) {
  if (root.empty() || HasControlCharacter(path)) return std::nullopt;
  std::error_code error;
  fs::path file = fs::canonical(root / fs::path(path).relative_path(), error);
  if (error || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  return file;
}

// Sent from its descriptor, so that however many clients are slow to read it, none holds a copy. A file that changes
// changes its time, and a file that is replaced its number, so those tell its version without a read. Opened without
// waiting, so that a pipe or a device, which is refused, holds up no one.
std::optional<std::string> OpenInside(const fs::path& root, const std::string& path, HttpResponse& response) {
  const std::optional<fs::path> file = Inside(root, path);
  const int descriptor = file ? open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY) : -1;
  if (descriptor < 0 && errno == EMFILE) {
    response.status = 503;
    return std::nullopt;
  }
  struct stat status{};
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (descriptor >= 0) close(descriptor);
    return std::nullopt;
  }
  response.file = std::make_shared<const OpenFile>(descriptor, static_cast<std::size_t>(status.st_size));
  return ETagOf(fmt::format("{} {} {} {}.{}", status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                            status.st_mtim.tv_nsec));
}

void Serve(const fs::path& root, const HttpRequest& request, HttpResponse& response) {
  response.status = 404;
  if (request.path.size() > kLongestPath) return;
  const std::string path = request.path.ends_with('/') ? request.path + "index.html" : request.path;
  std::optional<std::string> etag = OpenInside(root, path, response);
  if (response.status == 503) return;
  if (!etag && kStandIns.contains(path)) {
    response.body = kStandIns.at(path);
    etag = ETagOf(response.body);
  }
  if (!etag) return;
  response.status = 200;
  response.headers["ETag"] = *etag;
  response.headers["Content-Type"] = ContentType(path);
  if (request.Header("if-none-match").find(*etag) != std::string::npos) {
    response.status = 304;
    response.body.clear();
    response.file.reset();
  }
}

}  // namespace

HttpHandler PublicFiles(const fs::path& folder) {
  if (!folder.empty() && !fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
  const fs::path root = folder.empty() ? folder : fs::canonical(folder);
  return std::bind_front(Serve, root);
}

}  // namespace bw
