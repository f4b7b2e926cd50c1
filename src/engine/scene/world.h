#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// The tree of nodes and the phases that the `Engine` runs over it. Game code goes through
/// `Scene` and `Templates` instead.
class World {
public:
    /// While one exists no new component wakes; when the outermost ends they all do.
    class BuildScope {
    public:
        BuildScope() { ++current().buildDepth; }
        BuildScope(const BuildScope&) = delete;
        ~BuildScope() { current().endBuild(); }
    };

    Scheduler scheduler;
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::map<std::string, TemplateBuilder, std::less<>> templates;

    World();
    ~World();
    static World& current();
    Node& root() { return top; }

    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void runDestruction();
    void runSceneLoad();
    void notifyPause(bool paused);
    void notifyQuit();

    void destroyLater(Object& nodeOrComponent) { doomed.emplace_back(nodeOrComponent); }
    void keep(Node& node);

private:
    friend class Cloner;
    friend class Component;
    friend class Node;
    friend struct Scene;

    /// The components that take part in one phase, by priority and then by creation.
    struct Phase {
        bool Component::*wanted;
        bool Component::*listed;
        void (Component::*callback)();
        std::vector<Ref<Component>> members, newcomers;
    };

    static bool runsBefore(const Ref<Component>& a, const Ref<Component>& b);
    std::uint64_t nextSerial() { return ++serials; }
    bool deferWaking(Component& component);
    void endBuild();
    void enlist(Component& component);
    void run(Phase& phase);
    void finish(Component& component);
    void destroyNow(Node& node);
    void destroyNow(Component& component);
    void clear(bool evenKept);

    Node top{""};
    Phase updates, lateUpdates;
    std::vector<Ref<Component>> sleeping, unstarted, starting, switching;
    std::vector<Ref<Object>> doomed;
    std::string sceneName;
    std::optional<std::string> nextScene, heldScene;
    std::uint64_t serials = 0, loads = 0;
    int buildDepth = 0;
};

}  // namespace engine
