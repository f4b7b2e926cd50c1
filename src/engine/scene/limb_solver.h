#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Two bones that bend at one joint, as an arm or a leg: the upper bone's node, the joint's and
/// the end's (the hand or the foot).
struct LimbChain {
    Ref<Node> upper, middle, end;
};

/// Turns the limb's two bones so that its end reaches `target`, or points at it from as far as
/// the limb stretches, with the joint bent toward `bendToward`. `weight` blends from the pose as
/// it was (0) to the solved one (1). Bone lengths never change.
void reachFor(const LimbChain& limb, Vec3 target, Vec3 bendToward, float weight = 1);

/// Turns `bone` so that the line from it to `tip` points more toward `target`: by `weight` of the
/// whole turn.
void leanToward(Node& bone, Vec3 tip, Vec3 target, float weight);

/// Poses a jointed figure after every `lateUpdate` of the frame: hands and feet reach for their
/// targets, the spine leans toward its own and the head looks at another. A part with no bones or
/// no target is left as it is.
class LimbSolver : public Component {
public:
    struct Limb {
        LimbChain bones;
        Ref<Node> target;
        float positionWeight = 1;
        /// How far the end also takes the target's rotation.
        float rotationWeight = 1;
        /// The joint bends toward this node; with none, the way it already bends.
        Ref<Node> bendGoal;
        float bendWeight = 0.5f;
    };
    struct Spine {
        /// From the pelvis up; the last one's node is the top of the spine.
        std::vector<Ref<Node>> bones;
        Ref<Node> target;
        float positionWeight = 0.3f;
        /// Within this distance of the target the spine stays as it is.
        float tolerance = 0;
    };
    struct Look {
        Ref<Node> head;
        std::vector<Ref<Node>> eyes;
        Ref<Node> target;
        float weight = 1, body = 0.1f, headWeight = 1, eyesWeight = 0.5f;
    };

    Limb leftHand, rightHand, leftFoot, rightFoot;
    Spine spine;
    Look look;

private:
    void lateUpdate() override;
    /// After the game's own late updates, which move the targets.
    int priority() const override { return 1000; }

    void solve(const Limb& limb) const;
    void solveSpine() const;
    void solveLook() const;
};

}  // namespace engine
