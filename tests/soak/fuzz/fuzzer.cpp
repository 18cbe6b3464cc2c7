/*
 * Runs libFuzzer inside this process on a FuzzTarget. Fuzz writes the samples into a temporary
 * corpus, builds a command line and hands over control for good. From then on libFuzzer calls
 * LLVMFuzzerCustomMutator to change an input and RunOne to try it. Both reach the target through
 * one global pointer, which must therefore be set before the driver starts.
 */
#include "soak/fuzz/fuzzer.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "fixtures/temp_folder.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t mostSize);

namespace bw::soak {
namespace {

// libFuzzer's callbacks carry no context of their own, hence a global. The target stays alive
// because Fuzz does not return to its caller.
const FuzzTarget* running = nullptr;

// Small values, the limits of a 32-bit int with their neighbours, and numbers beyond them.
// 2147483647 is listed twice, so it is drawn twice as often.
const std::vector<std::string> kNumbers{
    "0",          "1",          "2",          "3",          "4",           "5",           "11",         "12",
    "17",         "-1",         "-2",         "-3",         "100",         "9999",        "-9999",      "99999999",
    "1000000000", "2147483647", "2147483647", "2147483646", "-2147483648", "-2147483647", "4294967296", "1e38"};
const std::vector<std::string> kTexts{
    "",      "Exit",  "Chest", "Dog",         "Player",     "ShadowOil", "1/Exit",
    "0,0,0", "daily", "{}%s",  "怪盗\\u202e", "\\u0000\\n", "../../x",   std::string(3000, 'W')};

template <class List>
const auto& AnyOf(const List& list, std::mt19937& dice) {
  // The list must not be empty, or this divides by zero; hence the early returns where nothing
  // matched.
  return list[dice() % list.size()];
}

// Replaces one match, chosen at random.
void Rewrite(std::string& text, const std::regex& pattern, std::mt19937& dice,
             const std::function<std::string(const std::string&)>& change) {
  const std::vector<std::smatch> matches{std::sregex_iterator(text.begin(), text.end(), pattern), {}};
  if (matches.empty()) return;
  const std::smatch& match = AnyOf(matches, dice);
  // Replaces group 1 alone, so the colon and quotes around a text survive. The matches point into
  // the text and are of no use after this.
  text.replace(match.position(1), match.length(1), change(match[1]));
}

// Gives one number to every member of one name: of a long list, the game plays with only a few entries.
void RewriteNamesakes(std::string& text, std::mt19937& dice) {
  // Group 1 runs from the name to the number, as in gold": of "gold":5. The optional backslashes
  // also find members of JSON that is kept as a string inside other JSON.
  static const std::regex member(R"((\w{1,30}\\?":\\?"?)-?\d{1,20})");
  const std::vector<std::smatch> matches{std::sregex_iterator(text.begin(), text.end(), member), {}};
  if (matches.empty()) return;
  const std::string head = AnyOf(matches, dice)[1];
  const std::string& number = AnyOf(kNumbers, dice);
  std::string changed = text;
  // Goes from back to front, so that a number of another length does not shift the matches still
  // to come. With -1 drawn for hp, {"hp":3},{"hp":12} becomes {"hp":-1},{"hp":-1}.
  for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
    if ((*match)[1] == head) changed.replace(match->position(), match->length(), head + number);
  }
  text = std::move(changed);
}

// A text out of a damaged record need not look good.
bool IsCosmetic(const std::string& problem) {
  return problem.starts_with("text does not fit") || problem.starts_with("missing glyph");
}

int RunOne(const std::uint8_t* data, std::size_t size) {
  Guarded([&] { running->run({data, data + size}); });
  // libFuzzer keeps the input of a run that exits.
  if (!std::ranges::all_of(Problems(), IsCosmetic)) std::exit(1);
  // Drops the cosmetic problems, which would otherwise pile up from run to run.
  ClearProblems();
  return 0;
}

}  // namespace

void MutateBytes(std::string& text, std::mt19937&) {
  const std::size_t size = text.size();
  // Lends libFuzzer 64 bytes to grow into, then cuts the text to the size that it returns.
  text.resize(size + 64);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

void MutateJson(std::string& text, std::mt19937& dice) {
  // Bounded, since std::regex takes stack for every character that it matches.
  static const std::regex number(R"((-?\d{1,20}))"), flag("([Tt]rue|[Ff]alse)"), words(R"(:\\?"([^"\\]{0,40})\\?")"),
      element(R"((\{[^{}]{0,400}\},))");
  // Of 20 rolls, 5 change namesakes, 6 one number, 3 a flag, 3 a text, 2 an element and 1 raw
  // bytes. A pattern without a match leaves the text as it is.
  const int roll = dice() % 20;
  if (roll < 5) return RewriteNamesakes(text, dice);
  if (roll < 11) return Rewrite(text, number, dice, [&](auto&) { return AnyOf(kNumbers, dice); });
  if (roll < 14) return Rewrite(text, flag, dice, [](auto& old) { return old.size() == 4 ? "false" : "true"; });
  if (roll < 17) return Rewrite(text, words, dice, [&](auto&) { return AnyOf(kTexts, dice); });
  // The match includes the comma after the element, so the list stays well formed whether it is
  // doubled or dropped. A last element has no comma and is passed over.
  if (roll < 19) return Rewrite(text, element, dice, [&](auto& old) { return dice() % 2 ? old + old : ""; });
  MutateBytes(text, dice);
}

void Fuzz(const FuzzTarget& target, const Batch& batch) {
  running = &target;
  const TempFolder corpus;
  for (int number = 0; const std::string& sample : target.samples) {
    if (!WriteFile(corpus.path() / std::to_string(number++), sample)) throw std::runtime_error("cannot write a sample");
  }
  // Given a file instead of a folder, libFuzzer runs just that input and changes nothing.
  const bool repeats = !batch.input.empty();
  std::vector<std::string> words{"fuzzer", repeats ? batch.input : corpus.path(), fmt::format("-seed={}", batch.seed),
                                 fmt::format("-runs={}", batch.count), "-max_len=65536", "-timeout=300",
                                 "-report_slow_units=300", "-print_funcs=0",
                                 // After each input would take longer than the input; the check at exit remains.
                                 "-detect_leaks=0", "-verbosity=0"};
  std::vector<char*> arguments;
  // These pointers lead into the strings of `words`, which must not change or move from here on.
  for (std::string& word : words) arguments.push_back(word.data());
  int count = std::ssize(arguments);
  char** values = arguments.data();
  std::exit(LLVMFuzzerRunDriver(&count, &values, RunOne));
}

}  // namespace bw::soak

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t mostSize,
                                               unsigned seed) {
  std::mt19937 dice(seed);
  std::string input(data, data + size);
  bw::soak::running->mutate(input, dice);
  // Cuts off what exceeds the buffer, and returns the size that libFuzzer goes on with.
  return input.copy(reinterpret_cast<char*>(data), mostSize);
}
