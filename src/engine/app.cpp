/*
 * Builds the services from the setup and the surroundings, and steps them in a fixed order: web,
 * cloud and game services are polled and notices shown before input is dispatched, all within the
 * world's frame; sound follows it.
 */
#include "engine/app.h"

#include "engine/core/random.h"

namespace bw {

App::App(const Setup& setup, const Surroundings& surroundings)
    : prefs_(setup.dataDir),
      calendar_(surroundings.clock),
      web_(surroundings.browser),
      cloud_(setup.cloudDir),
      gameServices_(setup.dataDir),
      audio_(surroundings.audio),
      camera_(setup.screenWidth, setup.screenHeight) {
  random::Seed(surroundings.seed);
}

void App::Step(double seconds) {
  world_.BeginFrame(seconds);
  web_.Poll();
  cloud_.Poll();
  gameServices_.Poll();
  ShowNotices();
  input_.Dispatch();
  world_.FinishFrame();
  audio_.Update(static_cast<float>(seconds));
  // Last, so that what the steps above saved is committed with this frame.
  prefs_.EndFrame();
}

void App::ShowNotices() {
  for (const Notice& notice : prefs_.TakeNotices()) {
    ShowAlert({Translate(notice.titleTerm),
               Translate(notice.messageTerm, fmt::arg("detail", notice.detail)),
               {{Translate("button.ok")}}});
  }
}

}  // namespace bw
