#include "engine/prelude.h"
#include "tools/driver.h"

namespace tools {

engine::Json Driver::state() const {
    engine::Json state;
    state["scene"] = Scene::name();
    state["timeScale"] = Time::timeScale();
    return state;
}

}  // namespace tools
