#include "race/bike/exhaust_controller.h"

#include "engine/render/particles.h"

namespace race {

void ExhaustController::TurnOn() {
    if (fire) fire->play();
}

void ExhaustController::TurnOff() {
    if (fire) fire->stop();
}

}  // namespace race
