/*
 * Steps an engine frame by frame and checks what the scene layer did from the notes that
 * callbacks, routines, tweens and events leave behind. The notes go into one shared list in the
 * order things happen, so a single comparison tells both what ran and when. Taking the notes
 * empties the list, and each later check then sees just what came after. Work is asked for first
 * and takes effect as frames pass, so the tests step frames or seconds between asking and
 * checking.
 */
#include "engine/scene/animator.h"
#include "engine/ui/binding.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// A Static goes back to its first value when the engine restarts, as the counter at the end of
// these tests shows.
Static<Notes> notes;
// Hands the list over and leaves an empty one in its place. Reading through *notes instead, as one
// check does, leaves the notes for the next check.
Notes takeNotes() {
    return std::exchange(*notes, {});
}

/// Notes each callback under its node's name.
struct Probe : Component {
    Ref<Node> target;
    Ref<Probe> peer;
    int rank = 0;

    void note(const std::string& what) { notes->push_back(node().name + " " + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    int priority() const override { return rank; }
};

struct Plain : Component {};

// Both parameters are taken by value: the coroutine outlives the call that made it, and a
// reference to a caller's temporary would dangle once the wait had suspended it.
Routine noteAfter(engine::Wait wait, std::string text) {
    co_await wait;
    notes->push_back(text);
}

Plain& plain() {
    return Scene::create("plain").add<Plain>();
}

using SceneTest = EngineTest;

// One of each kind of work is queued for the same frame, in an order unlike that of the phases, so
// the notes can only come out right if the phases sort them.
TEST_F(SceneTest, AFrameRunsItsPhasesInOrderByPriorityThenCreation) {
    Scene::build("top", nullptr, [](Node& top) {
        top.addChild("a").add<Probe>();
        // The rank is set after add() and still counts, because awake() waits until the whole
        // build function has returned. With -1 it puts "b" before "a", which was created first.
        top.addChild("b").add<Probe>().rank = -1;
        EXPECT_THAT(*notes, IsEmpty());
    });
    EXPECT_THAT(takeNotes(), ElementsAre("b awake", "a awake", "b enable", "a enable"));

    Plain& owner = plain();
    owner.startRoutine(noteAfter(endOfFrame(), "end of frame"));
    owner.tween(0, [](float) { notes->push_back("tween"); });
    owner.startRoutine(noteAfter(nextFrame(), "routine"));
    owner.invoke([] { notes->push_back("call"); }, 0);
    // Destruction waits for the end of the frame: "a" still starts, updates and has its late
    // update, and goes only after the end-of-frame routine.
    destroy(*Scene::find("a"));
    frames();
    EXPECT_THAT(takeNotes(),
                ElementsAre("b start", "a start", "b update", "a update", "call", "routine",
                            "tween", "b late", "a late", "end of frame", "a disable", "a destroy"));
}

// The node is switched off before the Probe is added, so not even awake() runs. Two rounds of
// showing and hiding then give enable and disable twice, but awake and start once.
TEST_F(SceneTest, AnInactiveNodeWakesWhenShownAndStartsOnce) {
    Node& node = Scene::create("a");
    node.setActive(false);
    node.add<Probe>();
    frames();
    EXPECT_THAT(takeNotes(), IsEmpty());
    for (int i = 0; i < 2; ++i) {
        node.setActive(true);
        frames();
        node.setActive(false);
        frames();
    }
    EXPECT_THAT(takeNotes(),
                ElementsAre("a awake", "a enable", "a start", "a update", "a late", "a disable",
                            "a enable", "a update", "a late", "a disable"));
}

// A frame is a sixtieth of a second here. At scale 0 the real wait ends on frame 60 while the
// scaled one has gained nothing; at scale 0.5 that one needs 120 more frames for its second. Each
// check stops one frame short first, to pin the exact frame.
TEST_F(SceneTest, ScaledWaitsStandStillWhileRealOnesGoOn) {
    Plain& owner = plain();
    owner.startRoutine(noteAfter(seconds(1), "scaled"));
    owner.startRoutine(noteAfter(realSeconds(1), "real"));
    Time::timeScale(0);
    frames(59);
    EXPECT_THAT(takeNotes(), IsEmpty());
    frames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("real"));
    Time::timeScale(0.5f);
    frames(119);
    EXPECT_THAT(takeNotes(), IsEmpty());
    frames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("scaled"));
}

Routine stopsEverything(Ref<Component> owner) {
    co_await nextFrame();
    // Stopping does not cut the running body short. It goes on to its next co_await and is not
    // resumed from there, so the routine awaited below leaves no note.
    owner->stopAllRoutines();
    notes->push_back("ran on to its wait");
    co_await noteAfter(nextFrame(), "never");
}

TEST_F(SceneTest, ARoutineMayStopItselfAndItsSiblings) {
    Plain& owner = plain();
    // Both routines wake in the next frame, this one first since it was started first, and it
    // stops its sibling before the sibling's turn. The handle reads true while its routine lives
    // and false afterwards.
    const RoutineHandle first = owner.startRoutine(stopsEverything(owner));
    owner.startRoutine(noteAfter(nextFrame(), "sibling"));
    EXPECT_TRUE(first);
    frames(3);
    EXPECT_FALSE(first);
    EXPECT_THAT(takeNotes(), ElementsAre("ran on to its wait"));
}

// Destroying the owner drops both the routine and the delayed call. Hiding its node ends the
// routine alone, and the call still comes after its second. The cancelled call is gone either way,
// as only that one carries the name.
TEST_F(SceneTest, WhatWasPutOffEndsWithItsOwner) {
    for (const bool destroyed : {true, false}) {
        Plain& owner = plain();
        owner.startRoutine(noteAfter(seconds(1), "routine"));
        owner.invoke([] { notes->push_back("call"); }, 1);
        owner.invoke([] { notes->push_back("cancelled"); }, 1, "name");
        owner.cancelInvoke("name");
        destroyed ? destroy(owner.node()) : owner.node().setActive(false);
        run(2);
        EXPECT_EQ(takeNotes(), destroyed ? Notes{} : Notes{"call"});
    }
}

Routine usesEmptyRef() {
    // Waiting first makes the exception rise inside a later frame, when the scene resumes the
    // routine, and not in the call that starts it.
    co_await nextFrame();
    Ref<Node> { } -> setActive(true); }

// The inner routine's exception passes through this co_await, so the line after it is skipped and
// one error is logged for the pair.
Routine awaitsFailure() {
    co_await usesEmptyRef();
    notes->push_back("never");
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    plain().startRoutine(awaitsFailure());
    plain().startRoutine(noteAfter(nextFrame(), "other"));
    frames(2);
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                ElementsAre(HasSubstr("empty reference to a Node")));
    EXPECT_THAT(takeNotes(), ElementsAre("other"));
}

TEST_F(SceneTest, ARaiseCallsTheListenersItBeganWithUnlessTheyDied) {
    Event<int> event;
    engine::Object first, leaver, joiner;
    auto mortal = std::make_unique<engine::Object>();
    event.add(&first, [&](int round) {
        // Round 1 changes the list while it is being walked: "leaver" is still called, "joiner"
        // has to wait, and "mortal" is skipped because its owner is dead. Round 2 then reaches
        // "joiner" alone, and this return keeps it from being added again.
        if (round > 1) return;
        event.remove(&leaver);
        event.add(&joiner, [] { notes->push_back("joiner"); });
        mortal.reset();
    });
    event.add(&leaver, [] { notes->push_back("leaver"); });
    event.add(mortal.get(), [] { notes->push_back("mortal"); });
    event.raise(1);
    event.raise(2);
    EXPECT_THAT(takeNotes(), ElementsAre("leaver", "joiner"));
}

// Disabling ends the listening for good. Enabling the component again does not bring it back, so
// the second raise goes unheard.
TEST_F(SceneTest, ListeningEndsWhenTheComponentIsDisabled) {
    Event<> event;
    Plain& owner = plain();
    owner.listen(event, [] { notes->push_back("heard"); });
    event.raise();
    owner.enabled(false);
    owner.enabled(true);
    event.raise();
    EXPECT_THAT(takeNotes(), ElementsAre("heard"));
}

struct Keeper : SceneSingleton<Keeper> {
    void awake() override {
        // Notes only the copy that stays, so a second "kept" would betray a later copy that had
        // taken over.
        if (keepFirstCopy()) notes->push_back("kept");
    }
};

TEST_F(SceneTest, ALoadWaitsForTheFrameEndAndSparesKeptNodes) {
    Scene::define("stage", [](Node& root) { root.addChild("keeper").add<Keeper>(); });
    Scene::load("stage");
    // Created after the load was asked for, yet it belongs to the outgoing scene and goes with it
    // at the end of the frame.
    const Ref<Node> old = Scene::create("old");
    frames();
    const Ref<Keeper> keeper = Keeper::instance();
    EXPECT_FALSE(old);

    const Ref<Node> held = Scene::create("held");
    // A held load leaves the scene alone however many frames pass, until releaseLoad(). The stage
    // then builds another Keeper, which gives way to the first: same instance, one child under the
    // root, one note.
    Scene::loadHeld("stage");
    frames(3);
    EXPECT_TRUE(held);
    Scene::releaseLoad();
    frames(2);
    EXPECT_FALSE(held);
    EXPECT_EQ(Keeper::instance().get(), keeper.get());
    EXPECT_EQ(Scene::root().childCount(), 1);
    EXPECT_THAT(takeNotes(), ElementsAre("kept"));
}

/// A screen's controller, which the button of another screen opens.
struct Notice : SceneSingleton<Notice> {
    bool open = false;
};

TEST_F(SceneTest, AButtonThatOpensAScreenTheSceneDidNotBuildLogsAnErrorNamingIt) {
    ui::Handlers pressed;
    // The binding's name is what the error quotes. inScene() fails while the scene has no Notice,
    // and the raise logs that along with the scene's name.
    pressed.add(ui::Binding{"Home.buttonNoticeClicked", [] { Notice::inScene().open = true; }});
    Scene::define("stage", [](Node&) {});
    Scene::load("stage");
    frames();
    pressed.raise({});
    EXPECT_THAT(takeLog(engine::LogLevel::error),
                ElementsAre(AllOf(HasSubstr("Home.buttonNoticeClicked"), HasSubstr("\"stage\""),
                                  HasSubstr("Notice"))));

    // Defining "stage" again replaces its builder, so the same press now finds a Notice to open.
    Scene::define("stage", [](Node& root) { root.addChild("notice").add<Notice>(); });
    Scene::load("stage");
    frames();
    pressed.raise({});
    EXPECT_TRUE(Notice::inScene().open);
}

Static<int> counter{7};

// Everything checked after the restart is first moved off its starting value: a draw is taken, the
// counter is raised to 8, a keeper is kept and a second passes. The same first draw shows that the
// random sequence begins anew.
TEST_F(SceneTest, ASecondEngineStartsFresh) {
    const int firstDraw = Random::range(0, 1'000'000);
    counter += 1;
    Scene::create("keeper").add<Keeper>();
    run(1);
    restart();
    EXPECT_EQ(*counter, 7);
    EXPECT_FALSE(Keeper::instance());
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Random::range(0, 1'000'000), firstDraw);
}

// The target lies inside the cloned tree and is turned to the copy's own "inner"; the peer lies
// outside it and stays shared. The original keeps its own target.
TEST_F(SceneTest, ACloneRemapsOnlyItsInnerReferences) {
    Probe& outside = Scene::create("outside").add<Probe>();
    Probe& original = Scene::create("original").add<Probe>();
    original.target = original.node().addChild("inner");
    original.peer = outside;
    Node& copy = clone(original.node());
    EXPECT_EQ(copy.require<Probe>().target.get(), copy.find("inner"));
    EXPECT_EQ(copy.require<Probe>().peer.get(), &outside);
    EXPECT_EQ(original.target.get(), original.node().find("inner"));
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveANewParent) {
    Node& parent = Scene::create("parent");
    parent.localEulerAngles({0, 90, 0});
    parent.localScale(Vec3{2});
    Node& child = parent.addChild("child", {0, 0, 1});
    // The scale makes (0, 0, 1) into (0, 0, 2), and the quarter turn about y swings z onto x,
    // giving (2, 0, 0). Leaving the parent keeps that place in the world, so it becomes the local
    // position.
    EXPECT_LT(glm::distance(child.position(), Vec3{2, 0, 0}), 1e-5f);
    child.setParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3{2, 0, 0}), 1e-5f);
    child.localEulerAngles({-20, 200, 35});
    // Angles read back within a full turn, so -20 returns as 340.
    EXPECT_LT(glm::distance(child.localEulerAngles(), Vec3{340, 200, 35}), 1e-3f);
}

TEST_F(SceneTest, ClipsAndTweensReachTheirEnds) {
    Node& node = Scene::create("a");
    float value = -1;
    auto& animator = node.add<engine::Animator>();
    animator.clips["rise"] = {
        .length = 1,
        .tracks = {{Curve::linear({{0, 0}, {1, 10}}), [&](float v) { value = v; }}},
        .events = {{0.75f, [] { notes->push_back("cue"); }}}};
    animator.play("rise");
    tweenScale(animator, node, Vec3{3}, 1).ease(Ease::InQuad).then([] {
        notes->push_back("done");
    });
    // Halfway, the linear track is at 5 of 10. The quadratic ease has covered 0.5 squared, a
    // quarter of the way from 1 to 3, which is 1.5.
    run(0.5f);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_NEAR(node.localScale().x, 1.5f, 1e-3);
    // This runs on to 1.1 seconds, past both ends, so the values must stop exactly on their last
    // ones, and the cue at 0.75 comes before the tween's end.
    run(0.6f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(node.localScale().x, 3);
    EXPECT_THAT(takeNotes(), ElementsAre("cue", "done"));
}

}  // namespace
