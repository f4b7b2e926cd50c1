/*
 * Poses limbs, spine and gaze by turning nodes in the world, with no change to their local
 * positions or scales. Everything comes down to turnBetween, which finds a turn, and turnBy, which
 * applies a weighted part of it. Positions are read again after each turn, because turning a bone
 * carries along what hangs below it.
 */
#include "engine/scene/limb_solver.h"

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

/// The shortest turn that takes direction `from` onto `to`; none for a zero length.
Quat turnBetween(Vec3 from, Vec3 to) {
    if (glm::length(from) < tiny || glm::length(to) < tiny) return noRotation;
    const Vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the cross product vanishes and gives no axis, so one is picked:
    // square to x, or to y when the direction itself lies along x.
    if (cosine < -1 + tiny) {
        // Half a turn, about any axis square to both.
        Vec3 axis = glm::cross(Vec3{1, 0, 0}, a);
        if (glm::length(axis) < tiny) axis = glm::cross(Vec3{0, 1, 0}, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(a, b);
    // This quaternion normalizes to half the angle, with no trigonometry: for a right angle the
    // cosine is 0 and the axis has length 1, giving 0.707 and 0.707, the cosine and sine of 45
    // degrees.
    return glm::normalize(Quat{1 + cosine, axis.x, axis.y, axis.z});
}

/// Turns a node in the world by `turn`, scaled down by `weight`.
void turnBy(Node& node, Quat turn, float weight) {
    // The turn stands on the left because it is about world axes; on the right it would be about
    // the node's own.
    node.rotation(glm::normalize(slerp(noRotation, turn, weight) * node.rotation()));
}

/// The part of `v` that stands square to the unit vector `axis`.
Vec3 across(Vec3 v, Vec3 axis) {
    return v - axis * glm::dot(v, axis);
}

}  // namespace

void reachFor(const LimbChain& limb, Vec3 target, Vec3 bendToward, float weight) {
    if (!limb.upper || !limb.middle || !limb.end || weight <= 0) return;
    const Vec3 root = limb.upper->position(), joint = limb.middle->position();
    const float upperLength = glm::distance(root, joint);
    const float lowerLength = glm::distance(joint, limb.end->position());
    const Vec3 toTarget = target - root;
    if (upperLength < tiny || lowerLength < tiny || glm::length(toTarget) < tiny) return;

    const Vec3 along = glm::normalize(toTarget);
    // Bones of 3 and 2 can span only 1 to 5, so a target 7 away is reached for at just under 5.
    // The small margin keeps the triangle from going flat and the reach above zero for the
    // division below.
    const float reach = clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + tiny,
                              upperLength + lowerLength - tiny);
    // Only the part square to the line to the target can say which way to bend. If that vanishes,
    // the present bend decides, then up, then x, which cannot both lie along the line.
    Vec3 bend = across(bendToward - root, along);
    if (glm::length(bend) < tiny) bend = across(joint - root, along);
    if (glm::length(bend) < tiny) bend = across(Vec3{0, 1, 0}, along);
    if (glm::length(bend) < tiny) bend = across(Vec3{1, 0, 0}, along);
    bend = glm::normalize(bend);

    // The triangle of the two bones and the line to the target, by the law of cosines.
    const float cosine =
        clamp((upperLength * upperLength + reach * reach - lowerLength * lowerLength) /
                  (2 * upperLength * reach),
              -1.f, 1.f);
    // With bones of 3 and 4 and a reach of 5, the cosine is (9 + 25 - 16) / 30 = 0.6 and the sine
    // 0.8, which puts the joint 1.8 along the line and 2.4 to the side.
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    const Vec3 newJoint = root + (along * cosine + bend * sine) * upperLength;
    turnBy(*limb.upper, turnBetween(joint - root, newJoint - root), weight);

    // Read afresh, since the first turn moved the joint, and with a weight below 1 not as far as
    // newJoint.
    const Vec3 placedJoint = limb.middle->position();
    const Vec3 reached = root + along * reach;
    turnBy(*limb.middle, turnBetween(limb.end->position() - placedJoint, reached - placedJoint),
           weight);
}

void leanToward(Node& bone, Vec3 tip, Vec3 target, float weight) {
    const Vec3 base = bone.position();
    turnBy(bone, turnBetween(tip - base, target - base), clamp01(weight));
}

// Limbs come last: the spine and the look may turn bones they hang from, and would pull hands
// already placed off their targets.
void LimbSolver::lateUpdate() {
    solveSpine();
    solveLook();
    for (const Limb* limb : {&leftFoot, &rightFoot, &leftHand, &rightHand}) solve(*limb);
}

void LimbSolver::solve(const Limb& limb) const {
    if (!limb.target || !limb.bones.end) return;
    const Node& end = *limb.bones.end;
    // With a goal, bendWeight slides the point from the limb's end (0) to the goal (1).
    const Vec3 bendToward =
        limb.bendGoal ? lerp(end.position(), limb.bendGoal->position(), limb.bendWeight)
                      : (limb.bones.middle ? limb.bones.middle->position() : end.position());
    reachFor(limb.bones, limb.target->position(), bendToward, limb.positionWeight);
    // Done after reachFor, whose turns would carry the end's rotation along. It applies even where
    // reachFor had nothing to do.
    if (limb.rotationWeight > 0) {
        limb.bones.end->rotation(glm::normalize(
            slerp(end.rotation(), limb.target->rotation(), clamp01(limb.rotationWeight))));
    }
}

void LimbSolver::solveSpine() const {
    // At least two bones are needed, or the share below would divide by zero.
    if (!spine.target || spine.bones.size() < 2 || !spine.bones.back()) return;
    const Vec3 target = spine.target->position();
    if (glm::distance(spine.bones.back()->position(), target) <= spine.tolerance) return;
    // Each bone below the top takes its share of the lean, so that the back curves.
    const float share = spine.positionWeight / float(spine.bones.size() - 1);
    // The top only marks the tip and is not turned. With four bones and a weight of 0.3, each of
    // the other three leans by 0.1 toward the target, from where the earlier leans left the tip.
    for (std::size_t i = 0; i + 1 < spine.bones.size(); ++i) {
        if (spine.bones[i])
            leanToward(*spine.bones[i], spine.bones.back()->position(), target, share);
    }
}

void LimbSolver::solveLook() const {
    if (!look.target || !look.head || look.weight <= 0) return;
    const Vec3 target = look.target->position();
    // A point one unit ahead serves as the tip, so leaning it turns the part's forward direction
    // toward the target.
    const auto face = [&](Node& part, float weight) {
        leanToward(part, part.position() + part.forward(), target, weight * look.weight);
    };
    // Unlike the lean, this turns the top bone too: five bones and a body of 0.1 give 0.02 each,
    // before look.weight. The head and eyes follow, each making up part of what is left.
    for (const auto& bone : spine.bones) {
        if (bone) face(*bone, look.body / float(spine.bones.size()));
    }
    face(*look.head, look.headWeight);
    for (const auto& eye : look.eyes) {
        if (eye) face(*eye, look.eyesWeight);
    }
}

}  // namespace engine
