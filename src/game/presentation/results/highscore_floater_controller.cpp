/*
 * Plays a banner once over about 3.4 seconds: it rises and fades in, a shine spins up with it,
 * then all of it fades out and is destroyed. BuildHighscoreFloater makes the parts, and Setup
 * fills and hides them before it starts the routine. The object must stand in its final place
 * before Setup, as the routine moves it relative to that.
 */
#include "game/presentation/results/highscore_floater_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/platform/terms.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/menu/styles.h"

namespace bw {

void HighscoreFloaterController::Setup(int layer) {
  text->SetText(Translate("result.highscore.new"));
  wappen->SetSprite(fmt::format("wappen{}", CurrentHeistID()));
  // The list order is the drawing order: with layer 65 the shine gets 65 and the wappen 68. Zero
  // alpha lets CoDisplay fade them in.
  for (Renderer* part : std::initializer_list<Renderer*>{shine, bg, text, wappen}) {
    part->sortingOrder = layer++;
    part->color = kWhite.WithA(0);
  }
  StartRoutine(CoDisplay());
}

Routine HighscoreFloaterController::CoDisplay() {
  const auto fadeBanner = [this](float alpha, float seconds, Ease ease) {
    for (Renderer* part : std::initializer_list<Renderer*>{bg, text, wappen}) tween::Fade(part, alpha, seconds, ease);
  };
  gameObject().localPosition.y -= 100;
  gameObject().SetScale(0.9f);
  tween::MoveLocalBy(this, {0, 100}, 0.6f, Ease::OutSine);
  tween::Scale(this, 1, 0.6f, Ease::OutSine);
  tween::MoveLocal(wappen, {-10, 167, 0}, 1, Ease::OutSine);
  fadeBanner(1, 0.6f, Ease::OutSine);
  co_await Seconds{0.2f};

  Audio().Play("Highscore");
  tween::Fade(shine, 1, 1, Ease::OutSine);
  tween::Scale(shine, 4, 1, Ease::OutSine);
  tween::Rotate(shine, 280, 1, Ease::OutSine);
  co_await Seconds{2};
  tween::Scale(shine, 1, 0.3f, Ease::InSine);
  co_await Seconds{0.2f};

  tween::Fade(shine, 0, 0.3f, Ease::InSine);
  fadeBanner(0, 0.3f, Ease::InSine);
  tween::MoveLocalBy(this, {0, -100}, 0.6f, Ease::InSine);
  // Outlasts the 0.6-second slide, so that it is not cut short.
  co_await Seconds{1};
  Destroy(this);
}

void BuildHighscoreFloater(GameObject& root) {
  auto& banner = root.Add<HighscoreFloaterController>();
  banner.shine = AddSprite(root, "shine", {0, 100, 0});
  banner.bg = AddSliced(root, "banner", {980, 180}, {0, -50, 0});
  banner.text = AddText(root, "", style::Label(720, 72), {0, -47, 0});
  banner.wappen = AddSprite(root, "", {-10, 90, 0});
}

}  // namespace bw
