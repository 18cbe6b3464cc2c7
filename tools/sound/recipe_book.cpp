/*
 * Parses the .sounds files into one tree of layers per sound. ReadBlocks cuts each file into
 * headings with their indented lines, and ReadSounds sorts these into recipes and sounds. A
 * SoundReader then expands one sound: ReadMix reads the lines, ReadLayer one line, and ReadSource
 * goes back to ReadMix for a recipe. On the way the expanded text gathers in the fingerprint.
 * Errors pick up the place of each line they pass through.
 */
#include "sound/recipe_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <stdexcept>

namespace bw::bake {
namespace {

// The lines of a sound are at depth 0, so up to eight recipes can be nested in one another.
constexpr int kDeepestRecipe = 8;

struct Line {
  std::string place;  // file:number
  std::string text;
};

// A heading, such as "sound button -24", and the indented lines below it.
struct Block {
  Line heading;
  std::vector<Line> body;
};

Words Split(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string Join(std::span<const std::string> words) { return fmt::to_string(fmt::join(words, " ")); }

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Runs `read`, putting the line's place before any complaint.
template <class Read>
void At(const Line& line, Read read) {
  // Calls nest, so a fault inside a recipe names the line that uses the recipe first, then the
  // line within it.
  try {
    read();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(line.place + ": " + error.what());
  }
}

double Number(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: "3dB" stops at "d" and is refused.
  Require(error == std::errc() && end == word.data() + word.size(), "not a number: " + word);
  return number;
}

double Seconds(const std::string& word) {
  Require(Number(word) >= 0, "a time cannot be negative: " + word);
  return Number(word);
}

Placement ReadPlacement(const std::string& word) {
  // "12x0.5..8" means 12 copies scattered from 0.5 to 8 seconds, while "0,1.5,3" falls through to
  // the list of times below. Four digits at most keep stoi from overflowing.
  static const std::regex kScatter(R"((\d{1,4})x(.+)\.\.(.+))");
  if (std::smatch match; std::regex_match(word, match, kScatter)) {
    return {.scattered = std::stoi(match[1]), .from = Seconds(match[2]), .to = Seconds(match[3])};
  }
  Placement placement;
  std::istringstream list(word);
  for (std::string time; std::getline(list, time, ',');) placement.times.push_back(Seconds(time));
  return placement;
}

// The last parameter takes all the arguments that are left.
std::string Substitute(std::string text, std::span<const std::string> parameters, std::span<const std::string> values) {
  for (size_t i = 0; i < parameters.size(); ++i) {
    const std::string mark = "{" + parameters[i] + "}";
    // With the parameters A and B and the values x, y and z, A becomes "x" and B becomes "y z".
    const std::string value = i + 1 < parameters.size() ? values[i] : Join(values.subspan(i));
    // The search goes on behind the inserted value, so a value that contains its own mark is not
    // replaced again without end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

std::string PhraseAsTune(std::span<const std::string> arguments) {
  // fmt gives % no special meaning, so both signs reach the tune, where %% begins an ABC
  // directive. The arguments "10 120 c d e" give program 10, 120 quarter notes a minute and the
  // line "c d e".
  Require(arguments.size() >= 3, "expected: notes PROGRAM TEMPO NOTES");
  return fmt::format("%%propagate-accidentals not\nX:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n",
                     arguments[1], arguments[0], Join(arguments.subspan(2)));
}

std::vector<Block> ReadBlocks(const Path& file) {
  std::vector<Block> blocks;
  std::istringstream stream(ReadFile(file));
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // The count rises for blank lines too, so places match the file. Everything from a "#" on is
    // dropped, even in the middle of a line.
    const Line line{fmt::format("{}:{}", file.string(), ++number), text.substr(0, text.find('#'))};
    if (Split(line.text).empty()) continue;
    // Only a space marks a line as indented. Without a block to join, even an indented line starts
    // one, as back() needs a block to exist.
    if (line.text[0] != ' ' || blocks.empty()) {
      blocks.push_back({line});
    } else {
      blocks.back().body.push_back(line);
    }
  }
  return blocks;
}

// Turns the block of one sound into its tree of layers.
class SoundReader {
 public:
  SoundReader(const Path& folder, const std::map<std::string, Block>& recipes) : folder_(folder), recipes_(recipes) {}

  Sound Read(const Block& block) {
    // The heading must be read first: it assigns the whole of sound_, including the start of the
    // fingerprint that ReadMix appends to.
    At(block.heading, [&] { ReadHeading(Split(block.heading.text)); });
    sound_.mix = ReadMix(block, {}, {}, 0);
    return sound_;
  }

 private:
  void ReadHeading(const Words& words) {
    const bool loops = words[0] == "loop" || words[0] == "music";
    Require(loops ? words.size() == 4 : words[0] == "sound" && words.size() == 3,
            "expected: sound NAME LEVEL, loop NAME LEVEL SECONDS, music NAME LEVEL SECONDS or recipe NAME PARAMETERS");
    sound_ = {.name = words[1],
              .level = Number(words[2]),
              .loopSeconds = loops ? Seconds(words[3]) : 0,
              .music = words[0] == "music",
              .fingerprint = Join(words) + "\n"};
  }

  Layer ReadMix(const Block& block, std::span<const std::string> parameters, std::span<const std::string> values,
                int depth) {
    Layer mix;
    for (const Line& line : block.body) {
      At(line, [&] {
        const Words words = Split(Substitute(line.text, parameters, values));
        // This is the text after substitution, so a changed argument or recipe line changes the
        // fingerprint. The depth tells a recipe's lines from those around them.
        sound_.fingerprint += fmt::format("{} {}\n", depth, Join(words));
        // A line that begins with a bar adds effects for the mix as a whole; other lines each add
        // a part.
        if (words[0] == "|") {
          mix.effects.insert(mix.effects.end(), words.begin() + 1, words.end());
        } else {
          mix.parts.push_back(ReadLayer(words, depth));
        }
      });
    }
    return mix;
  }

  Layer ReadLayer(const Words& words, int depth) {
    const auto bar = std::find(words.begin(), words.end(), "|");
    // In "0,2 -6 synth 1 sine 440 | reverb" the bar is word 6, and the source gets "1 sine 440".
    // Without a bar, `bar` is the end and all the words from the fourth on are arguments.
    Require(bar - words.begin() >= 3, "expected: TIMES GAIN SOURCE ARGUMENTS | EFFECTS");
    Layer layer = ReadSource(words[2], {words.begin() + 3, bar}, depth);
    layer.placement = ReadPlacement(words[0]);
    layer.gain = Number(words[1]);
    // A recipe's layer can already hold effects from its own bar lines. Those stay in front, so
    // they are applied before the ones given here.
    if (bar != words.end()) layer.effects.insert(layer.effects.end(), bar + 1, words.end());
    return layer;
  }

  Layer ReadSource(const std::string& kind, const Words& arguments, int depth) {
    // The built-in kinds are tried first, so a recipe called "synth", "notes" or "score" is not
    // reached.
    if (kind == "synth") return {.source = Layer::Source::Synth, .synth = arguments};
    if (kind == "notes") return {.source = Layer::Source::Abc, .abc = PhraseAsTune(arguments)};
    if (kind == "score") {
      const std::string abc = ReadFile(folder_ / Join(arguments));
      // The content counts, not just the file name, so editing a score changes the fingerprint of
      // each sound that plays it.
      sound_.fingerprint += abc;
      return {.source = Layer::Source::Abc, .abc = abc};
    }
    const auto recipe = recipes_.find(kind);
    Require(recipe != recipes_.end(), "no such recipe: " + kind);
    // Without this limit, a recipe that leads back to itself would recurse until the stack ran
    // out.
    Require(depth < kDeepestRecipe, "the recipe uses itself: " + kind);
    const Words heading = Split(recipe->second.heading.text);
    // The first two words are "recipe" and the name. ReadSounds has made sure that both are there.
    const auto parameters = std::span(heading).subspan(2);
    Require(parameters.empty() ? arguments.empty() : arguments.size() >= parameters.size(),
            "expected: " + Join(std::span(heading).subspan(1)));
    return ReadMix(recipe->second, parameters, arguments, depth + 1);
  }

  const Path& folder_;
  const std::map<std::string, Block>& recipes_;
  Sound sound_;
};

}  // namespace

std::vector<Sound> ReadSounds(const Path& folder) {
  std::map<std::string, Block> recipes;
  std::map<std::string, Block> sounds;
  // All files are read before a sound is expanded, so a sound can use a recipe from a later file.
  for (const Path& file : FilesBelow(folder, ".sounds")) {
    for (const Block& block : ReadBlocks(file)) {
      At(block.heading, [&] {
        const Words words = Split(block.heading.text);
        Require(words.size() >= 2 && !block.body.empty(), "expected a kind, a name and indented layers below them");
        // Recipes and sounds have separate sets of names. A heading of an unknown kind lands among
        // the sounds, where ReadHeading refuses it.
        Require((words[0] == "recipe" ? recipes : sounds).emplace(words[1], block).second, "the name is taken");
      });
    }
  }
  std::vector<Sound> result;
  for (const auto& [name, block] : sounds) result.push_back(SoundReader(folder, recipes).Read(block));
  return result;
}

}  // namespace bw::bake
