#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A named place in the scene's tree, with a transform, children and components.
class Node final : public Object {
public:
    std::string name;
    int layer = 0;  // 0..31, for cameras; a new child takes its parent's

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    // The tree

    Node& addChild(std::string childName, Vec3 position = Vec3{0});
    /// None for a node at the top of the scene.
    Node* parent() const { return above && above->above ? above : nullptr; }
    /// None puts it at the top of the scene. It becomes the last child.
    void setParent(Node* newParent, bool keepWorldPlacement = true);
    int childCount() const { return int(below.size()); }
    Node& child(int index) const { return *below.at(std::size_t(index)); }
    /// A copy of the list, so that a loop may change the tree.
    std::vector<Node*> children() const;
    int siblingIndex() const;
    void siblingIndex(int index);
    void setAsFirstSibling() { siblingIndex(0); }
    void setAsLastSibling() { siblingIndex(above->childCount() - 1); }
    /// By a path of names such as "list/contents", inactive nodes included; none if missing.
    Node* find(std::string_view relativePath) const;
    /// As `find`, but a missing node throws.
    Node& at(std::string_view relativePath) const;
    /// The first of that name anywhere below, depth first.
    Node* findDescendant(std::string_view descendantName) const;
    /// True for the node itself, too.
    bool isUnder(const Node& ancestor) const;
    std::string path() const;
    /// Calls `visit` for this node and all below, parents first.
    template <class Visit>
    void forEach(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < below.size(); ++i) below[i]->forEach(visit);
    }

    void setActive(bool on);
    bool activeSelf() const { return isActive; }
    bool activeInHierarchy() const { return isShown; }

    // Components

    /// Inside a builder the component wakes when the tree is finished, elsewhere at once.
    /// A class that holds a list of move-only things must delete its copy constructor.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        Component::Copier copier = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        attach(std::move(made), copier);
        return component;
    }
    /// The first that is a `T`, which may be an interface; none if there is none.
    template <class T>
    T* get() const {
        for (const auto& component : parts) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// As `get`, but a missing component throws.
    template <class T>
    T& require() const {
        if (T* found = get<T>()) return *found;
        throwMissing(typeid(T));
    }
    /// These three include the node itself and inactive nodes.
    template <class T>
    T* getInChildren() const {
        if (T* found = get<T>()) return found;
        for (const auto& each : below) {
            if (T* found = each->template getInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren() {
        std::vector<T*> all;
        forEach([&](Node& each) {
            for (const auto& component : each.parts) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    template <class T>
    T* getInParent() const {
        if (T* found = get<T>()) return found;
        return above ? above->getInParent<T>() : nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    // The transform

    Vec3 localPosition() const { return place; }
    void localPosition(Vec3 position);
    Quat localRotation() const { return turn; }
    void localRotation(Quat rotation);
    Vec3 localEulerAngles() const { return engine::eulerAngles(turn); }
    void localEulerAngles(Vec3 degrees) { localRotation(euler(degrees)); }
    Vec3 localScale() const { return size; }
    void localScale(Vec3 scale);

    Vec3 position() const { return localToWorld()[3]; }
    void position(Vec3 worldPosition);
    Quat rotation() const { return above ? above->rotation() * turn : turn; }
    void rotation(Quat worldRotation);
    Vec3 eulerAngles() const { return engine::eulerAngles(rotation()); }
    void eulerAngles(Vec3 degrees) { rotation(euler(degrees)); }
    /// The product of the scales down to here.
    Vec3 lossyScale() const { return above ? above->lossyScale() * size : size; }

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    /// Turns about the node's own axes.
    void rotate(Vec3 degrees) { localRotation(glm::normalize(turn * euler(degrees))); }
    void lookAt(Vec3 worldPoint) { rotation(lookRotation(worldPoint - position())); }

    const Mat4& localToWorld() const;
    Vec3 transformPoint(Vec3 localPoint) const { return localToWorld() * Vec4{localPoint, 1}; }
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;

private:
    friend class Cloner;
    friend class World;

    Node(const Node& original);
    void attach(std::unique_ptr<Component> component, Component::Copier copier);
    Node& adopt(std::unique_ptr<Node> newChild);
    std::unique_ptr<Node> detach();
    /// Works out who is active now, then makes the callbacks.
    void refreshActivity();
    void collectChanged(std::vector<Ref<Component>>& changed);
    void moved();
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Node* above = nullptr;  // the world's hidden root for a node at the top
    std::vector<std::unique_ptr<Node>> below;
    std::vector<std::unique_ptr<Component>> parts;
    Vec3 place{0}, size{1};
    Quat turn = noRotation;
    mutable Mat4 world{1};
    mutable bool worldIsStale = true;
    bool isActive = true, isShown = true, isKept = false;
};

/// Removes the node and all below it at the end of the frame.
void destroy(Node& node);

/// Copies a subtree, under `parent` or at the top of the scene, with the same name and local
/// placement. Every `Ref` in the copy that pointed into the subtree points into the copy; a raw
/// pointer or a captured `this` still means the original.
Node& clone(const Node& original, Node* parent = nullptr);

}  // namespace engine
