/*
 * Drives objects, components, routines, pools and signals through a simulated world and checks
 * what survives, what runs and in which order. Components append lines to a shared diary, Step
 * advances the world by frames of a sixtieth of a second, and the tests compare the diary with the
 * exact lines expected. Destruction and Start are deferred to a Step, so much depends on whether a
 * check stands before or after one. The diary belongs to the fixture, and the components hold only
 * a reference to it.
 */
#include "engine/core/pool.h"
#include "engine/core/scenes.h"
#include "engine/core/signal.h"
#include "engine/core/single_instance.h"
#include "engine/core/tween.h"
#include "fixtures/stage.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Writes down all that happens to it.
class Diarist : public Component {
 public:
  Diarist(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  Routine CoNoteAfter(float seconds, std::string word) {
    co_await Seconds{seconds};
    Note(word);
  }
  // The inner routine belongs to the other component, not to this one, so the two can end
  // separately while one awaits the other.
  Routine CoAwait(Ref<Diarist> other) {
    co_await other->CoNoteAfter(1, "step");
    Note("went on");
  }
  // Stopping takes effect at the next suspension: the code up to the following co_await still
  // runs, so "last words" is noted and the line after it is not.
  Routine CoStopSelf() {
    co_await NextFrame{};
    StopAllRoutines();
    Note("last words");
    co_await NextFrame{};
    Note("from the grave");
  }
  Routine CoCount() {
    for (int i = 0;; ++i) {
      Note(std::to_string(i));
      co_await Seconds{10};
    }
  }
  // The token is a by-value parameter and so lives in the coroutine frame; its use count tells
  // from outside whether that frame has been freed.
  Routine CoHold(std::shared_ptr<int> token) {
    co_await Until{[&] { return *token > 0; }};
  }
  Routine CoTouch(Ref<GameObject> object) {
    co_await Seconds{0.1f};
    Note(object->name);
  }

 protected:
  void Note(const std::string& word) { diary_.push_back(name_ + " " + word); }

 private:
  Diary& diary_;
  std::string name_;
};

class LifeDiarist : public Diarist {
  using Diarist::Diarist;
  // Writes "early" if Awake runs before the template has finished, because Life sets the tag only
  // after adding the component.
  void Awake() override { Note(Get<Diarist>() == this && gameObject().tag == "built" ? "awake" : "early"); }
  void Start() override { Note("start"); }
  void OnSpawned() override { Note("spawned"); }
  void OnDespawned() override { Note("despawned"); }
  void OnDestroy() override { Note("destroyed"); }
};

// Notes its start, knows whether it is enabled, and meddles with the tree as it wakes or is switched off.
class Meddler : public Diarist {
 public:
  using Meddle = std::function<void(Component&)>;
  Meddler(Diary& diary, std::string name, Meddle onAwake, Meddle onDisable = {})
      : Diarist(diary, std::move(name)), onAwake_(std::move(onAwake)), onDisable_(std::move(onDisable)) {}

  bool isOn = false;

 private:
  void Awake() override {
    if (onAwake_) onAwake_(*this);
  }
  void Start() override { Note("start"); }
  void OnEnable() override { isOn = true; }
  // The exchange moves the hook into a temporary before calling it, so the function being run does
  // not depend on the member, even when the hook takes this component off.
  void OnDisable() override {
    isOn = false;
    // Once, so that the object's end does not meddle again.
    if (onDisable_) std::exchange(onDisable_, {})(*this);
  }

  Meddle onAwake_, onDisable_;
};

class Lifetimes : public Stage {
 protected:
  // Destroys the objects and steps once while the diary still exists; members die after this body
  // but before the Stage base, so a later OnDestroy would write through a dangling reference.
  ~Lifetimes() override {
    for (GameObject* object : world.root().children()) Destroy(object);
    Step();
  }

  Diarist& NewDiarist(std::string name) { return NewObject().Add<Diarist>(diary, std::move(name)); }
  Template Life(std::string name) {
    return [this, name](GameObject& root) {
      root.Add<LifeDiarist>(diary, name);
      root.tag = "built";
    };
  }

  Diary diary;
};

// The ref still holds after Destroy and empties only in the Step. The five new diarists give freed
// slots a chance to be taken again, which must not make the old refs valid.
TEST_F(Lifetimes, ARefEmptiesAtTheFramesEndAndIgnoresTheNextOwnerOfItsSlot) {
  const Ref<GameObject> parent = NewObject();
  const Ref<Diarist> child = parent->AddChild("child").Add<Diarist>(diary, "a");
  Destroy(parent);
  EXPECT_TRUE(parent && child);
  Step();
  for (int i = 0; i < 5; ++i) NewDiarist("b");
  EXPECT_FALSE(parent || child);
}

// Loading "two" ends the objects of "one", so "a" is destroyed while the marked "b" leaves no such
// line.
TEST_F(Lifetimes, AWholeSceneWakesBeforeAnyOfItStartsAndOnlyMarkedObjectsSurviveIt) {
  scenes::Register("one", [this](GameObject& root) {
    Instantiate(Life("a"), root);
    DontDestroyOnLoad(Instantiate(Life("b"), root));
  });
  scenes::Register("two", [](GameObject&) {});
  for (const char* scene : {"one", "two"}) {
    scenes::LoadAsync(scene);
    Step();
  }
  EXPECT_THAT(diary, ElementsAre("a awake", "b awake", "a start", "b start", "a destroyed"));
}

// Awake has already run when the object is switched off, but its Start stays pending over inactive
// frames and then runs once.
TEST_F(Lifetimes, StartWaitsForTheObjectToBeActive) {
  GameObject& object = Instantiate(Life("a"));
  object.SetActive(false);
  Step(3);
  EXPECT_THAT(diary, ElementsAre("a awake"));
  object.SetActive(true);
  Step(3);
  EXPECT_THAT(diary, ElementsAre("a awake", "a start"));
}

// Destroying through a component takes its whole object and the children with it, so neither "a"
// beside the destroyer nor "b" below it may start. The survivor, made before the same Step, proves
// that other starts still run.
TEST_F(Lifetimes, WhatIsDestroyedAsItWakesNeverStarts) {
  const Meddler::Meddle destroy = [](Component& self) { Destroy(self); };
  const std::vector<std::pair<std::string, Template>> builds{
      {"its own", [&](GameObject& root) { root.Add<Meddler>(diary, "a", destroy); }},
      {"a sibling's",
       [&](GameObject& root) {
         root.Add<Meddler>(diary, "a", nullptr);
         root.Add<Meddler>(diary, "b", destroy);
       }},
      {"its parent's",
       [&](GameObject& root) {
         root.Add<Meddler>(diary, "a", destroy);
         root.AddChild("child").Add<Meddler>(diary, "b", nullptr);
       }},
  };
  for (const auto& [whose, build] : builds) {
    SCOPED_TRACE("destroyed in " + whose + " Awake");
    Instantiate(build);
    NewObject().Add<Meddler>(diary, "survivor", nullptr);
    Step();
    EXPECT_THAT(diary, ElementsAre("survivor start"));
    diary.clear();
  }
}

// The removed component leaves no line at all, not even "destroyed", since it never woke.
TEST_F(Lifetimes, WhatIsTakenOffWhileItsTemplateBuildsNeverWakes) {
  Instantiate([&](GameObject& root) {
    root.Add<LifeDiarist>(diary, "a");
    root.tag = "built";
    root.Remove<LifeDiarist>();
    root.Add<LifeDiarist>(diary, "b");
  });
  Step();
  EXPECT_THAT(diary, ElementsAre("b awake", "b start"));
}

// At sixty frames a second 0.2 s is 12 frames and 0.195 s is 11.7, so all three fall due on the
// 12th. The one started last has the earliest deadline and goes first; the tie keeps the start
// order.
TEST_F(Lifetimes, RoutinesResumeByDeadlineThenInStartOrderAndOnTheExactFrame) {
  Diarist& a = NewDiarist("a");
  a.StartRoutine(a.CoNoteAfter(0.2f, "second"));
  a.StartRoutine(a.CoNoteAfter(0.2f, "third"));
  a.StartRoutine(a.CoNoteAfter(0.195f, "first"));
  Step(11);
  EXPECT_THAT(diary, IsEmpty());
  Step();
  EXPECT_THAT(diary, ElementsAre("a first", "a second", "a third"));
}

// The owner is the component whose member coroutine it is, not the one that called StartRoutine.
// Thus the survivor's routine outlives the starter, while removing just the component is enough to
// end the one of "removed".
TEST_F(Lifetimes, ARoutineEndsWithItsOwnComponentWhoeverStartedIt) {
  Diarist& starter = NewDiarist("starter");
  Diarist& doomed = NewDiarist("doomed");
  Diarist& removed = NewDiarist("removed");
  Diarist& survivor = NewDiarist("survivor");
  for (Diarist* owner : {&doomed, &removed, &survivor}) starter.StartRoutine(owner->CoNoteAfter(0.1f, "woke"));
  const auto token = std::make_shared<int>(0);
  starter.StartRoutine(doomed.CoHold(token));
  Destroy(starter);
  Destroy(doomed);
  removed.gameObject().Remove<Diarist>();
  Step();
  // One Step is well short of any wake-up, so the count can only have dropped because the held
  // frame was destroyed, not because the routine finished.
  EXPECT_EQ(token.use_count(), 1) << "its locals are freed at once";
  Step(10);
  EXPECT_THAT(diary, ElementsAre("survivor woke"));
}

// The inner wait of b is dropped without its note, yet a must not hang on it: it continues past
// the co_await.
TEST_F(Lifetimes, AStepWhoseComponentDiesIsSkipped) {
  Diarist& a = NewDiarist("a");
  Diarist& b = NewDiarist("b");
  a.StartRoutine(a.CoAwait(b));
  Destroy(b);
  Step(61);
  EXPECT_THAT(diary, ElementsAre("a went on"));
}

TEST_F(Lifetimes, ARoutineMayStopItselfOrBeHeldAndGoOn) {
  Diarist& a = NewDiarist("a");
  a.StartRoutine(a.CoStopSelf());
  Step(3);
  const RoutineHandle counting = a.StartRoutine(a.CoCount());
  counting.Suspend();
  Step(700);
  // 700 frames are about 11.7 s, past the 10 s wait, and no Step follows, so the overdue routine
  // has to continue within Resume itself.
  counting.Resume();
  EXPECT_THAT(diary, ElementsAre("a last words", "a 0", "a 1"));
}

// The touch comes after 6 frames, when the object is long gone, and the other routine is due after
// 12. Both lie within the 20 steps, so the failure must leave the second one running.
TEST_F(Lifetimes, FollowingAnEmptyRefEndsOnlyThatRoutineAndIsReported) {
  Diarist& a = NewDiarist("a");
  GameObject& gone = NewObject();
  a.StartRoutine(a.CoTouch(gone));
  a.StartRoutine(a.CoNoteAfter(0.2f, "unharmed"));
  Destroy(gone);
  Step(20);
  EXPECT_THAT(diary, ElementsAre("a unharmed"));
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("empty bw::Ref<bw::GameObject>")));
  ClearProblems();
}

// The card goes back one frame into a six-frame routine and tween, then is spawned again at once.
// Twenty more frames would show either of them still acting on it, and x must be back at 0.
TEST_F(Lifetimes, AReusedObjectCarriesNoRoutineOrTweenOver) {
  Pool& pool = NewObject().Add<Pool>("Pool");
  pool.AddTemplate("card", Life("card"));
  Diarist& card = pool.Spawn<Diarist>("card");
  card.StartRoutine(card.CoNoteAfter(0.1f, "stale"));
  tween::MoveLocal(card, {100, 0, 0}, 0.1f, Ease::Linear);
  Step();
  Despawn(card);
  // A second Despawn must neither call the hook again nor stock the card twice, or two later
  // spawns would share one object.
  Despawn(card);
  EXPECT_EQ(&pool.Spawn<Diarist>("card"), &card);
  EXPECT_NE(&pool.Spawn<Diarist>("card"), &card) << "returned twice, but in stock once";
  Step(20);
  EXPECT_THAT(diary, testing::Not(testing::Contains("card stale")));
  EXPECT_THAT(diary, testing::Contains("card despawned").Times(1));
  EXPECT_EQ(card.gameObject().localPosition.x, 0);
}

// The clip is a child of the card but belongs to the other pool. It has to be returned there
// before the card's own pool takes the card down, and the name "Cards" is free even before the
// Step.
TEST_F(Lifetimes, AChildFromAnotherPoolGoesHomeInsteadOfVanishingWithItsParent) {
  Pool& cards = NewObject().Add<Pool>("Cards");
  Pool& clips = NewObject().Add<Pool>("Clips");
  cards.AddTemplate("card", [](GameObject&) {});
  clips.AddTemplate("clip", Life("clip"));
  GameObject& card = cards.Spawn("card");
  const Ref<GameObject> clip = clips.Spawn("clip", card);
  Despawn(card);
  Destroy(cards);
  EXPECT_FALSE(Pool::Named("Cards"));
  Step();
  EXPECT_THAT(diary, testing::Contains("clip despawned").Times(1));
  EXPECT_EQ(&clips.Spawn("clip"), clip);
}

// Switching off the parent runs the first hook in the middle of the sweep. Whatever it changes, an
// object must end up active exactly if it is switched on itself and its parent is active, and isOn
// must agree. An object moved to the top is therefore enabled again, while a sibling added late
// stays off.
TEST_F(Lifetimes, SwitchingOffReachesEverySiblingWhateverTheHooksDoToTheTree) {
  const std::vector<std::pair<std::string, Meddler::Meddle>> meddles{
      {"moves its object to the top", [](Component& self) { self.gameObject().SetParent(nullptr); }},
      {"moves its object under a sibling",
       [](Component& self) { self.gameObject().SetParent(self.gameObject().parent()->children().back()); }},
      {"takes itself off", [](Component& self) { self.gameObject().Remove<Meddler>(); }},
      {"adds a sibling",
       [this](Component& self) { self.gameObject().parent()->AddChild("late").Add<Meddler>(diary, "late", nullptr); }},
  };
  for (const auto& [what, meddle] : meddles) {
    SCOPED_TRACE("a hook that " + what);
    GameObject& parent = NewObject();
    GameObject& first = parent.AddChild("first");
    first.Add<Meddler>(diary, "first", nullptr, meddle);
    first.Add<Meddler>(diary, "first too", nullptr);
    for (const char* name : {"second", "third"}) parent.AddChild(name).Add<Meddler>(diary, name, nullptr);
    parent.SetActive(false);
    world.root().Visit(true, [](GameObject& object) {
      const GameObject* above = object.parent();
      EXPECT_EQ(object.activeInHierarchy(), object.activeSelf() && (!above || above->activeInHierarchy()))
          << object.name;
    });
    for (const Meddler* meddler : world.root().GetInChildren<Meddler>(true)) {
      EXPECT_EQ(meddler->isOn, meddler->gameObject().activeInHierarchy()) << meddler->gameObject().name;
    }
    // Clears the tree so that the checks of the next round see only its own objects.
    for (GameObject* object : world.root().children()) Destroy(object);
    Step();
  }
}

// During event 1 "dropped" is disconnected before its turn and hears nothing, and "late" joins too
// late to hear it. Event 2 reaches the rest in the order they connected.
TEST_F(Lifetimes, AnEventReachesThoseConnectedWhenItWasSentAndStillConnected) {
  Signal<int> signal;
  GameObject& early = NewObject();
  GameObject& dropped = NewObject();
  GameObject& other = NewObject();
  GameObject& late = NewObject();
  const auto listen = [&](GameObject& owner, const std::string& name) {
    // The name is copied because the parameter may refer to a temporary string that is gone when
    // the signal fires.
    signal.Connect(owner, [&diary = diary, name](int event) { diary.push_back(name + " " + std::to_string(event)); });
  };
  signal.Connect(early, [&](int event) {
    diary.push_back("early " + std::to_string(event));
    // Without this return the second event would connect "late" again.
    if (event > 1) return;
    signal.Disconnect(dropped);
    listen(late, "late");
  });
  listen(dropped, "dropped");
  listen(other, "other");
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_THAT(diary, ElementsAre("early 1", "other 1", "early 2", "other 2", "late 2"));
}

struct Store : Component, SingleInstance<Store> {
  void Awake() override { RegisterForApp(); }
};

// The instance that registered first stays in place; the second one is gone after the Step.
TEST_F(Lifetimes, ADuplicateSingleInstanceDestroysItself) {
  Store& first = NewObject().Add<Store>();
  const Ref<Store> second = NewObject().Add<Store>();
  Step();
  EXPECT_EQ(Store::Instance, &first);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace bw
