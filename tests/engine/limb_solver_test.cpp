/*
 * Tests two-bone reaching on an arm whose joints can be worked out by hand. The first tests call
 * reachFor directly and look at the pose it leaves. The later ones add a LimbSolver to a node and
 * let frames run, which also brings in the order of late updates and the blending by weight.
 */
#include "engine/scene/limb_solver.h"
#include "support/engine_test.h"

namespace {

using engine::LimbChain, engine::LimbSolver;

// The tolerance is a straight-line distance, not a limit for each axis. The position found is
// printed when a match fails.
MATCHER_P2(IsNear, expected, tolerance, "") {
    const Vec3 v = arg;
    *result_listener << "is (" << v.x << ", " << v.y << ", " << v.z << ")";
    return glm::distance(v, Vec3(expected)) <= tolerance;
}

/// An arm of two bones one unit long each, held straight out along +x from the shoulder.
class LimbSolverTest : public EngineTest {
protected:
    LimbSolverTest() {
        shoulder = &Scene::create("shoulder");
        elbow = &shoulder->addChild("elbow", {1, 0, 0});
        hand = &elbow->addChild("hand", {1, 0, 0});
        arm = {shoulder, elbow, hand};
    }

    // Reaching may turn the bones but not stretch them, so both distances must stay 1.
    void expectBonesKeepTheirLengths() {
        EXPECT_NEAR(glm::distance(shoulder->position(), elbow->position()), 1, 1e-4f);
        EXPECT_NEAR(glm::distance(elbow->position(), hand->position()), 1, 1e-4f);
    }

    Node *shoulder, *elbow, *hand;
    LimbChain arm;
};

TEST_F(LimbSolverTest, TheHandReachesATargetWithinReachBendingTheWayAsked) {
    // With the target 1.6 away, half the line is 0.8 and the elbow stands sqrt(1 - 0.64) = 0.6 off
    // it. The last target is also 1.6 away: its middle is (0, 0.48, 0.64), and the hint adds 0.6
    // along x.
    const struct {
        Vec3 target, bendToward;
        Vec3 elbowAt;
    } cases[] = {
        // Square to the shoulder-target line, halfway: the elbow sits 0.6 off the line.
        {{1.6f, 0, 0}, {0, 5, 0}, {0.8f, 0.6f, 0}},
        {{1.6f, 0, 0}, {0, -5, 0}, {0.8f, -0.6f, 0}},
        // A hint along the line keeps the way the arm bends already.
        {{0, 0, 1.6f}, {0, 0, -3}, {0.6f, 0, 0.8f}},
        {{0, 0.96f, 1.28f}, {3, 0, 0}, {0.6f, 0.48f, 0.64f}},
    };
    for (const auto& c : cases) {
        // Each case starts from the straight arm. The third one depends on it, because its result
        // comes from the pose held before the call.
        shoulder->localRotation(noRotation);
        elbow->localRotation(noRotation);
        engine::reachFor(arm, c.target, c.bendToward);
        EXPECT_THAT(hand->position(), IsNear(c.target, 1e-3f));
        EXPECT_THAT(elbow->position(), IsNear(c.elbowAt, 1e-3f));
        expectBonesKeepTheirLengths();
    }
}

TEST_F(LimbSolverTest, AFarTargetIsPointedAtAndNoWeightLeavesThePose) {
    engine::reachFor(arm, {0, 10, 0}, {1, 0, 0});
    // The target is 10 away and the arm is 2 long, so the hand stops at 2 on the way there.
    EXPECT_THAT(hand->position(), IsNear(Vec3(0, 2, 0), 1e-3f));
    expectBonesKeepTheirLengths();

    const Vec3 before = hand->position();
    engine::reachFor(arm, {1, 0, 0}, {0, 0, 1}, 0);
    EXPECT_THAT(hand->position(), IsNear(before, 1e-6f));
    // Half weight has to end between the old pose and the target, clearly away from both.
    engine::reachFor(arm, {1, 0, 0}, {0, 0, 1}, 0.5f);
    EXPECT_GT(glm::distance(hand->position(), before), 0.1f);
    EXPECT_GT(glm::distance(hand->position(), Vec3(1, 0, 0)), 0.1f);
}

/// Moves the grip in its own late update, as a bike's steering does.
struct Handlebar : Component {
    void lateUpdate() override { node().localPosition({1.2f, -0.4f, 0.6f}); }
};

// The grip starts at the origin and moves during the frame's late updates. The hand can match it
// after one frame only if the solver runs after that move.
TEST_F(LimbSolverTest, TheSolverFollowsTargetsMovedInTheSameFrameAndTakesTheirTurn) {
    Node& grip = Scene::create("grip");
    grip.add<Handlebar>();
    grip.localEulerAngles({0, 0, 30});
    auto& solver = shoulder->add<LimbSolver>();
    solver.rightHand = {.bones = arm, .target = grip, .rotationWeight = 1};
    frames();
    // The grip is sqrt(1.44 + 0.16 + 0.36) = 1.4 from the shoulder, within the arm's reach of 2,
    // so an exact match is possible.
    EXPECT_THAT(hand->position(), IsNear(Vec3(1.2f, -0.4f, 0.6f), 1e-3f));
    EXPECT_THAT(hand->eulerAngles(), IsNear(Vec3(0, 0, 30), 1e-2f));
    expectBonesKeepTheirLengths();
}

TEST_F(LimbSolverTest, TheHeadTurnsToLookAndTheSpineLeansByItsWeight) {
    Node& pelvis = Scene::create("pelvis");
    Node& chest = pelvis.addChild("chest", {0, 1, 0});
    Node& top = chest.addChild("neck", {0, 1, 0});
    Node& head = top.addChild("head", {0, 0.2f, 0});
    Node& lookAt = Scene::create("look");
    lookAt.position({5, 2.2f, 0});
    Node& lean = Scene::create("lean");
    lean.position({2, 0, 0});  // far to the right, level with the pelvis
    auto& solver = pelvis.add<LimbSolver>();
    solver.spine = {.bones = {pelvis, chest, top}, .target = lean, .positionWeight = 0.3f};
    // A body share of 0 leaves the leaning to the spine target.
    solver.look = {.head = head, .target = lookAt, .body = 0};
    frames();
    EXPECT_GT(top.position().x, 0.2f) << "the spine leans toward its target";
    EXPECT_LT(top.position().x, 1.5f) << "but only by its weight";
    // Measured from where the head ends up, since the leaning spine carries it along. A dot
    // product above 0.999 allows about 2.5 degrees.
    const Vec3 gaze = glm::normalize(lookAt.position() - head.position());
    EXPECT_GT(glm::dot(head.forward(), gaze), 0.999f);
}

}  // namespace
