#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine::audio {
class Source;
}
namespace engine::render {
class ParticleSystem;
}

namespace race {

class CarController;

/// Rain that falls ahead of the bike and streaks towards it, with spray thrown up from the road and
/// the noise of it. It is the root of "Effects/Rain".
class RainController : public Component {
public:
    // Set by the template.
    Ref<render::ParticleSystem> myParticleSystem, spitParticleSystem;

    void SetQuality(int level);
    void volumeChanged(float newVolume);

private:
    void onEnable() override;
    void start() override;
    void update() override;
    /// After the bike has moved.
    int priority() const override { return 5; }

    void findParts();

    Ref<CarController> carController;
    bool isFound = false;
};

/// Snow that drifts towards the bike. It is the root of "Effects/Snow".
class SnowController : public Component {
public:
    Ref<render::ParticleSystem> myParticleSystem;  // set by the template

    void SetQuality(int level);

private:
    void onEnable() override;
    void start() override;
    void lateUpdate() override;

    void findParts();

    Ref<CarController> carController;
    bool isFound = false;
};

/// Flashes in the sky now and then, twice in quick succession, with thunder after the first.
class LightningController : public Component {
public:
    std::vector<Ref<Node>> lightnings;         // the flashes; one of them lights at a time
    std::vector<std::string> lightningSounds;  // clip paths

    void Show();

private:
    void start() override;
    Routine flash();
    void light(bool thunder);
    void darken();

    Ref<audio::Source> myAudio;
    engine::RandomGenerator noise{7};  // only seen and heard, so it leaves the run's own alone
};

/// Scenery that travels from one point to another, again and again: a train past the fields.
class LocomotiveController : public Component {
public:
    Ref<Node> startPos, endPos;
    float speed = 1;  // units a second
    float startDelay = 0;
    bool move = false;

    void StartMove() { move = true; }

private:
    void start() override;
    void update() override;
};

}  // namespace race
