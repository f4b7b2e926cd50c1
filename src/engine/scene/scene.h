#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/node.h"

namespace engine {

/// Adds the scene's top-level nodes to `root`.
using SceneBuilder = std::function<void(Node& root)>;
/// Fills the new object's own node.
using TemplateBuilder = std::function<void(Node& object)>;

/// The one loaded scene, and the registry of those that can be.
struct Scene {
    static void define(std::string name, SceneBuilder builder);
    static bool isDefined(std::string_view name);

    /// Takes effect at the end of the frame and spares kept nodes. An unknown name throws.
    static void load(std::string_view name);
    /// A load that waits for `releaseLoad`.
    static void loadHeld(std::string_view name);
    static void releaseLoad();
    static const std::string& name();
    /// Counts the loads that have taken effect, so that a scene loaded again reads as a new one.
    static std::uint64_t loadCount();

    /// The hidden parent of the top-level nodes.
    static Node& root();
    /// A new empty node at the top of the scene.
    static Node& create(std::string nodeName) { return root().addChild(std::move(nodeName)); }
    /// Makes a node and fills it; its components wake when `builder` has finished.
    static Node& build(std::string nodeName, Node* parent, const TemplateBuilder& builder);
    /// Moves the node to the top, where it outlives scene loads.
    static void keep(Node& node);

    /// The first active node anywhere that has this name, or that this path leads to.
    static Node* find(std::string_view nameOrPath);
    /// Look-up by type also finds inactive nodes. It walks the tree: keep the result.
    template <class T>
    static T* findObject() {
        return root().getInChildren<T>();
    }
};

/// Objects that can be made by path ("Cars/" + model). A path is a key here, never a file.
struct Templates {
    static void define(std::string path, TemplateBuilder builder);
    static bool isDefined(std::string_view path);
    /// The node is named after the path's last piece. An unknown path throws.
    static Node& instantiate(std::string_view path, Node* parent = nullptr);
};

/// Throws the error of a component that the scene should have and does not: its builder was not
/// called from the scene's builder.
[[noreturn]] void missingFromScene(const std::type_info& type);

/// A component of which a scene has one.
template <class T>
class SceneSingleton : public Component {
public:
    /// Reads as none when the scene has no such component.
    static Ref<T> instance() {
        if (!*known && mayExist) known = Scene::findObject<T>();
        return *known;
    }
    /// For a caller that cannot do without it, as the button that opens a screen: when the
    /// scene has none, throws an error that names it, which the frame logs.
    static T& inScene() {
        if (T* found = instance().get()) return *found;
        missingFromScene(typeid(T));
    }

protected:
    SceneSingleton() { ++mayExist; }
    SceneSingleton(const SceneSingleton&) = delete;
    ~SceneSingleton() override { --mayExist; }

    /// For a singleton that outlives scenes, first thing in `awake`: keeps the first copy, and
    /// destroys the node of any later one and returns false.
    bool keepFirstCopy() {
        if (instance().get() == this) {
            Scene::keep(node());
            return true;
        }
        enabled(false);
        destroy(node());
        return false;
    }

private:
    static inline Static<Ref<T>> known;
    static inline int mayExist = 0;  // live objects; spares the search when there is none
};

}  // namespace engine
