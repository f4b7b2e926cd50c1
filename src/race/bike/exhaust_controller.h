#pragma once

#include "engine/prelude.h"

namespace engine::render {
class ParticleSystem;
}

namespace race {

/// The nitro flame of one exhaust outlet.
class ExhaustController : public Component {
public:
    Ref<render::ParticleSystem> fire;

    void TurnOn();
    void TurnOff();
};

}  // namespace race
