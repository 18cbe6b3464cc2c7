/*
 * Runs as one chain of routines: wait, fetch the config, test it against what the player has seen,
 * get the picture from disk or the network, show it and wait until it is gone. Each step awaits
 * the next, so a round ends only when its overlay has been destroyed. Two preferences carry state
 * from one round to the next: a config's ETag and the last version shown. A failed fetch, an
 * unreadable config or a missing picture ends the round without marking the version as shown.
 */
#include "game/online/promo/cross_promo_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/platform/calendar.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/web_client.h"
#include "game/game.h"
#include "game/online/promo/cross_promo_overlay.h"
#include "game/shell/data/record.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

constexpr int kNotModified = 304;
constexpr std::size_t kLongestETag = 256;
constexpr std::size_t kLongestExtension = 5;
constexpr std::size_t kMostPictureBytes = 8 << 20;
constexpr int kMostSlender = 8;

void RememberETag(const std::string& etag) {
  // The value is sent back later in a request header, so one with control characters is refused. A
  // refused one leaves the stored value as it was.
  if (etag.empty() || etag.size() > kLongestETag || HasControlCharacter(etag)) return;
  Prefs().SetString(pref::kCrossPromoLastConfigETag, etag);
}

// The result becomes part of a file name, so only a short run of letters and digits passes.
// "/a/b.jpg" gives "jpg"; "/a/b" has no dot, so the whole path is tested, its slashes fail and the
// answer is "png".
std::string ExtensionOf(const std::string& imageUrl) {
  const std::string path = Url::Parse(imageUrl).value_or(Url()).path;
  const std::string last = Split(path, '.').back();
  const bool isPlain = !last.empty() && last.size() <= kLongestExtension && std::ranges::all_of(last, IsLetterOrDigit);
  return isPlain ? last : "png";
}

// Only a tap on the picture closes the overlay, so a sliver would lock the player out.
std::shared_ptr<const Image> DecodePicture(std::string_view bytes) {
  auto image = Image::Decode(bytes);
  if (!image) return nullptr;
  const auto [narrow, wide] = std::minmax({image->width(), image->height()});
  // A picture of 800 by 100 just passes, and one of 801 by 100 does not.
  return wide <= narrow * kMostSlender ? image : nullptr;
}

std::shared_ptr<const Image> LoadTextureFromDisk(const std::filesystem::path& path) {
  return DecodePicture(ReadFile(path).value_or(""));
}

}  // namespace

void CrossPromoManager::Awake() {
  RegisterForApp();
  configUrl = Trim(Game::Current().addresses().promo);
}

Routine CrossPromoManager::CoBoot() {
  co_await Seconds{initialDelaySeconds};
  co_await FetchAndMaybeShow();
  // The interval counts from the end of a round, and at 0 the loop is never entered.
  while (refreshIntervalSeconds > 0) {
    co_await Seconds{refreshIntervalSeconds};
    co_await FetchAndMaybeShow();
  }
}

Routine CrossPromoManager::FetchAndMaybeShow() {
  if (configUrl.empty()) co_return;
  const std::string etag = Prefs().GetString(pref::kCrossPromoLastConfigETag);
  Note(fmt::format("fetching config: {} (etag={})", configUrl, etag));
  WebOptions options{.timeout = std::chrono::seconds(timeoutSeconds)};
  if (!etag.empty()) options.headers.emplace_back("If-None-Match", etag);
  const WebRequest request = Web().Get(configUrl, options);
  co_await request.Done();

  const WebReply& reply = request.reply();
  // Tested before the error, so an unchanged config ends the round quietly even if the client
  // reports that status as an error.
  if (reply.status == kNotModified) co_return Note("config not modified (304).");
  if (!reply.error.empty())
    co_return Log(fmt::format("CrossPromo: config fetch failed: {} ({})", reply.error, reply.status));
  RememberETag(reply.etag);
  Note(fmt::format("Json {}.", reply.body));
  std::string error;
  const auto cfg = FromJson<CrossPromoConfig>(reply.body, &error);
  if (!cfg) co_return Log(fmt::format("CrossPromo: config JSON parse failed: {}\n{}", error, reply.body));
  co_await MaybeShowFromConfig(*cfg);
}

Routine CrossPromoManager::MaybeShowFromConfig(CrossPromoConfig cfg) {
  const int lastShown = Prefs().GetInt(pref::kCrossPromoLastShownVersion);
  if (const auto objection = cfg.Objection(Calendar::UtcNow(), Prefs().GetString(pref::kVersion), lastShown)) {
    co_return Note(*objection);
  }
  // Taken from cfg, which this routine holds by value through all the waits below. There is no
  // null test, so Objection must have refused a config for which PickTarget finds nothing.
  const CrossPromoTarget& target = *cfg.PickTarget();
  Note(fmt::format("eligible. platform=Android version={} image={} click={}", cfg.version, target.imageUrl,
                   target.clickUrl));

  // The name holds the version but not the address, so another picture under the same version and
  // extension would still load the old file.
  const std::filesystem::path cached = GetCachedImagePath(cfg.version, target.imageUrl);
  Picture picture = LoadTextureFromDisk(cached);
  if (picture) {
    Note("loaded cached image: " + cached.string());
  } else {
    // The lambda writes to a local variable, which stays alive because this routine waits here
    // until DownloadImage has ended.
    co_await DownloadImage(target.imageUrl, cached,
                           [&picture](Picture downloaded) { picture = std::move(downloaded); });
  }
  if (!picture) co_return Note("failed to obtain texture.");

  co_await ShowInterstitial(std::move(picture), target.clickUrl);
  // Marked only once the overlay is gone: if the game ends while it is up, the version still
  // counts as not shown.
  Prefs().SetInt(pref::kCrossPromoLastShownVersion, cfg.version);
  Prefs().Save();
  Note(fmt::format("marked shown version={}", cfg.version));
}

std::filesystem::path CrossPromoManager::GetCachedImagePath(int version, const std::string& imageUrl) {
  return Prefs().dataFolder() / "crosspromo_cache" / fmt::format("crosspromo_v{}.{}", version, ExtensionOf(imageUrl));
}

Routine CrossPromoManager::DownloadImage(std::string url, std::filesystem::path savePath,
                                         std::function<void(Picture)> onDone) {
  Note("downloading image: " + url);
  const WebRequest request =
      Web().Get(url, {.timeout = std::chrono::seconds(timeoutSeconds), .mostBytes = kMostPictureBytes});
  co_await request.Done();

  const WebReply& reply = request.reply();
  // Null after a failed request as well as for bytes that DecodePicture refuses, so neither
  // reaches the cache. What is written is the decoded picture as PNG, whatever the file's
  // extension, and a failed write still leaves a picture to show.
  const Picture picture = reply.error.empty() ? DecodePicture(reply.body) : nullptr;
  if (!reply.error.empty()) {
    Log(fmt::format("CrossPromo: image download failed: {} ({}) url={}", reply.error, reply.status, url));
  } else if (!picture) {
    Log("CrossPromo: image download returned null texture.");
  } else if (WriteFile(savePath, picture->EncodePng())) {
    Note("cached image to: " + savePath.string());
  } else {
    Log("CrossPromo: failed to cache image: " + savePath.string());
  }
  onDone(picture);
}

Routine CrossPromoManager::ShowInterstitial(Picture tex, std::string clickUrl) {
  const Ref<GameObject> overlay =
      Instantiate([&](GameObject& root) { BuildCrossPromoOverlay(root, tex, clickUrl, dimAlpha); }, this);
  // The reference turns false when a tap has destroyed the overlay's root.
  co_await Until{[&overlay] { return !overlay; }};
}

void CrossPromoManager::Note(const std::string& line) const {
  if (verboseLogs) Log("CrossPromo: " + line);
}

}  // namespace bw
