#include <algorithm>

#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "game/shell/fonts/font_outline_auto_applier.h"
#include "game/shell/intro/intro_controller.h"
#include "game/shell/intro/title_view.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// Shifts the layer's parent so that its drift ends where the layer stands now, and sets it back by `way`.
void Rewind(const IntroController& intro, GameObject& layer, Vec2 way) {
  const std::vector<IntroController::Drift> drifts = intro.Drifts();
  const Vec3 end{std::ranges::find(drifts, &layer, [](const auto& drift) { return drift.layer.get(); })->to, 0};
  layer.parent()->localPosition = layer.localPosition - end;
  layer.localPosition = end - Vec3{way, 0};
}

// It parts from its twin and leaves by the top of the screen.
GameObject& AddCloudBank(GameObject& root, float side) {
  GameObject& holder = root.AddChild("layer");
  GameObject& bank = AddSprite(holder, "titleCloudBank", {side * 420, 2000, 0}, TitleView::kCloudOrder).gameObject();
  bank.localScale.x = side;
  return bank;
}

// Under the title, clear of the house and its sign as they rise, and hidden until the intro brings it in.
Text& AddPrompt(GameObject& logo) {
  constexpr int kAboveEverything = 30;
  Text& prompt =
      AddOutline(AddText(logo, Translate("intro.tap"), style::Label(1100, 64), {0, -290, 0}, kAboveEverything));
  prompt.color.a = 0;
  return prompt;
}

}  // namespace

// The view sinks through the clouds to the town: the nearer a layer, the further it rises.
void BuildIntroScene(GameObject& root) {
  AddSceneFrame(root);
  const TitleView view = BuildTitleView(root);
  view.FitGrounds();

  auto& intro = root.Add<IntroController>();
  intro.foreGround = view.groundTop;
  intro.skyline = view.skyline;
  intro.house = view.house;
  intro.floor = view.roofs;
  intro.dust1 = view.farMist;
  intro.dust1_2 = view.nearMist;
  intro.dust2 = view.wisp;
  intro.moon = view.moon;
  intro.star = view.star;
  intro.rail1 = AddCloudBank(root, 1);
  intro.rail2 = AddCloudBank(root, -1);
  intro.zinkenglow = view.signGlow;
  intro.logo = view.logo;
  intro.floorBottom = view.groundBottom;
  intro.prompt = AddPrompt(*view.logo);

  Rewind(intro, *intro.star, {0, -120});
  Rewind(intro, *intro.dust2, {-400, 60});
  Rewind(intro, *intro.skyline, {0, 200});
  Rewind(intro, *intro.dust1, {0, 240});
  Rewind(intro, *intro.floor, {0, 280});
  Rewind(intro, *intro.dust1_2, {0, 330});
  Rewind(intro, *intro.house, {0, 700});
  Rewind(intro, *intro.floorBottom, {0, 560});
  Rewind(intro, *intro.foreGround, {0, 160});
  Rewind(intro, *intro.logo, {0, -110});
  Rewind(intro, *intro.rail1, {0, 1950});
  Rewind(intro, *intro.rail2, {0, 1650});
  intro.floor->SetScale(1);
  intro.dust2->SetScale(1);
}

}  // namespace bw
