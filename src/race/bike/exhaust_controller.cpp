#include "race/bike/exhaust_controller.h"

#include "engine/render/particles.h"

namespace race {

// The flame may have a core and an outer flame; they burn together.
void ExhaustController::TurnOn() {
    if (fire) fire->play();
    for (auto* part : node().getAllInChildren<render::ParticleSystem>()) part->play();
}

void ExhaustController::TurnOff() {
    if (fire) fire->stop();
    for (auto* part : node().getAllInChildren<render::ParticleSystem>()) part->stop();
}

}  // namespace race
