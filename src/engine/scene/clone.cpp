/*
 * Copies a node with its components and children and hangs the result under a parent. The copy is
 * built while detached, with its shown state worked out on the way down, and its components get
 * their callbacks only after it has been adopted, so they find the whole subtree in place.
 */
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {

/// Gives every object of a subtree a twin anchor before any is copied; while the twins are set,
/// copying a `Ref` to one of those objects yields a `Ref` to its copy.
class Cloner {
public:
    static Node& run(const Node& original, Node& parent) {
        // Comes before any twin is made, so a refusal leaves the original's anchors untouched.
        checkCopyable(original);
        World::BuildScope building;
        forEachObject(original, [](const Object& each) { each.anchor->twin = new detail::Anchor; });
        std::unique_ptr<Node> copy = copyOf(original, parent.isShown);
        forEachObject(original, [](const Object& each) { each.anchor->twin = nullptr; });

        Node& placed = parent.adopt(std::move(copy));
        // Every component of the copied top node hears of its parent before the refresh below can
        // wake it.
        for (const auto& component : placed.parts) component->call(&Component::onParentChanged);
        placed.forEach([](Node& each) {
            for (const auto& component : each.parts) component->refresh();
        });
        return placed;
    }

private:
    static void forEachObject(const Node& node, void (*visit)(const Object&)) {
        visit(node);
        for (const auto& component : node.parts) visit(*component);
        for (const auto& child : node.below) forEachObject(*child, visit);
    }

    static void checkCopyable(const Node& original) {
        forEachObject(original, [](const Object& each) {
            const auto* component = dynamic_cast<const Component*>(&each);
            if (component && !component->copier) {
                throw std::logic_error(typeName(typeid(each)) + " cannot be cloned");
            }
        });
    }

    static std::unique_ptr<Node> copyOf(const Node& original, bool parentIsShown) {
        std::unique_ptr<Node> copy{new Node(original)};
        // Set directly, since no callbacks are due yet: an active child of a hidden parent stays
        // hidden.
        copy->isShown = parentIsShown && copy->isActive;
        for (const auto& component : original.parts) {
            Component& part = *copy->parts.emplace_back(component->copier(*component));
            // Component's copy constructor carries over only the enabled switch, so owner, copier
            // and serial are filled in here; keeping the copier lets the copy be cloned in turn.
            part.owner = copy.get();
            part.copier = component->copier;
            part.serial = World::current().nextSerial();
        }
        for (const auto& child : original.below) copy->adopt(copyOf(*child, copy->isShown));
        return copy;
    }
};

Node& clone(const Node& original, Node* parent) {
    return Cloner::run(original, parent ? *parent : World::current().root());
}

}  // namespace engine
