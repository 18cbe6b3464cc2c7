/*
 * Runs the title sequence as parallel routines: three waves of layer tweens, a timer, a pulsing
 * prompt and a breathing glow. The timer and the first touch both lead to CoSwitchScene, the touch
 * by way of CoSkip, which cuts the waves short and sends each layer straight to its end. Both ways
 * take their end points from Drifts, which works them out afresh from the layers' positions at
 * each call.
 */
#include "game/shell/intro/intro_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "game/shell/data/loadout.h"
#include "game/shell/intro/title_view.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// Leaves room for the slowest drifts: the floor starts at 1.2 s and takes 18, the cloud banks
// start at 4.2 s and take 15, so both end at 19.2 s.
constexpr float kIntroSeconds = 20;
constexpr float kFinishSeconds = 3;
// Long enough to take in the town first.
constexpr float kPromptDelay = 2.5f;

void Glide(const IntroController::Drift& drift, float seconds) {
  tween::MoveLocal(drift.layer, {drift.to, 0}, seconds, Ease::InOutSine);
}

}  // namespace

std::vector<IntroController::Drift> IntroController::Drifts() const {
  const auto x = [](const Ref<GameObject>& layer) { return layer->localPosition.x; };
  const float bottom = -UIUtility::GetScreenHeight() - UIUtility::GetScreenOffset();
  // End points are local to each layer's own parent. Where the x is the layer's present one plus
  // an amount, it counts from where the layer stands at the call.
  return {
      {0, star, {x(star), x(star) + 50}, 11}, {1, foreGround, {x(foreGround), 3186}, 16},
      {1, floor, {x(floor), -3135}, 18},      {1, skyline, {x(skyline), -2300}, 8},
      {1, dust1, {x(dust1), -2604}, 6},       {1, dust1_2, {x(dust1_2), -538}, 12},
      {1, house, {x(house), -2467}, 8},       {1, floorBottom, {0, bottom}, 16},
      {1, logo, {0, bottom / 2}, 16},         {2, dust2, {132, 438}, 8},
      {2, rail1, {x(rail1) + 200, 311}, 15},  {2, rail2, {x(rail2) - 200, 282}, 15},
  };
}

void IntroController::Start() {
  StartRoutine(CoZinkenGlow());
  animation_ = StartRoutine(CoIntroAnim());
  timer_ = StartRoutine(CoLoad());
  prompting_ = StartRoutine(CoPrompt());
  Audio().PlayUnlessMuted("theme", {.volume = 0.6f, .fadeIn = 1});
  Audio().PlayUnlessMuted("atmoNight", {.volume = 0.5f, .fadeIn = 1});
}

void IntroController::OnFingerDown(const Gesture&) {
  // The exchange lets just one touch through; later ones find `skip` already set.
  if (!std::exchange(skip, true)) StartRoutine(CoSkip());
}

Routine IntroController::CoZinkenGlow() {
  for (bool isBright = true;; isBright = !isBright) {
    tween::Fade(zinkenglow, isBright ? 0.8f : 0.2f, 1, Ease::InOutSine);
    co_await Seconds{1};
  }
}

Routine IntroController::CoPrompt() {
  co_await Seconds{kPromptDelay};
  tween::Fade(prompt, 1, 0.6f, Ease::OutSine);
  co_await Seconds{0.6f};
  // Starts with the dim half, since the fade above has just brought the prompt to full alpha.
  for (bool isBright = false;; isBright = !isBright) {
    tween::Fade(prompt, isBright ? 1 : 0.45f, 1.2f, Ease::InOutSine);
    co_await Seconds{1.2f};
  }
}

Routine IntroController::CoIntroAnim() {
  LoadManager::Instance->HideLoadOverlay();
  co_await Seconds{0.2f};
  StartWave(0);
  co_await Seconds{1};
  StartWave(1);
  co_await Seconds{3};
  StartWave(2);
  // BuildIntroScene sets these two layers to scale 1, and they grow to the scale that the title
  // view gives them.
  GrowNearLayers(8);
}

Routine IntroController::CoLoad() {
  co_await Seconds{kIntroSeconds};
  StartRoutine(CoSwitchScene());
}

Routine IntroController::CoSkip() {
  // Left running, the animation could start a slow wave over the quick finish, and the timer would
  // ask for the next scene as well.
  animation_.Stop();
  timer_.Stop();
  prompting_.Stop();
  // The loop is stopped, but its last tween may still be running and would work against the fade
  // to zero.
  tween::Kill(prompt);
  tween::Fade(prompt, 0, 0.3f, Ease::OutSine);
  // Only the layers' tweens: the load overlay may still be fading.
  for (const Drift& drift : Drifts()) {
    tween::Kill(drift.layer);
    Glide(drift, kFinishSeconds);
  }
  // Comes after the loop, because the Kill there also reaches the floor and dust2, which grow
  // here.
  GrowNearLayers(kFinishSeconds);
  co_await Seconds{kFinishSeconds};
  StartRoutine(CoSwitchScene());
}

Routine IntroController::CoSwitchScene() {
  PreferenceStore& prefs = Prefs();
  // Holds once, on the first intro after the tutorial: the block sets kFirstGameDone itself, so a
  // later intro leaves the player's equipment alone.
  if (prefs.GetBool(pref::kTutorialDone) && !prefs.GetBool(pref::kFirstGameDone)) {
    prefs.SetString(pref::kSelectedEquipmentCards, kFirstLoadout);
    prefs.SetBool(pref::kFirstIntroDone, true);
    prefs.SetBool(pref::kFirstGameDone, true);
    prefs.Save();
  }
  LoadManager::Instance->LoadSceneWithoutOverlay(scene::kMain);
  // The co_await is what makes this function a coroutine.
  co_await NextFrame{};
}

void IntroController::StartWave(int wave) {
  for (const Drift& drift : Drifts()) {
    if (drift.wave == wave) Glide(drift, drift.seconds);
  }
}

void IntroController::GrowNearLayers(float seconds) {
  for (GameObject* layer : {floor, dust2}) tween::Scale(layer, TitleView::kNearScale, seconds, Ease::InOutSine);
}

}  // namespace bw
