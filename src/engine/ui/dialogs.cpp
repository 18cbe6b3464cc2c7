/*
 * Keeps a queue of alerts and shows the front one, apart from a single busy indicator that has no
 * queue. ShowAlert appends to the queue and OpenNext builds its front entry, unless an alert is
 * already open. BuildAlert stacks the rows in a Column and then sizes the panel to fit them.
 * Pressing a button leads to Answer, which removes the alert, opens the next one and only then
 * runs the button's call. The queue entry must stay at the front for as long as its alert is open,
 * since both BuildAlert and Answer read it from there.
 */
#include "engine/ui/dialogs.h"

#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace bw {
namespace {

// Above and nearer than anything of the game's.
constexpr int kSpinnerOrder = 1'000'000'000;
// One above the spinner, so an alert covers it. From here the layers go up by one: shade, panel,
// button, words.
constexpr int kAlertOrder = kSpinnerOrder + 1;
constexpr float kAlertDepth = -100'000;

// Larger than any screen.
constexpr Vec2 kCover{10'000, 10'000};
constexpr float kPanelWidth = 1000;
constexpr float kPadding = 100;
constexpr float kGap = 36;
constexpr float kTextWidth = kPanelWidth - 2 * kPadding;
constexpr Vec2 kButtonSize{680, 140};
constexpr Vec2 kLabelBox = kButtonSize - Vec2{100, 40};
constexpr float kOpenSeconds = 0.2f;

class Spinner : public Component {
  static constexpr float kDegreesASecond = -180;
  // Scaled by the frame time, so a full turn takes two seconds at any frame rate.
  void Update() override { gameObject().localRotation += kDegreesASecond * clock::DeltaTime(); }
};

// Fills the panel from the top down.
struct Column {
  // The parent of the rows. Its origin is the top edge of the first row.
  GameObject& object;
  float height = 0;

  // Answers the centre of the next row.
  Vec3 Next(float rowHeight) {
    // The gap goes between rows only. Rows of 80 and 200 get the centres -40 and -216, and leave
    // height at 80 + 36 + 200 = 316.
    if (height > 0) height += kGap;
    height += rowHeight;
    return {0, rowHeight / 2 - height, -1};
  }

  // An alert may quote anything, such as a server's error.
  void AddParagraph(const std::string& words, TextStyle style) {
    // An empty title or message takes neither a row nor a gap.
    if (words.empty()) return;
    style.wrap = style.foreign = true;
    Text& text = AddText(object, words, style, {0, 0, 0}, kAlertOrder + 3);
    // The height is known only once the words have been wrapped, so the text is made at the origin
    // first and moved to its row here.
    text.gameObject().localPosition = Next(text.size().y);
  }

  Button& AddButton(const std::string& label, const DialogTheme& theme) {
    GameObject& button =
        AddSliced(object, theme.button, kButtonSize, Next(kButtonSize.y), kAlertOrder + 2).gameObject();
    AddText(button, label, {.size = 54, .color = theme.labelColor, .bold = true, .box = kLabelBox}, {0, 0, 0},
            kAlertOrder + 3);
    button.Add<BoxCollider>(kButtonSize);
    return button.Add<Button>();
  }
};

}  // namespace

void Dialogs::ShowAlert(Alert alert) {
  // Without a button there would be no way on.
  if (alert.buttons.empty()) alert.buttons.push_back({"OK"});
  // The reference is used only until OpenNext, before anything can take the entry off the queue.
  Pending& pending = alerts_.emplace_back(std::move(alert));
  for (const AlertButton& button : pending.alert.buttons) {
    // Taken now, while the owner still exists, because the alert may wait long behind others. No
    // owner gives nullopt, which Answer reads as no condition.
    pending.owners.push_back(button.owner ? std::optional(Lifetime(*button.owner)) : std::nullopt);
  }
  OpenNext();
}

void Dialogs::OpenNext() {
  if (alert_ || alerts_.empty()) return;
  alert_ = Instantiate([this](GameObject& root) { BuildAlert(root); });
  DontDestroyOnLoad(alert_);
  Input().modal = alert_;
}

void Dialogs::BuildAlert(GameObject& root) {
  const Alert& alert = alerts_.front().alert;
  root.name = "Alert";
  root.localPosition.z = kAlertDepth;
  root.Add<BoxCollider>(kCover);
  ColorRect& shade = AddRect(root, kBlack.WithA(0), kCover, {0, 0, 0}, kAlertOrder);
  tween::Fade(shade, 0.6f, kOpenSeconds, Ease::OutSine);

  // Has no size yet: the height follows from the rows, which need the panel as their parent.
  SlicedSprite& panel = AddSliced(root, theme.panel, {0, 0}, {0, 0, 0}, kAlertOrder + 1);
  Column column{panel.gameObject().AddChild("content")};
  column.AddParagraph(alert.title, {.size = 68, .color = theme.titleColor, .bold = true, .box = {kTextWidth, 170}});
  column.AddParagraph(alert.message, {.size = 50, .color = theme.messageColor, .box = {kTextWidth, 800}});
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    // Bound by index, which Answer uses for both the buttons and their owners. The two lists must
    // keep the same order and length.
    column.AddButton(alert.buttons[i].label, theme).Bind(alert.buttons[i].handler, root, [this, i] { Answer(i); });
  }
  panel.dimensions = {kPanelWidth, column.height + 2 * kPadding};
  // Rows hang down from the content's origin, so raising it by half their height centres them.
  // With 316 of rows the panel is 516 high, which leaves 100 above and below.
  column.object.localPosition.y = column.height / 2;
  panel.gameObject().SetScale(0.9f);
  tween::Scale(panel, 1.0f, kOpenSeconds, Ease::OutBack);
}

void Dialogs::Answer(std::size_t button) {
  // Moved out before the pop, because the call and its owner are needed after the entry is gone.
  const Pending answered = std::move(alerts_.front());
  alerts_.pop_front();
  alert_->SetActive(false);
  Destroy(std::exchange(alert_, nullptr));
  // Must come before OpenNext, which sets the modal object again if another alert is waiting.
  Input().modal = nullptr;
  OpenNext();

  // Last, so that the call finds the queue in order and may itself show an alert. That one opens
  // at once if none is open, or else waits at the back.
  const auto& call = answered.alert.buttons[button].call;
  const std::optional<Lifetime>& owner = answered.owners[button];
  if (call && (!owner || owner->Holds())) call();
}

void Dialogs::StartBusyIndicator() {
  // Starts are not counted: a second one does nothing, and one stop ends them all.
  if (spinner_) return;
  spinner_ = Instantiate([this](GameObject& root) {
    root.name = "BusyIndicator";
    root.Add<Sprite>(theme.spinner).sortingOrder = kSpinnerOrder;
    root.Add<Spinner>();
  });
  DontDestroyOnLoad(spinner_);
}

void Dialogs::StopBusyIndicator() { Destroy(std::exchange(spinner_, nullptr)); }

}  // namespace bw
