// The score server's pages behind two HTTP layers, side by side in one run: each in a process of its own on one core,
// with the same clients on the others.
#include <fmt/format.h>
#include <httplib.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/core/strings.h"
#include "fixtures/httplib_listener.h"
#include "fixtures/raw_connection.h"
#include "fixtures/temp_folder.h"
#include "measures.h"
#include "process.h"
#include "server/public_files.h"
#include "server/routes.h"
#include "server/score_book.h"
#include "server/score_routes.h"
#include "server/score_server.h"

namespace bw::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kMeasuring = 3s;
constexpr int kClients = 4;
constexpr int kSlowClients = 200;
constexpr std::size_t kFloodBytes = 50 << 20;
// Both layers get this as their clock, so that the lists filled for 17 December, and the uploads
// dated so, belong to the current day.
const DateTime kToday(2026, 12, 17, 12);

// Tells the bench where a layer listens, and serves until the bench ends it. A layer that cannot tell it ends at once.
[[noreturn]] void Announce(int announce, const std::string& address) {
  // The newline tells the parent that the address is complete.
  const std::string line = address + "\n";
  if (write(announce, line.data(), line.size()) != std::ssize(line)) _exit(1);
  // Never returning keeps the caller's locals alive, and with them the server that its threads run
  // on.
  for (;;) pause();
}

// The pages as before, behind the library that served them then, set up as it was.
void ServeWithHttplib(const std::filesystem::path& database, int announce) {
  // The routes use the book and the handler refers to the routes, so all of them must last while
  // the listener serves. They do, because Announce does not return.
  ScoreBook book(database);
  Routes routes;
  AddScoreRoutes(routes, book, {}, [] { return kToday; });
  routes.Otherwise(PublicFiles({}));
  HttplibListener listener;
  const auto answer = [&routes](const httplib::Request& request, httplib::Response& response) {
    HttpRequest asked{request.method, request.path,       {}, {request.params.begin(), request.params.end()},
                      request.body,   request.remote_addr};
    for (const auto& [name, value] : request.headers) {
      // Header names arrive in whatever case the client used; they are stored in lower case, and
      // of two that differ just in case the later one wins. The unsigned char matters, since
      // tolower is undefined for negative values.
      std::string lower = name;
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
      asked.headers[lower] = value;
    }
    HttpResponse answered;
    routes.Answer(asked, answered);
    response.status = answered.status;
    for (const auto& [name, value] : answered.headers) response.set_header(name, value);
    response.body = answered.Text();
  };
  listener.routes().Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // Port 0 lets the system pick a free one, which is why the address has to be announced.
  Announce(announce, listener.Listen("127.0.0.1", 0));
}

void ServeWithEventLoops(const std::filesystem::path& database, int announce) {
  const ScoreServer server({.database = database, .clock = [] { return kToday; }});
  Announce(announce, server.address());
}

// A layer in a child process, on the last core alone.
class LayerProcess {
 public:
  // The child reports its address through a pipe, and the constructor returns once it has been
  // read, so a finished object has a layer that listens. A failed pipe and a failed fork end in
  // the same exception.
  LayerProcess(void (*serve)(const std::filesystem::path&, int), const std::filesystem::path& database) {
    int ends[2];
    id_ = pipe(ends) == 0 ? fork() : -1;
    if (id_ < 0) throw std::runtime_error("cannot start a layer");
    if (id_ == 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      // On a machine with eight cores this is core 7. It is set before serving starts, because
      // threads inherit the affinity of the thread that makes them.
      CPU_SET(std::thread::hardware_concurrency() - 1, &one);
      sched_setaffinity(0, sizeof one, &one);
      serve(database, ends[1]);
      // Leaves without the exit handlers and buffered output that the child has copied from the
      // bench.
      _exit(0);
    }
    // While the parent held this end open, a child that died early would leave the read below
    // waiting for ever instead of meeting the end of the pipe.
    close(ends[1]);
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) address += next;
    close(ends[0]);
    if (address.empty()) {
      // The destructor does not run when a constructor throws, so the child is reaped here.
      waitpid(id_, nullptr, 0);
      throw std::runtime_error("a layer did not start");
    }
  }
  ~LayerProcess() {
    // The layer pauses without end, so it has to be killed.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  double Mebibytes() const { return ResidentMebibytes(id_); }

  std::string address;

 private:
  pid_t id_ = 0;
};

bool IsAnswered(const std::string& address, const std::string& request, int client) {
  try {
    RawConnection connection(address, fmt::format("127.0.3.{}", 1 + client));
    connection.Send(request);
    return connection.Receive(1s).starts_with("HTTP/1.1 200");
  } catch (const std::runtime_error&) {
    return false;
  }
}

struct Rate {
  double perSecond = 0;
  // Of the requests that were answered; it stays 0 if none was.
  double slowestMilliseconds = 0;
};

// Answers per second, from clients that each wait for one answer before they ask again, and the longest wait for one.
Rate RequestsPerSecond(const std::string& address, const std::function<std::string()>& next) {
  std::atomic<int> answered = 0;
  std::atomic<double> slowest = 0;
  // Checked between requests, so one that begins just before the end still finishes and counts.
  const auto end = std::chrono::steady_clock::now() + kMeasuring;
  {
    // The threads are joined where this block closes, so the totals are final when they are read
    // below.
    std::vector<std::jthread> clients;
    for (int i = 0; i < kClients; ++i) {
      clients.emplace_back([&, i] {
        while (std::chrono::steady_clock::now() < end) {
          const Stopwatch stopwatch;
          // A failed request adds neither to the count nor to the slowest time.
          if (!IsAnswered(address, next(), i)) continue;
          answered += 1;
          slowest = std::max(slowest.load(), stopwatch.Milliseconds());
        }
      });
    }
  }
  // 6,000 answers in the three seconds make 2,000 a second.
  return {answered / std::chrono::duration<double>(kMeasuring).count(), slowest};
}

// Asks the layer to close the connection after its answer, as each request opens a new one.
std::string Get(const std::string& target) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n\r\n", target);
}

// Each by another of the players in the list, with a better run, so that each is written.
std::string Upload() {
  // Atomic and shared, so that clients uploading at once get different players. Counts 0 to 99,999
  // give IDs 1 to 100,000, after which it begins again at 1. The score of 9999 beats the filled
  // ones, which end at 150.
  static std::atomic<int> player = 0;
  const std::string form =
      fmt::format("userid={}&username=Bench&score=9999&chest=1&date=2026-12-17&replay=", 1 + player++ % kPlayers);
  return fmt::format(
      "POST /Brasswick/Daily/uploadDailyScoreWithReplay.php HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      form.size(), form);
}

// Slow clients that send a byte a second of a head that never ends, for as long as they last.
class SlowCrowd {
 public:
  // Returns once all the connections are open and have sent the start of a head, so that what is
  // measured next meets the full crowd.
  explicit SlowCrowd(const std::string& address)
      : trickle_([this, address](std::stop_token stop) {
          std::vector<RawConnection> slow;
          for (int i = 0; i < kSlowClients; ++i) slow.emplace_back(address, fmt::format("127.0.4.{}", 1 + i / 10));
          for (RawConnection& each : slow) each.Send("GET /time.php HTTP/1.1\r\nX-Slow: ");
          isOpen_ = true;
          // Looked at once a second, so ending the crowd can take about that long.
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(1s);
            for (RawConnection& each : slow) each.Send("a");
          }
        }) {
    while (!isOpen_) std::this_thread::sleep_for(10ms);
  }

 private:
  // Must stay above the thread, which sets it: members are initialised in this order and destroyed
  // in reverse, so the flag exists before the thread starts and until it is joined.
  std::atomic<bool> isOpen_ = false;
  std::jthread trickle_;
};

// The most that the layer's memory grows while one client sends it a head that never ends.
double FloodGrowth(const LayerProcess& layer) {
  const double before = layer.Mebibytes();
  std::atomic<double> most = before;
  std::atomic<bool> isFlooding = true;
  // Samples all along, because the layer may have given memory back by the time the flood is over.
  std::jthread watch([&] {
    while (isFlooding) {
      most = std::max(most.load(), layer.Mebibytes());
      std::this_thread::sleep_for(5ms);
    }
  });
  RawConnection flood(layer.address, "127.0.5.1");
  const std::string lines = [] {
    std::string many;
    // A line is 9 + 1,000 + 2 = 1,011 bytes and the block 64,704, so the full 52,428,800 bytes
    // take 811 sends.
    for (int i = 0; i < 64; ++i) many += "X-Flood: " + std::string(1000, 'f') + "\r\n";
    return many;
  }();
  flood.Send("GET /time.php HTTP/1.1\r\n");
  // Ends early when a send fails, as it can once the layer has hung up.
  for (std::size_t sent = 0; sent < kFloodBytes && flood.Send(lines);) sent += lines.size();
  // The empty line completes the head for a layer that has taken it all, and the wait for a reply
  // keeps the watch running while it is handled.
  flood.Send("\r\n");
  flood.Receive(2s);
  // The watching thread takes no stop token, so without this its join would never end.
  isFlooding = false;
  return most - before;
}

struct LayerFigures {
  Rate time, list, upload, slowTime, slowUpload;
  double flood = 0;
};

// The order matters. The plain rates come first as the yardstick, the list is read before uploads
// change it, and the flood is last, as it may leave the layer's memory swollen. The layer is
// declared after the folder, so it is killed before its database is removed.
LayerFigures Measure(void (*serve)(const std::filesystem::path&, int)) {
  const TempFolder folder;
  FillScoreLists(folder.path() / "scores.db");
  const LayerProcess layer(serve, folder.path() / "scores.db");
  const auto time = [] { return Get("/time.php"); };
  const auto list = [] { return Get("/Brasswick/Daily/getDailyScoresWithReplay.php?year=2026&month=12&day=17"); };
  LayerFigures figures;
  figures.time = RequestsPerSecond(layer.address, time);
  figures.list = RequestsPerSecond(layer.address, list);
  figures.upload = RequestsPerSecond(layer.address, Upload);
  {
    // The block ends the slow clients before the flood begins.
    const SlowCrowd crowd(layer.address);
    figures.slowTime = RequestsPerSecond(layer.address, time);
    figures.slowUpload = RequestsPerSecond(layer.address, Upload);
  }
  figures.flood = FloodGrowth(layer);
  return figures;
}

// Without any answers the slowest time is still 0, which would read as a perfect figure.
std::string Slowest(const Rate& rate) {
  return rate.perSecond > 0 ? fmt::format("{:.0f} ms", rate.slowestMilliseconds) : "none";
}

// A layer that gives 3,000 time pages a second undisturbed must still give 1,500 beside the slow
// clients, and the same holds for uploads.
Row ToRow(const std::string& layer, const LayerFigures& figures) {
  return {fmt::format("score server on one core, {}", layer),
          fmt::format("{:.0f} time pages, {:.0f} daily lists and {:.0f} uploads a second; with {} slow clients open "
                      "{:.0f} time pages and {:.0f} uploads, the slowest answers {} and {}; +{:.1f} MiB in a 50 MB "
                      "header flood",
                      figures.time.perSecond, figures.list.perSecond, figures.upload.perSecond, kSlowClients,
                      figures.slowTime.perSecond, figures.slowUpload.perSecond, Slowest(figures.slowTime),
                      Slowest(figures.slowUpload), figures.flood),
          "slow clients take at most half of each rate; a flood under 10 MiB",
          figures.slowTime.perSecond * 2 >= figures.time.perSecond &&
              figures.slowUpload.perSecond * 2 >= figures.upload.perSecond && figures.flood < 10};
}

}  // namespace

// The braces fix the order, so the first layer has been killed before the second starts. Each
// begins with a freshly filled database.
Rows MeasureServerLayers() {
  return {ToRow("cpp-httplib as it was set up", Measure(ServeWithHttplib)),
          ToRow("its own event loops", Measure(ServeWithEventLoops))};
}

}  // namespace bw::bench
