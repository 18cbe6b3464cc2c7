/*
 * Builds and plays the effect clips of the equipment cards. AddCardEffectTemplates registers a
 * builder for each clip, Awake creates its parts once, and CoDisplay sets the sort order, waits
 * for CoPlay and gives the clip back to the pool. Tweens run beside the routine, so the waits in
 * CoPlay alone set how long a clip lives. Since a clip is used again, CoPlay has to put back
 * whatever its last run changed.
 */
#include "game/abilities/card_effect.h"

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/graphics/sprite_animator.h"

namespace bw {
namespace {

using enum Ease;

// Shows frame 0 from the start and puts the animator on the sprite's own object, which is why the
// clips reach it through Get on the sprite. Nothing here starts it; CoPlay calls Play.
Sprite& AddFlipbook(GameObject& root, std::string_view stem, int frames, float fps, bool loop) {
  Sprite& sprite = AddSprite(root, std::string(stem) + "0");
  sprite.gameObject().Add<SpriteAnimator>(
      SpriteAnimation{.frames = NumberedFrames(stem, frames), .fps = fps, .loop = loop});
  return sprite;
}

// Clears the alpha first, so a part starts unseen whether its last run left it opaque or faded. It
// does not wait for the tween.
void FadeIn(Ref<Sprite> sprite, float time) {
  sprite->color.a = 0;
  tween::Fade(sprite, 1, time, OutSine);
}

// Sets the starting size at once, so the tween does not depend on the size that the last run left
// behind.
void ScaleFrom(Node part, float from, float to, float time, Ease ease) {
  part.object->SetScale(from);
  tween::Scale(part, to, time, ease);
}

class CardEffectRopeArrow : public CardEffect {
  void Awake() override { arrow_ = AddSprite(gameObject(), "effectRopeArrow"); }
  Routine CoPlay() override {
    // The last run ended with the arrow at height 0, so it has to be lifted again before it can
    // fall.
    arrow_->gameObject().localPosition = {0, 380, 0};
    arrow_->gameObject().localRotation = 0;
    FadeIn(arrow_, 0.2f);
    co_await Seconds{0.6f};
    tween::MoveLocalY(arrow_, 0, 0.3f, InExpo);
    // The fall takes 0.3 seconds; the extra 0.05 lets the arrow land before it starts to quiver.
    co_await Seconds{0.35f};
    tween::ShakeRotation(arrow_, 1, {.strength = 2}, OutSine);
    co_await Seconds{0.6f};
    tween::Fade(arrow_, 0, 0.2f, OutSine);
    co_await Seconds{0.3f};
  }
  Ref<Sprite> arrow_;
};

// Six frames at 7.5 per second take 0.8 seconds, the same as the growth of the waves. The wait of
// 0.82 lets both finish.
class CardEffectNoiseArrow : public CardEffect {
  void Awake() override { waves_ = AddFlipbook(gameObject(), "effectNoise", 6, 7.5f, false); }
  Routine CoPlay() override {
    waves_->Get<SpriteAnimator>()->Play();
    ScaleFrom(waves_, 1, 2, 0.8f, OutSine);
    co_await Seconds{0.82f};
  }
  Ref<Sprite> waves_;
};

class CardEffectCloak : public CardEffect {
  void Awake() override {
    // The cloak's own night: dusk that wells up from the hem, and the stars of its lining.
    AddParticles(gameObject(),
                 {.sprite = "particleSmoke",
                  .rate = 26,
                  .duration = 0.8f,
                  .box = {230, 60},
                  .lifetime = {0.9f, 1.25f},
                  .speed = {160, 480},
                  .direction = {82, 98},
                  .drag = 1.2f,
                  .size = {0.8f, 1.4f},
                  .endSize = 0.6f,
                  .rotation = {0, 360},
                  .spin = {-70, 70},
                  .color = Color::Hex(0x4a2f8f).WithA(0.85f),
                  .fadeIn = 0.15f},
                 {0, -190, 0});
    AddParticles(gameObject(), {.sprite = "particleSpark",
                                .additive = true,
                                .rate = 20,
                                .duration = 1.2f,
                                .box = {250, 380},
                                .lifetime = {0.5f, 0.85f},
                                .speed = {30, 80},
                                .direction = 90,
                                .size = {0.4f, 0.95f},
                                .color = Color::Hex(0xdfe6ff),
                                .fadeIn = 0.4f});
  }
  // Only particles play here, so the wait has to cover them. The last smoke can live until 0.8 +
  // 1.25 = 2.05 seconds and the last spark until 1.2 + 0.85 = 2.05.
  Routine CoPlay() override { co_await Seconds{2.1f}; }
};

class CardEffectBlackJack : public CardEffect {
  void Awake() override { symbol_ = AddFlipbook(gameObject(), "effectBlackJack", 4, 10, false); }
  Routine CoPlay() override {
    // The last run played through the frames and left the symbol at scale 1.1, so frame and size
    // are both put back before it fades in.
    symbol_->SetSprite("effectBlackJack0");
    symbol_->gameObject().SetScale(1);
    FadeIn(symbol_, 0.2f);
    co_await Seconds{0.1f};
    symbol_->Get<SpriteAnimator>()->Play();
    tween::Scale(symbol_, 1.1f, 0.5f, OutSine);
    // Covers the growth of 0.5 seconds and the four frames, which take 0.4 at 10 per second.
    co_await Seconds{0.5f};
  }
  Ref<Sprite> symbol_;
};

// The boot comes down turned to one side, swaps its sprite, then lifts off to the other side while
// it fades.
class CardEffectBoot : public CardEffect {
  void Awake() override { boot_ = AddSprite(gameObject(), "boot0"); }
  Routine CoPlay() override {
    boot_->SetSprite("boot0");
    boot_->gameObject().localPosition = {25, 55, 0};
    boot_->gameObject().localRotation = -25;
    FadeIn(boot_, 0.1f);
    tween::MoveLocal(boot_, {0, 0, 0}, 0.5f, OutSine);
    tween::Rotate(boot_, 0, 0.4f, OutSine);
    // Outlasts the landing of 0.5 seconds. The next move is relative, so it must start from rest
    // at the origin to end at (-65, 55).
    co_await Seconds{0.6f};
    boot_->SetSprite("boot1");
    tween::MoveLocalBy(boot_, {-65, 55}, 0.6f, InSine);
    tween::Rotate(boot_, 15, 0.5f, InSine);
    co_await Seconds{0.2f};
    // Starts 0.2 seconds into the lift and takes 0.4, so the boot is gone just as its move of 0.6
    // ends.
    tween::Fade(boot_, 0, 0.4f, OutSine);
    co_await Seconds{0.8f};
  }
  Ref<Sprite> boot_;
};

// An eye that is dazzled and closes.
class CardEffectBlindingPowder : public CardEffect {
  // The last sparks burst at 0.4 seconds and live 1.3 at most, so they are gone by 1.7, well
  // within the 2.5 seconds that the whole clip takes.
  void Awake() override {
    eyeball_ = AddSprite(gameObject(), "eyeball");
    pupil_ = AddSprite(gameObject(), "pupill");
    AddParticles(gameObject(), {.sprite = "particleSpark",
                                .bursts = {{0.1f, 22}, {0.4f, 14}},
                                .box = {200, 120},
                                .lifetime = {0.7f, 1.3f},
                                .speed = {120, 420},
                                .gravity = {0, -120},
                                .drag = 2.5f,
                                .size = {0.2f, 0.6f},
                                .spin = {-180, 180},
                                .color = Color::Hex(0xfff6d8)});
  }
  Routine CoPlay() override {
    // CoCloseEye leaves both parts transparent and the pupil on its last closed sprite, so colour
    // and sprite are restored first.
    eyeball_->color = pupil_->color = kWhite;
    pupil_->SetSprite("pupill");
    pupil_->gameObject().localPosition = {0, -10, 0};
    pupil_->gameObject().SetScale(0);
    ScaleFrom(eyeball_, 0.7f, 1, 0.6f, OutBack);
    co_await Seconds{0.1f};
    tween::Scale(pupil_, 1, 0.3f, OutBack);
    // Both parts have reached full size by now: the eyeball needs 0.6 seconds from the start and
    // the pupil 0.3 from its own. The scale tweens below therefore do not meet the earlier ones.
    co_await Seconds{0.7f};
    tween::MoveLocalX(pupil_, 33, 0.5f, OutSine);
    tween::Scale(pupil_, {1, 0.7f}, 0.5f, OutSine);
    tween::Scale(eyeball_, {1, 0.95f}, 0.3f, OutSine);
    co_await Seconds{0.5f};
    // Awaited, not started on its own, because CoDisplay despawns the clip as soon as CoPlay
    // returns.
    co_await CoCloseEye();
  }
  Routine CoCloseEye() {
    // Ends the glance and the squash of the pupil, which were due to finish about now, so that
    // neither can work against the new size and move. Without the reset to 1 the closed sprites
    // would keep the squashed height of 0.7.
    tween::Kill(pupil_->gameObject());
    pupil_->gameObject().SetScale(1);
    pupil_->SetSprite("pupillClosed0");
    tween::MoveLocalX(pupil_, 46, 0.5f, InSine);
    co_await Seconds{0.3f};
    pupil_->SetSprite("pupillClosed1");
    // With the 0.3 seconds before it this makes 0.5, the length of the slide, so the pupil is at
    // rest for the last closed sprite.
    co_await Seconds{0.2f};
    pupil_->SetSprite("pupillClosed2");
    co_await Seconds{0.1f};
    tween::Fade(pupil_, 0, 0.1f, Linear);
    co_await Seconds{0.3f};
    // The eyeball fades only after the pupil is gone, and the final wait outlasts the fade by 0.1
    // seconds.
    tween::Fade(eyeball_, 0, 0.2f, Linear);
    co_await Seconds{0.3f};
  }
  Ref<Sprite> eyeball_, pupil_;
};

class CardEffectNumbing : public CardEffect {
  void Awake() override {
    ParticleSettings rising{.sprite = "particleBubble",
                            .rate = 40,
                            .duration = 0.45f,
                            .box = {220, 260},
                            .lifetime = {0.5f, 0.75f},
                            .speed = {120, 260},
                            .direction = {70, 110},
                            .size = {0.4f, 1.1f},
                            .endSize = 1.3f,
                            .color = Color::Hex(0x9be06a)};
    AddParticles(gameObject(), rising);
    // The second emitter keeps the area, speed and lifetime of the first, so both rise together,
    // but it emits a quarter as many particles and has no tint.
    rising.sprite = "particleSleep";
    rising.rate = 10;
    rising.color = kWhite;
    AddParticles(gameObject(), rising);
  }
  // Emission stops after 0.45 seconds and a particle lives 0.75 at most, which makes exactly 1.2.
  // A longer lifetime needs a longer wait.
  Routine CoPlay() override { co_await Seconds{1.2f}; }
};

class CardEffectRagePoison : public CardEffect {
  // Loops because one pass of four frames at 10 per second takes 0.4 seconds, while the clip lasts
  // 1.1. There is no fade at the end: the symbol goes with the clip.
  void Awake() override { symbol_ = AddFlipbook(gameObject(), "effectRage", 4, 10, true); }
  Routine CoPlay() override {
    symbol_->gameObject().SetScale(1);
    symbol_->Get<SpriteAnimator>()->Play();
    FadeIn(symbol_, 0.2f);
    co_await Seconds{0.1f};
    tween::Scale(symbol_, 3.5f, 0.5f, OutSine);
    co_await Seconds{1};
  }
  Ref<Sprite> symbol_;
};

class CardEffectFocusPotion : public CardEffect {
  void Awake() override {
    ring0_ = AddSprite(gameObject(), "focusRing0");
    ring1_ = AddSprite(gameObject(), "focusRing1");
    eye_ = AddSprite(gameObject(), "focusEye");
  }
  Routine CoPlay() override {
    ring0_->gameObject().SetScale(2.7f);
    ring1_->gameObject().SetScale(2);
    // The last run faded all three parts out, so each has to be brought back.
    for (const Ref<Sprite>& part : {ring0_, ring1_, eye_}) FadeIn(part, 0.2f);
    co_await Seconds{0.4f};
    tween::Scale(ring0_, 1.5f, 1, OutSine);
    co_await Seconds{0.2f};
    // The second ring starts 0.2 seconds after the first and takes 0.2 less, so both reach scale
    // 1.5 at the same moment, 1.4 seconds in. They hold there for 0.6 before the fade.
    tween::Scale(ring1_, 1.5f, 0.8f, OutSine);
    co_await Seconds{1.4f};
    for (const Ref<Sprite>& part : {ring0_, ring1_, eye_}) tween::Fade(part, 0, 0.2f, OutSine);
    co_await Seconds{0.2f};
  }
  Ref<Sprite> ring0_, ring1_, eye_;
};

class CardEffectGlove : public CardEffect {
  void Awake() override { glove_ = AddSprite(gameObject(), "glove0"); }
  Routine CoPlay() override {
    glove_->SetSprite("glove0");
    FadeIn(glove_, 0.2f);
    // No starting position is set, because the clip's last move brings the glove back to height 0
    // and has time to finish.
    tween::MoveLocalY(glove_, 25, 0.5f, OutSine);
    co_await Seconds{0.35f};
    glove_->SetSprite("glove1");
    co_await Seconds{0.4f};
    glove_->SetSprite("glove2");
    co_await Seconds{0.1f};
    tween::MoveLocalY(glove_, 0, 0.5f, OutSine);
    // Lets the return of 0.5 seconds finish before the glove fades.
    co_await Seconds{0.7f};
    tween::Fade(glove_, 0, 0.2f, OutSine);
    co_await Seconds{0.7f};
  }
  Ref<Sprite> glove_;
};

class CardEffectGuildSymbol : public CardEffect {
  void Awake() override { symbol_ = AddSprite(gameObject(), "effectGuildSymbol"); }
  Routine CoPlay() override {
    symbol_->gameObject().SetScale(1);
    FadeIn(symbol_, 0.8f);
    co_await Seconds{0.1f};
    tween::Scale(symbol_, 1.5f, 1, OutSine);
    // The growth ends after 1 second, so the symbol stands still at full size for 0.4 before it
    // fades.
    co_await Seconds{1.4f};
    tween::Fade(symbol_, 0, 0.4f, OutSine);
    co_await Seconds{0.4f};
  }
  Ref<Sprite> symbol_;
};

// Gives each effect class a plain function that the pool can keep as a builder. Adding the
// component is enough, since Awake makes the parts.
template <class Effect>
void Build(GameObject& root) {
  root.Add<Effect>();
}

}  // namespace

Routine CardEffect::CoDisplay(int order) {
  SetSortingOrder(this, order);
  co_await CoPlay();
  // Whatever is still moving is cut off here, so a CoPlay has to outlast its own tweens and
  // particles.
  Despawn(this);
}

// The names have to match the clips in the ability rules letter for letter, as the compiler does
// not compare them. A class name may differ: CardEffectBoot is registered as CardEffectBoots.
void AddCardEffectTemplates(Pool& pool) {
  pool.AddTemplate("CardEffectRopeArrow", Build<CardEffectRopeArrow>);
  pool.AddTemplate("CardEffectNoiseArrow", Build<CardEffectNoiseArrow>);
  pool.AddTemplate("CardEffectCloak", Build<CardEffectCloak>);
  pool.AddTemplate("CardEffectBlackJack", Build<CardEffectBlackJack>);
  pool.AddTemplate("CardEffectBoots", Build<CardEffectBoot>);
  pool.AddTemplate("CardEffectBlindingPowder", Build<CardEffectBlindingPowder>);
  pool.AddTemplate("CardEffectNumbing", Build<CardEffectNumbing>);
  pool.AddTemplate("CardEffectRagePoison", Build<CardEffectRagePoison>);
  pool.AddTemplate("CardEffectFocusPotion", Build<CardEffectFocusPotion>);
  pool.AddTemplate("CardEffectGlove", Build<CardEffectGlove>);
  pool.AddTemplate("CardEffectGuildSymbol", Build<CardEffectGuildSymbol>);
}

}  // namespace bw
