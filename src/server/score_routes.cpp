#include "server/score_routes.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "server/id_budget.h"
#include "server/list_copies.h"
#include "server/request_fields.h"
#include "server/score_book.h"

namespace bw {
namespace {

constexpr int kHighestScore = 9999;
// One contract thief pays for every guard that he passes, and may leave in debt.
constexpr int kLowestContractScore = -9999;
constexpr int kContractThieves = 10;
// The daily heist is dated by this server's day when it starts, and may end after midnight. A contract is dated by the
// player's own day when it is unlocked, in any time zone from 12 hours behind UTC to 14 ahead, and runs for 24 hours.
constexpr int kDailyDaysAway = 1;
constexpr int kContractDaysAway = 2;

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

using Text = ListCopies::Text;

Text Plain(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

Text DailyList(ScoreBook& book, ListCopies& copies, const RequestFields& fields) {
  const ScoreList list{fields.Day()};
  return copies.Of(list.Key(), [&] { return DailyTable(book.Top(list)); });
}

Text DailyCopy(ListCopies& copies, const RequestFields& fields) { return copies.Find(ScoreList{fields.Day()}.Key()); }

Text OwnDailyScore(ScoreBook& book, const RequestFields& fields) {
  const ScoreList list{fields.Day()};
  // A player who has no ID yet asks all the same.
  const auto row = fields.Text("id").empty() ? std::nullopt : book.RowOf(list, IssuedID(book, fields, "id"));
  return Plain(row ? DailyTable({*row}) : "empty");
}

// Lists of any day can be read, but runs are taken only for days near the server's own.
DateTime UploadDay(const RequestFields& fields, DateTime today, int mostDaysAway) {
  const DateTime day = fields.Date();
  const auto away = std::chrono::abs(day - today.date());
  if (away > std::chrono::days(mostDaysAway)) {
    throw BadRequest(fmt::format("date must be within {} of the server's day, {}",
                                 mostDaysAway == 1 ? "a day" : fmt::format("{} days", mostDaysAway),
                                 today.ToServerDate()));
  }
  return day;
}

Text Enter(ScoreBook& book, ListCopies& copies, ScoreList list, const ScoreRow& run) {
  book.Enter(list, run);
  copies.Renew(list.Key());
  return Plain("ok");
}

Text UploadDaily(ScoreBook& book, ListCopies& copies, const RequestFields& fields, DateTime today) {
  const ScoreRow run = UploadedRun(book, fields, 0);
  return Enter(book, copies, {UploadDay(fields, today, kDailyDaysAway)}, run);
}

Text ContractCopy(ListCopies& copies, const RequestFields& fields) {
  return copies.Find(ScoreList{fields.Day(), Thief(fields)}.Key());
}

Text ContractList(ScoreBook& book, ListCopies& copies, const RequestFields& fields) {
  // A player finds their own rank only by finding their row. This many are still sent, and read, within a frame.
  constexpr int kMostRows = 1000;
  const ScoreList list{fields.Day(), Thief(fields)};
  return copies.Of(list.Key(), [&] {
    return fmt::format(R"({{"contractData":{{"players":{},"contractHighscores":{}}}}})", book.CountPlayers(list),
                       JsonArray(book.Top(list, kMostRows), ContractRow));
  });
}

Text UploadContract(ScoreBook& book, ListCopies& copies, const RequestFields& fields, DateTime today) {
  ScoreRow run = UploadedRun(book, fields, kLowestContractScore);
  run.equipment = fields.EquipmentCards();
  // Checked but not believed: the client sees only the top of the list, and the book knows whether it has a row.
  fields.Flag("updateScore");
  return Enter(book, copies, {UploadDay(fields, today, kContractDaysAway), Thief(fields)}, run);
}

template <class Content>
void AnswerText(HttpResponse& response, int status, Content text) {
  response.status = status;
  response.headers["Cache-Control"] = "no-store";
  response.SetContent(std::move(text), "text/plain; charset=utf-8");
}

using Page = std::function<Text(const RequestFields&)>;

HttpHandler Serve(Page page) {
  return [page = std::move(page)](const HttpRequest& request, HttpResponse& response) {
    try {
      AnswerText(response, 200, page(RequestFields(request)));
    } catch (const BadRequest& bad) {
      AnswerText(response, 400, bad.what());
    } catch (const std::exception& failure) {
      Warn(std::string("the score lists failed: ") + failure.what());
      AnswerText(response, 500, std::string("the score lists are not available"));
    }
  };
}

// Answers from a list's copy when there is one, and leaves the request otherwise.
QuickHandler ServeFromMemory(Page page) {
  return [page = std::move(page)](const HttpRequest& request, HttpResponse& response) {
    try {
      Text text = page(RequestFields(request));
      if (!text) return false;
      AnswerText(response, 200, std::move(text));
    } catch (const BadRequest& bad) {
      AnswerText(response, 400, bad.what());
    }
    return true;
  };
}

HttpHandler NewIDs(ScoreBook& book, std::shared_ptr<IDBudget> budget) {
  const HttpHandler issue = Serve([&book](auto&) { return Plain(std::to_string(book.IssueID())); });
  return [issue, budget](const HttpRequest& request, HttpResponse& response) {
    if (const int wait = budget->Take(request.client); wait > 0) {
      response.headers["Retry-After"] = std::to_string(wait);
      return AnswerText(response, 429, fmt::format("too many new IDs from one address; try again in {} s", wait));
    }
    issue(request, response);
  };
}

}  // namespace

void AddScoreRoutes(Routes& routes, ScoreBook& book, const ServerLimits& limits, TimeSource clock) {
  const auto today = [clock](auto page) { return [page, clock](auto& fields) { return page(fields, clock()); }; };
  const auto bound = [&book](auto page) { return std::bind_front(page, std::ref(book)); };
  const auto copies = std::make_shared<ListCopies>();
  const auto listed = [&book, copies](auto page) {
    return [page, &book, copies](auto&&... arguments) { return page(book, *copies, arguments...); };
  };
  const auto copied = [copies](auto page) {
    return [page, copies](const RequestFields& fields) { return page(*copies, fields); };
  };
  routes.GetAtOnce("/time.php", Serve([clock](auto&) { return Plain(clock().ToServerTime()); }));
  routes.GetWriting("/id/getID.php",
                    NewIDs(book, std::make_shared<IDBudget>(limits.idBurst, limits.idsPerMinute, clock)));
  routes.Get("/Brasswick/Daily/getDailyScoresWithReplay.php", Serve(listed(DailyList)),
             ServeFromMemory(copied(DailyCopy)));
  routes.Get("/Brasswick/Daily/getUserScore.php", Serve(bound(OwnDailyScore)));
  routes.Post("/Brasswick/Daily/uploadDailyScoreWithReplay.php", Serve(today(listed(UploadDaily))));
  routes.Get("/Brasswick/contracts/getHighscores.php", Serve(listed(ContractList)),
             ServeFromMemory(copied(ContractCopy)));
  routes.Post("/Brasswick/contracts/uploadContractScoreWithReplay.php", Serve(today(listed(UploadContract))));
}

}  // namespace bw
