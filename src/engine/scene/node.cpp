/*
 * Keeps the scene's tree, in which a node owns its children and components and points back at its
 * parent. The local placement is what is stored; the world matrix is a cache that moved marks
 * stale downward and localToWorld rebuilds on demand. Whether a node is shown is cached too, and
 * refreshActivity updates a whole subtree before it makes callbacks. Since adopt and detach only
 * relink nodes, setParent must follow them with moved and refreshActivity.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Division that leaves a component alone where the scale has collapsed.
Vec3 unscale(Vec3 value, Vec3 scale) {
    for (int i = 0; i < 3; ++i) {
        if (scale[i] != 0) value[i] /= scale[i];
    }
    return value;
}

}  // namespace

// Leaves the copy without parent, children or components and with a stale matrix; Cloner adds the
// rest.
Node::Node(const Node& original)
    : Object(original),
      name(original.name),
      layer(original.layer),
      place(original.place),
      size(original.size),
      turn(original.turn),
      isActive(original.isActive) {}

Node& Node::addChild(std::string childName, Vec3 position) {
    Node& made = adopt(std::make_unique<Node>(std::move(childName)));
    made.layer = layer;
    made.place = position;
    // A new node has no components to call back, so this is set without refreshActivity.
    made.isShown = isShown;
    return made;
}

Node& Node::adopt(std::unique_ptr<Node> newChild) {
    newChild->above = this;
    return *below.emplace_back(std::move(newChild));
}

// The node keeps its old parent pointer, which siblingIndex relies on to put it back.
std::unique_ptr<Node> Node::detach() {
    const auto slot = above->below.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    above->below.erase(slot);
    return self;
}

void Node::setParent(Node* newParent, bool keepWorldPlacement) {
    Node& target = newParent ? *newParent : World::current().root();
    if (&target == above) return;
    // A node counts as under itself, so this also stops it from becoming its own parent. A loop
    // would cut the branch off from the root and make walks up the tree endless.
    if (target.isUnder(*this)) throw std::logic_error(path() + " cannot be put under itself");

    // Taken before the move, since all three depend on the old ancestors.
    const Vec3 oldPosition = position(), oldScale = lossyScale();
    const Quat oldRotation = rotation();
    target.adopt(detach());
    moved();
    if (keepWorldPlacement) {
        position(oldPosition);
        rotation(oldRotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5; an axis where the
        // parent's scale is 0 takes the old world scale.
        localScale(unscale(oldScale, target.lossyScale()));
    }
    // Goes by index because a callback may add components and so move the list's storage.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->call(&Component::onParentChanged);
    refreshActivity();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    for (const auto& each : below) list.push_back(each.get());
    return list;
}

int Node::siblingIndex() const {
    const auto& siblings = above->below;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places after the node has been taken out: with children A, B and C, moving A to
// 1 gives B, A, C. Values out of range are clamped to the first or last place.
void Node::siblingIndex(int index) {
    std::unique_ptr<Node> self = detach();
    above->below.insert(above->below.begin() + std::clamp(index, 0, above->childCount()),
                        std::move(self));
}

Node* Node::find(std::string_view relativePath) const {
    const auto slash = relativePath.find('/');
    for (const auto& each : below) {
        if (each->name != relativePath.substr(0, slash)) continue;
        if (slash == relativePath.npos) return each.get();
        // A failed search goes on to the next sibling of the same name, so "list/contents" is
        // found even if only a second "list" has it.
        if (Node* found = each->find(relativePath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::at(std::string_view relativePath) const {
    if (Node* found = find(relativePath)) return *found;
    throw std::logic_error(fmt::format("{} has no child {}", path(), relativePath));
}

Node* Node::findDescendant(std::string_view descendantName) const {
    for (const auto& each : below) {
        if (each->name == descendantName) return each.get();
        if (Node* found = each->findDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool Node::isUnder(const Node& ancestor) const {
    return this == &ancestor || (above && above->isUnder(ancestor));
}

// The hidden root does not count as a parent, so the path starts with the topmost named node.
std::string Node::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

void Node::setActive(bool on) {
    if (isActive == on) return;
    isActive = on;
    refreshActivity();
}

void Node::refreshActivity() {
    // One list serves every change, nested ones included, so that switching allocates nothing.
    std::vector<Ref<Component>>& changed = World::current().switching;
    const std::size_t first = changed.size();
    collectChanged(changed);
    const std::size_t end = changed.size();
    if (first == end) return;
    // Routines stop before the components get onDisable.
    if (!isShown) World::current().scheduler.stopRoutinesOfInactiveNodes();
    // A callback may switch other nodes, which appends to this list past the end and trims it
    // again. Indexes survive that growth, and the bounds keep this loop to its own entries.
    for (std::size_t i = first; i < end; ++i) {
        // An earlier callback may have destroyed a component, whose Ref then reads as null.
        if (Component* component = changed[i]) component->refresh();
    }
    changed.resize(first);
}

void Node::collectChanged(std::vector<Ref<Component>>& changed) {
    const bool shown = isActive && above->isShown;
    // If this node's state holds, so does that of everything below, as nothing there was switched:
    // an active child of a switched-off node stays hidden when a grandparent comes on.
    if (shown == isShown) return;
    isShown = shown;
    for (const auto& component : parts) changed.emplace_back(component.get());
    for (const auto& each : below) each->collectChanged(changed);
}

void Node::attach(std::unique_ptr<Component> component, Component::Copier copier) {
    component->owner = this;
    component->copier = copier;
    component->serial = World::current().nextSerial();
    // Owner and serial must be set by now, as refresh reads the owner and may call awake at once.
    parts.emplace_back(std::move(component))->refresh();
}

void Node::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", path(), typeName(type)));
}

void Node::localPosition(Vec3 position) {
    place = position;
    moved();
}

void Node::localRotation(Quat rotation) {
    turn = rotation;
    moved();
}

void Node::localScale(Vec3 scale) {
    size = scale;
    moved();
}

void Node::position(Vec3 worldPosition) {
    localPosition(parent() ? above->inverseTransformPoint(worldPosition) : worldPosition);
}

void Node::rotation(Quat worldRotation) {
    // The conjugate undoes a rotation only for unit quaternions, so rotations must be kept
    // normalized.
    localRotation(parent() ? glm::conjugate(above->rotation()) * worldRotation : worldRotation);
}

void Node::moved() {
    if (worldIsStale) return;  // then so is everything below
    worldIsStale = true;
    for (const auto& each : below) each->moved();
}

const Mat4& Node::localToWorld() const {
    if (worldIsStale) {
        world = transformMatrix(place, turn, size);
        // Asking the parent first freshens every ancestor, so a fresh node has no stale one above
        // it. That is what lets moved stop at a node already stale.
        if (parent()) world = above->localToWorld() * world;
        worldIsStale = false;
    }
    return world;
}

// Undoes the transforms from the outermost ancestor inward, and in each node the position, then
// the turn, then the scale: with place 1, size 2 and no turn, 5 becomes (5 - 1) / 2 = 2.
Vec3 Node::inverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inParent = parent() ? above->inverseTransformPoint(worldPoint) : worldPoint;
    return unscale(glm::conjugate(turn) * (inParent - place), size);
}

void destroy(Node& node) {
    World::current().destroyLater(node);
}

}  // namespace engine
