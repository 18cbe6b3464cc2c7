#include <cstdlib>
#include <regex>

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/assets.h"
#include "game/presentation/hud/text_bubble.h"
#include "tour.h"

namespace bw {
namespace {

// Long enough for a menu to drop in, and too short for a floating label to fade.
constexpr double kSettleSeconds = 0.6;

// The first two give way to the server's answer at once, and the leaderboard signs in rather than ask for it.
const std::set<std::string> kNeverSeen{"error.upload", "error.loading.highscores", "trophy.error.login"};

// A term with values shows as the pieces between them, in order. Phrase ends show as nothing.
bool IsAmong(const std::string& text, const auto& texts) {
  static const std::regex kValue(R"(\{\w+(:\w+)?\})");
  const std::string plain = Replace(text, kPhraseEnd, "");
  const std::vector<std::string> pieces(std::sregex_token_iterator(plain.begin(), plain.end(), kValue, -1), {});
  return std::ranges::any_of(texts, [&](const std::string& shown) {
    const std::string whole = Replace(shown, kPhraseEnd, "");
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
      at = whole.find(piece, at);
      if (at == std::string::npos) return false;
      at += piece.size();
    }
    return true;
  });
}

}  // namespace

void Tour::Begin(const std::filesystem::path& dataDir) {
  NewProfile({.game = {.dataDir = dataDir,
                       .screenWidth = screen.first,
                       .screenHeight = screen.second,
                       .addresses = {.server = server.address(), .chat = "https://chat.invalid/"}}});
  Prefs().SetString(pref::kLanguage, std::string(GetParam().name));
  game->Start();
}

void Tour::Stop(std::string_view term) {
  const std::string text = Translate(term);
  // Ten looks a second: gathering the texts costs more than a frame does.
  for (int looks = 0; !IsAmong(text, Driver::Texts()); ++looks) {
    if (looks == 200) throw std::runtime_error(fmt::format("{} does not show", term));
    game->Wait(0.1);
  }
  Glance();
  game->Wait(kSettleSeconds);
  Look(term);
}

void Tour::Look(std::string_view name) {
  Glance();
  const char* folder = std::getenv("BRASSWICK_SHOTS");
  if (!folder) return;
  Driver::Shot(fmt::format("{}/{}-{}-{:03}-{}.png", folder, GetParam().name, screen.second, shots_++, name));
}

void Tour::Glance() {
  game->Step();
  for (std::string& text : Driver::Texts()) read.insert(std::move(text));
  // A bubble has no box to outgrow: it is as large as its text.
  for (const TextBubble* bubble : World::Current().root().GetInChildren<TextBubble>()) {
    EXPECT_GT(bubble->bg->dimensions.y, bubble->text->size().y) << bubble->text->text();
  }
}

void Tour::Peek(const std::string& handler, std::string_view term, const std::string& closer) {
  game->PressWhenReady(handler);
  Stop(term);
  game->PressWhenReady(closer);
}

TEST_P(Tour, EveryTextShowsAndFitsOnEveryScreen) {
  for (const auto& size : kScreenSizes) {
    SCOPED_TRACE(testing::PrintToString(size));
    screen = size;
    Begin();
    SeeTutorial();
    SeeMainMenu();
    SeeOnlineMenus();
    SeeHeist();
    SeeResults();
    SeeGuildMaster();
    SeeHideout();
    SeeLaunchMessages();
    isThorough = false;
  }

  // Nothing can show a term that is left, or the tour lacks a stop.
  std::vector<std::string> unread;
  for (const auto& [term, text] : ParseTerms(ReadAsset(fmt::format("text/{}.txt", GetParam().name)))) {
    if (!IsAmong(text, read) && !kNeverSeen.contains(term)) unread.push_back(term);
  }
  EXPECT_THAT(unread, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace bw
