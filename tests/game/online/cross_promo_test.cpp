/*
 * Runs the promotional pop-up and the panel of other games against a scripted server, and checks
 * what is shown, cached, requested and opened. Files published to a folder are what the server
 * serves, while a scripted answer stands in where a test needs its own headers or a fixed reply.
 * The pop-up is judged after a relaunch by its close button. The last version shown and the ETag
 * live in the preferences and the picture in the data folder, so one launch affects the next.
 */
#include <fmt/format.h>

#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"
#include "engine/platform/terms.h"
#include "engine/platform/web_client.h"
#include "fixtures/scripted_server.h"
#include "game/online/promo/cross_promo_manager.h"
#include "game/shell/data/record.h"
#include "game/shell/pref_keys.h"
#include "start_screen.h"
#include "support/game_test.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kShop[] = "https://shop.invalid/game";
constexpr char kGamesList[] = "CrossPromoGameDataJson.txt";

std::string Png(int width, int height) { return Bitmap({width, height}).EncodePng(); }

TEST(CrossPromoConfig, FollowsItsRules) {
  // The moment is 12:00 UTC, the app 1.9.5 and the last version shown 2. 13:00+01:00 is 12:00 UTC,
  // so the fourth row starts and ends at that very moment and is still shown: both limits are
  // inclusive. A bare end date means its midnight, which has passed, and a date that cannot be
  // read sets no limit. Versions compare part by part as numbers, so 1.10 is above 1.9.5. An
  // android target without a picture does not fall back to the default one.
  const std::vector<std::pair<std::string, bool>> isShownByMembers{
      {R"("other":1)", true},
      {R"("enabled":false)", false},
      {R"("version":2)", false},
      {R"("startUtc":"2026-12-17T13:00:00+01:00","endUtc":"2026-12-17 12:00:00")", true},
      {R"("startUtc":"2026-12-17T12:00:01Z")", false},
      {R"("endUtc":"2026-12-17")", false},
      {R"("startUtc":null,"endUtc":"some day")", true},
      {R"("minAppVersion":"1.9.5b.7")", true},
      {R"("minAppVersion":"1.99999999999")", true},
      {R"("minAppVersion":"1.10")", false},
      {R"("minAppVersion":" +2")", false},
      {R"("targets":{"android":{"clickUrl":"c"},"defaultTarget":{"imageUrl":"i"}})", false},
      {R"("targets":{"ios":{"imageUrl":"i"}})", false},
  };
  for (const auto& [members, isShown] : isShownByMembers) {
    // The row's members come last so that they override the ones before them: a second version of
    // 2 replaces the 3.
    const auto config = FromJson<CrossPromoConfig>(
        R"({"enabled":true,"version":3,"targets":{"defaultTarget":{"imageUrl":"i"}},)" + members + '}');
    // An empty objection means that the pop-up may be shown, hence the negation.
    EXPECT_EQ(!config.value().Objection({2026, 12, 17, 12}, "1.9.5", 2), isShown) << members;
  }
}

class CrossPromoTest : public GameTest {
 protected:
  // The address exists only once the server member is built, so the profile is made again here
  // with it.
  CrossPromoTest() { NewGame(); }

  void NewGame(const std::string& chat = "") {
    NewProfile({.game = {.addresses = {.server = server.address(), .promo = At("promo.json"), .chat = chat}}});
  }
  std::string At(const std::string& file) const { return server.address() + '/' + file; }
  void Publish(const std::string& file, const std::string& bytes) { ASSERT_TRUE(WriteFile(site.path() / file, bytes)); }
  static std::string Config(int version, const std::string& image, const std::string& click = kShop) {
    return ToJson(CrossPromoConfig{true, version, {.android = {image, click}}});
  }
  bool IsShownAfterLaunch() {
    game->Relaunch();
    game->Wait(3);
    return Driver::FindButton("ClosePromo").has_value();
  }
  void OpenMoreGames() {
    GoToStartScreen(*game);
    game->PressWhenReady("Toggle");
    game->Wait(1);
  }

  // Declared before the server, which serves this folder, and so destroyed after it.
  TempFolder site;
  ScriptedServer server{{.publicFolder = site.path()}};
};

TEST_F(CrossPromoTest, ShowsEachVersionOnceAndIsThenAnsweredWith304) {
  Publish("poster.jpg", Png(600, 900));
  // The query ends in .gif, yet the cached file must end in .jpg: the extension comes from the
  // path of the address, not from its query or from the PNG bytes.
  Publish("promo.json", Config(3, At("poster.jpg?size=big.gif")));
  ASSERT_TRUE(IsShownAfterLaunch());
  // A tap near the corner must neither open nor close the poster, which is still there to be
  // pressed on the next line.
  game->Tap({5, 5});
  game->Press("OpenPromo");
  game->Step(2);
  EXPECT_THAT(game->openedUrls(), ElementsAre(kShop));
  EXPECT_EQ(Prefs().GetInt(pref::kCrossPromoLastShownVersion), 3);
  EXPECT_TRUE(std::filesystem::exists(game->dataDir() / "crosspromo_cache/crosspromo_v3.jpg"));

  EXPECT_FALSE(IsShownAfterLaunch());
  // A 304 shows that the stored ETag was sent along and that the document was not transferred
  // again.
  EXPECT_EQ(server.Requests("promo.json").back().answeredWith, 304);

  Publish("promo.json", Config(4, At("poster.jpg")));
  ASSERT_TRUE(IsShownAfterLaunch());
  game->Press("ClosePromo");
  game->Step(2);
  EXPECT_EQ(game->openedUrls().size(), 1u);
  EXPECT_EQ(Prefs().GetInt(pref::kCrossPromoLastShownVersion), 4);
}

TEST_F(CrossPromoTest, UsesASoundCachedPictureAndReplacesABrokenOne) {
  Publish("poster", Png(600, 900));
  server.Answer("promo.json", {Config(1, At("poster"))});
  ASSERT_TRUE(WriteFile(game->dataDir() / "crosspromo_cache/crosspromo_v1.png", "broken"));
  EXPECT_TRUE(IsShownAfterLaunch());
  // Nothing closed the pop-up in between, so version 1 does not count as shown yet and appears
  // again, now from the cache. The single request for the poster is the one that replaced the
  // broken file.
  EXPECT_TRUE(IsShownAfterLaunch());
  EXPECT_EQ(server.Requests("poster").size(), 1u);
}

TEST_F(CrossPromoTest, ShowsNothingForAHostileDocumentOrPicture) {
  const std::string poster = Png(600, 900);
  Publish("poster.png", poster);
  Publish("cut.png", poster.substr(0, 60));
  Publish("page.png", "<html>");
  Publish("vast.png", Png(4097, 1000));
  Publish("sliver.png", Png(4000, 2));
  // Decoders stop at the end of the PNG data, so this picture is sound but for its 9 MiB of
  // padding. The padded document and the file address below likewise have one thing wrong each.
  Publish("heavy.png", poster + std::string(9 << 20, ' '));
  std::vector<std::string> documents{"",
                                     "[]",
                                     R"({"enabled":"yes"})",
                                     R"({"version":99999999999})",
                                     std::string(100'000, '['),
                                     Config(1, At("poster.png")) + std::string(2 << 20, ' '),
                                     Config(1, "file://" + (site.path() / "poster.png").string())};
  for (const char* picture : {"cut", "page", "vast", "sliver", "heavy", "missing"})
    documents.push_back(Config(1, At(picture) + ".png"));
  for (const std::string& document : documents) {
    Publish("promo.json", document);
    game->Relaunch();
    game->Wait(3);
    EXPECT_FALSE(FindObject("CrossPromoRoot")) << document.substr(0, 120);
  }
  // Checked once after the whole list, since no document or picture in it may leave as much as the
  // folder behind.
  EXPECT_FALSE(std::filesystem::exists(game->dataDir() / "crosspromo_cache"));
}

TEST_F(CrossPromoTest, KeepsTheServersTextsOutOfPathsHeadersAndOtherSchemes) {
  // A doubtful extension falls back to .png. An encoded slash is not decoded, and the dot in dir.d
  // belongs to a folder, not to the file name.
  for (const char* file : {"a.png/../../x", "a.p%2Fg", "a.toolong", "a.", "dir.d/a", "a.p g"}) {
    EXPECT_EQ(CrossPromoManager::GetCachedImagePath(2, At(file)),
              game->dataDir() / "crosspromo_cache/crosspromo_v2.png")
        << file;
  }
  Publish("poster.png", Png(600, 900));
  // A stored ETag goes back to the server in a request header, so one with a control character
  // must not be kept.
  server.Answer("promo.json", {Config(1, At("poster.png"), "file:///etc/passwd"), 200, {{"ETag", "a\x01z"}}});
  ASSERT_TRUE(IsShownAfterLaunch());
  game->Press("OpenPromo");
  EXPECT_THAT(game->openedUrls(), IsEmpty());
  EXPECT_EQ(Prefs().GetString(pref::kCrossPromoLastConfigETag), "");
}

TEST_F(CrossPromoTest, ThePanelListsTheGamesAsPlainTextAndOpensOnlyWebPages) {
  NewGame("https://chat.invalid/");
  Publish("icon.png", Png(64, 64));
  Publish(std::string("CrossPromo/") + kGamesList, fmt::format(R"({{"crossPromoGameData":[
      {{"gameName":"<b>First</b>","gameDesc":"{}","gameIconURL":"{}","storeURLiOS":"https://other.invalid/","storeURLAndroid":"{}"}},
      {{"gameName":"Second\u0000\u202e","gameIconURL":"file:///etc/passwd","storeURLAndroid":"ssh://host"}}]}})",
                                                               std::string(200'000, 'W'), At("icon.png"), kShop));
  OpenMoreGames();
  EXPECT_THAT(Driver::Texts(), Contains("<b>First</b>"));
  EXPECT_FALSE(Driver::FindButton("Settings"));
  game->Press("OpenGame", 0);
  game->Press("OpenGame", 1);
  game->Press("Newsletter");
  game->Press("Discord");
  // The second game's ssh address adds nothing to the list, and the first opens its Android
  // address rather than the iOS one.
  EXPECT_THAT(game->openedUrls(), ElementsAre(kShop, At("newsletter/"), "https://chat.invalid/"));
  game->Back();
  game->PressWhenReady("Settings");
}

TEST_F(CrossPromoTest, ThePanelStaysUsableWhateverTheServerDoes) {
  OpenMoreGames();
  // A list that is not there counts as no games, which has another text than a failed request.
  EXPECT_THAT(Driver::Texts(), Contains(Translate("moregames.none")));
  EXPECT_FALSE(Driver::FindButton("Discord"));
  // Shorter than the one second waited below, so that a server that never answers has been given
  // up by then.
  Web().longestTimeout = 300ms;
  for (const ServerFault fault : kServerFaults) {
    server.Break(kGamesList, fault);
    game->Press("Close");
    game->PressWhenReady("Toggle");
    game->Wait(1);
    EXPECT_THAT(Driver::Texts(), Contains(Translate("moregames.failed"))) << fault;
  }
}

}  // namespace
}  // namespace bw
