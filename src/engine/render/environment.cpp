/*
 * Keeps one set of light and air values, which falls back to its defaults once the count of scene
 * loads has moved on, and a list of enabled spot lights that is searched from end to end for the
 * closest.
 */
#include "engine/render/environment.h"

#include "engine/core/static.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::render {
namespace {

struct SceneAir {
    Environment values;
    std::uint64_t load = 0;  // the scene load whose they are
};

Static<SceneAir> air;
Static<std::vector<SpotLight*>> lights;

}  // namespace

Environment& Environment::current() {
    // Checked at each call: the first one after a load resets the values, and later ones return
    // them with whatever has been changed since.
    if (air->load != Scene::loadCount()) *air = {{}, Scene::loadCount()};
    return air->values;
}

const SpotLight* SpotLight::nearest(Vec3 point) {
    const SpotLight* best = nullptr;
    float bestDistance = 0;
    for (const SpotLight* light : *lights) {
        const float distance = glm::distance(light->node().position(), point);
        if (!best || distance < bestDistance) best = light, bestDistance = distance;
    }
    return best;
}

void SpotLight::onEnable() {
    lights->push_back(this);
}

void SpotLight::onDisable() {
    std::erase(*lights, this);
}

}  // namespace engine::render
