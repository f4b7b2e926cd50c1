/*
 * Owns the node tree and moves components through their life: waking after a build, starting,
 * updating, and saying farewell before destruction. Lists hold Refs, which read as none once the
 * object is gone, so they are pruned before sorting. Code called from here may build, enable or
 * destroy things, so changes are queued in separate lists and taken up in a later round or phase.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

World* running = nullptr;

}  // namespace

World::World()
    : updates{&Component::wantsUpdate, &Component::listedForUpdate, &Component::update},
      lateUpdates{&Component::wantsLateUpdate, &Component::listedForLateUpdate,
                  &Component::lateUpdate} {
    // A throw here leaves `running` on the first world, because no destructor runs for an object
    // whose constructor threw.
    if (running) throw std::logic_error("only one engine can run at a time");
    running = this;
}

World::~World() {
    // Must come before `running` is reset, since farewells may still call `current()`.
    clear(true);
    running = nullptr;
}

World& World::current() {
    if (!running) throw std::logic_error("no engine is running");
    return *running;
}

bool World::runsBefore(const Ref<Component>& a, const Ref<Component>& b) {
    // Lower priority goes first, and among equals the older component. Both Refs must be live.
    return std::pair{a->priority(), a->serial} < std::pair{b->priority(), b->serial};
}

bool World::deferWaking(Component& component) {
    if (buildDepth > 0) sleeping.emplace_back(component);
    return buildDepth > 0;
}

void World::endBuild() {
    if (--buildDepth > 0) return;
    // Emptied before anything wakes. The depth is 0 by now, so a build made inside an `awake`
    // collects and wakes its own components at once.
    std::vector<Ref<Component>> waking = std::exchange(sleeping, {});
    std::erase_if(waking, [](const auto& component) { return !component; });
    std::ranges::sort(waking, runsBefore);
    for (Component* component : waking) {
        if (component->isAwake || !component->node().activeInHierarchy()) continue;
        component->isAwake = true;
        component->call(&Component::awake);
    }
    // A separate loop, so that the whole batch has had its `awake` before the first `refresh`.
    for (Component* component : waking) component->refresh();
}

void World::enlist(Component& component) {
    if (!component.isStarted) unstarted.emplace_back(component);
    for (Phase* phase : {&updates, &lateUpdates}) {
        // The exchange sets the flag and yields its old value, so a component already listed is
        // not added twice.
        if (component.*phase->wanted && !std::exchange(component.*phase->listed, true)) {
            phase->newcomers.emplace_back(component);
        }
    }
}

void World::runStarts() {
    // A `start` may enlist further components; the loop goes on until they have started too. A
    // component that is not live is dropped unstarted, and `enlist` can add it again.
    while (!unstarted.empty()) {
        std::swap(starting, unstarted);
        std::erase_if(starting, [](const auto& component) { return !component; });
        std::ranges::sort(starting, runsBefore);
        for (Component* component : starting) {
            if (component->isLive && !std::exchange(component->isStarted, true)) {
                component->call(&Component::start);
            }
        }
        starting.clear();
    }
}

void World::run(Phase& phase) {
    for (auto* list : {&phase.members, &phase.newcomers}) {
        std::erase_if(*list, [&](const Ref<Component>& member) {
            Component* component = member;
            if (!component) return true;
            component->*phase.listed = component->isLive && component->*phase.wanted;
            return !(component->*phase.listed);
        });
    }
    for (const Ref<Component>& newcomer : phase.newcomers) {
        // The upper bound keeps the order: with members of priority 0 and 5, a younger newcomer of
        // priority 0 goes between them. Components enlisted during the callbacks wait in
        // `newcomers`, so `members` does not change while it is walked.
        phase.members.insert(std::ranges::upper_bound(phase.members, newcomer, runsBefore),
                             newcomer);
    }
    phase.newcomers.clear();
    for (Component* component : phase.members) {
        if (component->isLive && component->isStarted) component->call(phase.callback);
    }
}

void World::runUpdates() {
    run(updates);
}
void World::runLateUpdates() {
    run(lateUpdates);
}

void World::finish(Component& component) {
    // Makes a second farewell do nothing, so the destruction paths may overlap.
    if (std::exchange(component.isEnding, true)) return;
    component.refresh();
    if (component.isAwake) component.call(&Component::onDestroy);
    // Comes after `onDestroy`, so that routines started there are stopped as well.
    scheduler.stopRoutines(component);
}

void World::destroyNow(Node& node) {
    // A farewell may add components, which get theirs in the next round.
    for (bool any = true; std::exchange(any, false);) {
        for (Component* component : node.getAllInChildren<Component>()) {
            // Read before `finish` sets the flag. With components present there are at least two
            // rounds, the last of which finds nobody new.
            any |= !component->isEnding;
            finish(*component);
        }
    }
    node.detach();
}

void World::destroyNow(Component& component) {
    finish(component);
    std::erase_if(component.node().parts,
                  [&](const auto& part) { return part.get() == &component; });
}

void World::runDestruction() {
    // The size is read again each time, so objects doomed by a farewell go in this same run.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i];
        if (auto* node = dynamic_cast<Node*>(object)) {
            destroyNow(*node);
        } else if (object) {
            // Anything other than a node must be a component, or this cast is undefined.
            destroyNow(static_cast<Component&>(*object));
        }
    }
    doomed.clear();
}

void World::keep(Node& node) {
    // `clear` looks for the flag only on top-level nodes, so the node has to be moved there.
    node.setParent(nullptr);
    node.isKept = true;
}

void World::clear(bool evenKept) {
    // Farewells may add top-level nodes, so this repeats until none are left to remove.
    for (;;) {
        std::vector<Ref<Node>> leaving;
        for (Node* node : top.children()) {
            if (evenKept || !node->isKept) leaving.emplace_back(node);
        }
        if (leaving.empty()) return;
        // All say farewell before any is gone, so that they can still reach each other.
        for (Node* node : leaving) {
            for (Component* component : node->getAllInChildren<Component>()) finish(*component);
        }
        for (Node* node : leaving) {
            if (node) destroyNow(*node);
        }
    }
}

void World::runSceneLoad() {
    if (!nextScene) return;
    // Emptied before the old scene is cleared, so a load asked for by a farewell or the builder
    // stays pending for the next run.
    sceneName = *std::exchange(nextScene, std::nullopt);
    ++loads;
    heldScene.reset();
    clear(false);
    guarded("building the scene " + sceneName, [&] {
        // Closes even when the builder throws, so the build depth is restored and the components
        // made so far can wake.
        BuildScope building;
        scenes.at(sceneName)(top);
    });
}

void World::notifyPause(bool paused) {
    for (Component* component : top.getAllInChildren<Component>()) {
        // The callback takes an argument, so it goes through a lambda instead of `call`.
        if (component->isLive)
            guarded("the pause notice", [&] { component->onApplicationPause(paused); });
    }
}

void World::notifyQuit() {
    for (Component* component : top.getAllInChildren<Component>()) {
        if (component->isLive) component->call(&Component::onApplicationQuit);
    }
}

}  // namespace engine
