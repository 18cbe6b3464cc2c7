#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <list>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "fixtures/temp_folder.h"
#include "launch/options.h"
#include "soak/child.h"
#include "soak/trials.h"

namespace bw::soak {
namespace {

constexpr int kLongestBatchSeconds = 30 * 60;
constexpr std::size_t kMostOutputShown = 20000;

struct Trial {
  std::string name;
  Tally (*run)(const Batch&);
  int count;
  int batchSize;
};

const std::vector<Trial> kTrials{
    {"heists", PlayHeists, 2000, 5},
    {"gestures", MakeGestures, 200'000, 500},
    {"kills", KillPlayers, 200, 10},
    {"full-disk", FillDisk, 8, 1},
    {"server-siege", BesiegeServer, 40, 2},
#ifdef BRASSWICK_FUZZ
    {"fuzz-readers", FuzzReaders, 400'000, 100'000},
    {"fuzz-records", FuzzRecords, 1000, 25},
    {"fuzz-replies", FuzzReplies, 500, 25},
    {"fuzz-server", FuzzServer, 100'000, 25'000},
#endif
};

struct Settings {
  std::vector<std::string> trials;
  std::optional<int> count;
  unsigned seed = 1;
  unsigned jobs = std::thread::hardware_concurrency();
  std::filesystem::path input;
};

// A batch in a process of its own. Its files and its output go to a folder that is cleared up however it ends.
struct Job {
  Job(const Trial& trial, Batch share) : batch(std::move(share)), child([&] { Work(trial); }) {}

  void Work(const Trial& trial) const {
    alarm(kLongestBatchSeconds);
    setenv("TMPDIR", folder.path().c_str(), true);
    if (!std::freopen(output().c_str(), "w", stderr)) throw std::runtime_error("cannot write " + output().string());
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    for (const auto& [name, count] : trial.run(batch)) Child::Send(fmt::format("{} {}", count, name));
  }
  std::filesystem::path output() const { return folder.path() / "output"; }

  Batch batch;
  TempFolder folder;
  Child child;
};

void ShowFailure(const Trial& trial, const Job& job, int status) {
  const std::string output = ReadFile(job.output()).value_or("");
  fmt::print("{}FAILED{}: ./dev soak {} --seed {} --count {}\n\n",
             output.substr(output.size() - std::min(output.size(), kMostOutputShown)),
             WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "", trial.name, job.batch.seed,
             job.batch.count);
}

void AwaitOne(const Trial& trial, std::list<Job>& jobs, Tally& tally) {
  int status = 0;
  const pid_t pid = wait(&status);
  const auto job = std::ranges::find(jobs, pid, [](const Job& each) { return each.child.pid(); });
  while (const auto line = job->child.Receive()) {
    const std::string name = line->substr(line->find(' ') + 1);
    const int count = std::stoi(*line);
    int& told = tally[name];
    told = name.ends_with(kAtWorst) ? std::max(told, count) : told + count;
  }
  if (status != 0) {
    ++tally["FAILED"];
    ShowFailure(trial, *job, status);
  }
  jobs.erase(job);
}

bool Passes(const Trial& trial, const Settings& settings) {
  const auto start = std::chrono::steady_clock::now();
  const int count = settings.input.empty() ? settings.count.value_or(trial.count) : 1;
  Tally tally;
  std::list<Job> jobs;
  unsigned seed = settings.seed;
  for (int left = count; left > 0; left -= trial.batchSize) {
    if (jobs.size() == settings.jobs) AwaitOne(trial, jobs, tally);
    jobs.emplace_back(trial, Batch{seed++, std::min(left, trial.batchSize), settings.input});
  }
  while (!jobs.empty()) AwaitOne(trial, jobs, tally);

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  fmt::print("{}: {} in {:.0f} s", trial.name, count, took.count());
  for (const auto& [name, number] : tally) fmt::print("; {} {}", number, name);
  fmt::print("\n");
  std::fflush(stdout);
  return !tally.contains("FAILED");
}

Settings ReadSettings(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Trial& trial : kTrials) names.push_back(trial.name);
  Settings settings{.trials = names};
  CLI::App commandLine("Lets bots and fuzzers at Brasswick for a long time", "dev soak");
  commandLine.add_option("trials", settings.trials, "What to run (default: all)")->check(CLI::IsMember(names));
  commandLine.add_option("--count", settings.count, "How many heists, gestures, kills, disks or inputs");
  commandLine.add_option("--seed", settings.seed, "Of the first batch; each further one takes the next");
  commandLine.add_option("--jobs", settings.jobs, "Processes at a time")->check(CLI::PositiveNumber)->take_last();
  commandLine.add_option("--input", settings.input, "Repeats an input that a fuzzer kept")->check(CLI::ExistingFile);
  ParseOrExit(commandLine, argc, argv);
  return settings;
}

}  // namespace
}  // namespace bw::soak

int main(int argc, char** argv) try {
  using namespace bw::soak;
  const Settings settings = ReadSettings(argc, argv);
  // The game takes only loopback past a proxy, so no address that a fuzzer makes up leaves this computer.
  for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:1", true);
  for (const char* exception : {"no_proxy", "NO_PROXY"}) unsetenv(exception);

  bool hasPassed = true;
  for (const Trial& trial : kTrials) {
    if (std::ranges::count(settings.trials, trial.name) > 0) hasPassed &= Passes(trial, settings);
  }
  return hasPassed ? 0 : 1;
} catch (const std::exception& error) {
  bw::Warn(error.what());
  return 1;
}
