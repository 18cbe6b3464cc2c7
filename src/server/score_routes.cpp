#include "server/score_routes.h"

#include <fmt/format.h>
#include <httplib.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/request_fields.h"
#include "server/score_book.h"

namespace bw {
namespace {

constexpr int kHighestScore = 9999;
// One contract thief pays for every guard that he passes, and may leave in debt.
constexpr int kLowestContractScore = -9999;
constexpr int kContractThieves = 10;

int IssuedID(ScoreBook& book, const RequestFields& fields, const std::string& name) {
  const int id = fields.Number(name, 0, std::numeric_limits<int>::max());
  if (!book.HasIssued(id)) throw BadRequest(name + " was not issued by this server");
  return id;
}

int Thief(const RequestFields& fields) { return fields.Number("thiefid", 1, kContractThieves); }

ScoreRow UploadedRun(ScoreBook& book, const RequestFields& fields, int lowestScore) {
  return {IssuedID(book, fields, "userid"), fields.UserName(), fields.Number("score", lowestScore, kHighestScore),
          fields.Number("chest", 0, kHighestScore)};
}

// The rows are written straight out: building a JSON tree of a long list would take most of the reply's time.
std::string JsonText(const std::string& text) { return nlohmann::json(text).dump(); }

std::string DailyRow(const ScoreRow& row) {
  return fmt::format(R"({{"userID":"{}","username":{},"dailyScore":"{}","dailyChest":"{}","rank":"{}","replayID":""}})",
                     row.user, JsonText(row.name), row.score, row.chest, row.rank);
}

std::string ContractRow(const ScoreRow& row) {
  return fmt::format(R"({{"userid":{},"username":{},"score":{},"chest":{},"rank":{},"replay":"","equipmentCards":{}}})",
                     row.user, JsonText(row.name), row.score, row.chest, row.rank, JsonText(row.equipment));
}

std::string JsonArray(const std::vector<ScoreRow>& rows, std::string (*write)(const ScoreRow&)) {
  std::string text;
  for (const ScoreRow& row : rows) text.append(text.empty() ? "" : ",").append(write(row));
  return '[' + text + ']';
}

std::string DailyTable(const std::vector<ScoreRow>& rows) {
  return fmt::format(R"({{"dailyHighscores":{}}})", JsonArray(rows, DailyRow));
}

std::string NewID(ScoreBook& book, const RequestFields&) { return std::to_string(book.IssueID()); }

std::string DailyList(ScoreBook& book, const RequestFields& fields) { return DailyTable(book.Top({fields.Day()})); }

std::string OwnDailyScore(ScoreBook& book, const RequestFields& fields) {
  const ScoreList list{fields.Day()};
  // A player who has no ID yet asks all the same.
  const auto row = fields.Text("id").empty() ? std::nullopt : book.RowOf(list, IssuedID(book, fields, "id"));
  return row ? DailyTable({*row}) : "empty";
}

std::string UploadDaily(ScoreBook& book, const RequestFields& fields) {
  const ScoreRow run = UploadedRun(book, fields, 0);
  book.Enter({fields.Date()}, run);
  return "ok";
}

std::string ContractList(ScoreBook& book, const RequestFields& fields) {
  // A player finds their own rank only by finding their row. This many are still sent, and read, within a frame.
  constexpr int kMostRows = 1000;
  const ScoreList list{fields.Day(), Thief(fields)};
  return fmt::format(R"({{"contractData":{{"players":{},"contractHighscores":{}}}}})", book.CountPlayers(list),
                     JsonArray(book.Top(list, kMostRows), ContractRow));
}

std::string UploadContract(ScoreBook& book, const RequestFields& fields) {
  ScoreRow run = UploadedRun(book, fields, kLowestContractScore);
  run.equipment = fields.EquipmentCards();
  // Checked but not believed: the client sees only the top of the list, and the book knows whether it has a row.
  fields.Flag("updateScore");
  book.Enter({fields.Date(), Thief(fields)}, run);
  return "ok";
}

using Page = std::function<std::string(ScoreBook&, const RequestFields&)>;

httplib::Server::Handler Serve(ScoreBook& book, Page page) {
  return [&book, page = std::move(page)](const httplib::Request& request, httplib::Response& response) {
    std::string body;
    try {
      body = page(book, RequestFields(request));
    } catch (const BadRequest& bad) {
      response.status = 400;
      body = bad.what();
    } catch (const std::exception& failure) {
      Warn(std::string("the score lists failed: ") + failure.what());
      response.status = 500;
      body = "the score lists are not available";
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(body, "text/plain; charset=utf-8");
  };
}

}  // namespace

void AddScoreRoutes(httplib::Server& server, ScoreBook& book, TimeSource clock) {
  server.Get(R"(/time\.php)", Serve(book, [clock](auto&, auto&) { return clock().ToServerTime(); }));
  server.Get(R"(/id/getID\.php)", Serve(book, NewID));
  server.Get(R"(/Brasswick/Daily/getDailyScoresWithReplay\.php)", Serve(book, DailyList));
  server.Get(R"(/Brasswick/Daily/getUserScore\.php)", Serve(book, OwnDailyScore));
  server.Post(R"(/Brasswick/Daily/uploadDailyScoreWithReplay\.php)", Serve(book, UploadDaily));
  server.Get(R"(/Brasswick/contracts/getHighscores\.php)", Serve(book, ContractList));
  server.Post(R"(/Brasswick/contracts/uploadContractScoreWithReplay\.php)", Serve(book, UploadContract));
}

}  // namespace bw
