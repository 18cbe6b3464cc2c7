// Raw requests, to a real score server on loopback.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "fixtures/temp_folder.h"
#include "server/score_server.h"
#include "soak/fuzz/fuzzer.h"

namespace bw::soak {
namespace {

// Stands for the body's length, which would otherwise be wrong after most changes.
constexpr char kLength[] = "@length@";
// Ends the last header and adds the empty line, so the headers given to Get and Post carry no line
// break at their end.
constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string Get(std::string_view target, std::string_view header = "Accept: */*") {
  return fmt::format("GET {} HTTP/1.1\r\nHost: fuzz\r\n{}{}", target, header, kEndOfHead);
}

// The length stays a placeholder in the sample, and Exchange fills it in after the changes.
std::string Post(std::string_view path, std::string_view form) {
  return fmt::format(
      "POST {} HTTP/1.1\r\nHost: fuzz\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}{}{}",
      path, kLength, kEndOfHead, form);
}

std::vector<std::string> Samples(const std::string& id) {
  const std::string day = "?year=2026&month=12&day=17";
  // The escapes put a space and a two-byte UTF-8 letter into the name. The replay comes last and
  // is empty, so that more fields can be appended.
  const std::string run = "userid=" + id + "&username=Magpie%20%D0%81&score=120&chest=8&date=2026-12-17&replay=";
  return {Get("/time.php"),
          Get("/id/getID.php"),
          Get("/newsletter/", "Range: bytes=2-40"),
          Get("/CrossPromo/CrossPromoGameDataJson.txt", "If-None-Match: \"1\""),
          Get("/Brasswick/Daily/getDailyScoresWithReplay.php" + day),
          Get("/Brasswick/Daily/getUserScore.php" + day + "&id=" + id),
          Get("/Brasswick/contracts/getHighscores.php" + day + "&thiefid=3"),
          Post("/Brasswick/Daily/uploadDailyScoreWithReplay.php", run),
          Post("/Brasswick/contracts/uploadContractScoreWithReplay.php",
               run + "&thiefid=3&updateScore=True&equipmentCards=0%2F4%2F7")};
}

// Serves requests and replies alike. Without the end of a head there is no body, and the result is
// empty.
std::string BodyOf(const std::string& message) {
  const std::size_t end = message.find(kEndOfHead);
  return end == std::string::npos ? "" : message.substr(end + kEndOfHead.size());
}

// The server keeps the connection open after its answer, so the answer's own length tells when it is whole.
bool IsWhole(const std::string& reply) {
  const std::size_t end = reply.find(kEndOfHead);
  if (end == std::string::npos) return false;
  std::string head = reply.substr(0, end);
  // The case of header names is free, so the head is compared in lower case.
  std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
  // The leading line break ties the match to the start of a header, so that x-content-length is
  // not taken for it.
  const std::size_t length = head.find("\r\ncontent-length: ");
  if (length == std::string::npos) return false;
  // 18 is the length of the text searched for, line break included. If the head ends at 60 and
  // announces 5 bytes, the reply is whole at 60 + 4 + 5 = 69.
  const std::size_t body = ParseInt(Split(head.substr(length + 18), '\r').front()).value_or(0);
  return reply.size() >= end + kEndOfHead.size() + body;
}

// A patience of -1 lets poll wait without limit, which suits complete requests. Fuzzing passes 5
// milliseconds, after which the sending side is closed while the reply can still be read.
std::string Exchange(const ScoreServer& server, const std::string& input, int patienceMilliseconds = -1) {
  // Counted after the changes: the body a=1&b=22 gives a length of 8.
  const std::string request = Replace(input, kLength, std::to_string(BodyOf(input).size()));
  const int port = std::stoi(Split(server.address(), ':').back());
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("the server has stopped listening");
  }
  // If the server has already hung up, the flag turns the signal that would end this process into
  // a mere error.
  send(line, request.data(), request.size(), MSG_NOSIGNAL);
  // The server would wait seconds for the rest of a request that is cut short.
  if (pollfd watched{line, POLLIN}; poll(&watched, 1, patienceMilliseconds) == 0) shutdown(line, SHUT_WR);
  std::string reply;
  std::array<char, 4096> piece;
  // Also ends when the server closes the connection or reading fails, so the reply may be partial
  // or empty.
  for (ssize_t size = 0; !IsWhole(reply) && (size = read(line, piece.data(), piece.size())) > 0;) {
    reply.append(piece.data(), size);
  }
  close(line);
  return reply;
}

}  // namespace

Tally FuzzServer(const Batch& batch) {
  const TempFolder folder;
  // On the day of the samples' uploads.
  const ScoreServer server({.database = folder.path() / "scores.db", .publicFolder = folder.path(), .clock = [] {
                              return DateTime(2026, 12, 17, 12);
                            }});
  // The server itself issues the id that the samples then use.
  const std::vector<std::string> samples = Samples(BodyOf(Exchange(server, Get("/id/getID.php"))));
  // A sample that is refused would start the fuzzing at an error page, so each must first earn a
  // 2xx status.
  for (const std::string& sample : samples) {
    const std::string reply = Exchange(server, sample);
    if (!reply.starts_with("HTTP/1.1 2"))
      throw std::runtime_error(fmt::format("{} is a poor sample: {}", sample, reply));
  }
  // One server takes all the inputs, so what earlier ones stored is still there. A refusal or an
  // empty reply passes; a 500 or a failed connection does not.
  const auto run = [&server](const std::string& input) {
    const std::string reply = Exchange(server, input, 5);
    // A 505 for a made-up version is an answer; a 500 is a failure.
    if (reply.starts_with("HTTP/1.1 500")) throw std::runtime_error("the server failed: " + reply);
  };
  // MutateJson is of use here too, since it finds numbers and flags in any text: day=17 may become
  // day=-1, and updateScore=True becomes updateScore=false.
  const auto mutate = [](std::string& input, std::mt19937& dice) {
    (dice() % 4 ? MutateBytes : MutateJson)(input, dice);
  };
  Fuzz({samples, run, mutate}, batch);
}

}  // namespace bw::soak
