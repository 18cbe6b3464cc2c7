#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/single_instance.h"
#include "game/online/promo/cross_promo_config.h"

namespace bw {

class Image;

// Fetches the promotion's configuration and shows its picture over the game, once for each version. It works on its
// own, from the first scene on.
class CrossPromoManager : public Component, public SingleInstance<CrossPromoManager> {
 public:
  // Taken from the game's addresses. Blank switches the promotion off.
  std::string configUrl;
  // Only one fetch for each launch when it is 0, so that no promotion breaks into a heist.
  float refreshIntervalSeconds = 0;
  float initialDelaySeconds = 2;
  float dimAlpha = 0.75f;
  int timeoutSeconds = 10;
  bool verboseLogs = false;

  static std::filesystem::path GetCachedImagePath(int version, const std::string& imageUrl);

 private:
  using Picture = std::shared_ptr<const Image>;

  void Awake() override;
  void OnEnable() override { bootRoutine_ = StartRoutine(CoBoot()); }
  void OnDisable() override { bootRoutine_.Stop(); }

  // One step after the other, so a fetch never overlaps another, or an overlay.
  Routine CoBoot();
  Routine FetchAndMaybeShow();
  Routine MaybeShowFromConfig(CrossPromoConfig cfg);
  Routine DownloadImage(std::string url, std::filesystem::path savePath, std::function<void(Picture)> onDone);
  Routine ShowInterstitial(Picture tex, std::string clickUrl);
  void Note(const std::string& line) const;

  RoutineHandle bootRoutine_;
};

}  // namespace bw
