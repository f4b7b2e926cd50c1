/*
 * Static entry points that register scenes and templates by name, ask for loads and build nodes.
 * They hold no state of their own: registries, pending names and the tree belong to the current
 * World, so one must exist first. A load only notes a name, which `World::runSceneLoad` acts on
 * later.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string checkedSceneName(std::string_view name) {
    if (!Scene::isDefined(name)) throw std::logic_error(fmt::format("there is no scene {}", name));
    return std::string{name};
}

// Tries the path from this node, then depth first from its active children. An inactive match does
// not end the search.
Node* findActive(const Node& under, std::string_view path) {
    if (Node* found = under.find(path); found && found->activeInHierarchy()) return found;
    for (int i = 0; i < under.childCount(); ++i) {
        if (!under.child(i).activeSelf()) continue;
        if (Node* found = findActive(under.child(i), path)) return found;
    }
    return nullptr;
}

}  // namespace

void Scene::define(std::string name, SceneBuilder builder) {
    World::current().scenes[std::move(name)] = std::move(builder);
}

bool Scene::isDefined(std::string_view name) {
    return World::current().scenes.contains(name);
}

void Scene::load(std::string_view name) {
    World::current().nextScene = checkedSceneName(name);
}

void Scene::loadHeld(std::string_view name) {
    World::current().heldScene = checkedSceneName(name);
}

void Scene::releaseLoad() {
    World& world = World::current();
    // The exchange empties the held name, so a second release does nothing. The released name
    // replaces a load already pending.
    if (world.heldScene) world.nextScene = std::exchange(world.heldScene, std::nullopt);
}

const std::string& Scene::name() {
    return World::current().sceneName;
}

std::uint64_t Scene::loadCount() {
    return World::current().loads;
}

Node& Scene::root() {
    return World::current().root();
}

Node& Scene::build(std::string nodeName, Node* parent, const TemplateBuilder& builder) {
    // Opened before the node is added, so its components wake after the builder but before the
    // caller gets the node, unless an outer build is still open.
    World::BuildScope building;
    Node& made = (parent ? *parent : root()).addChild(std::move(nodeName));
    builder(made);
    return made;
}

void Scene::keep(Node& node) {
    World::current().keep(node);
}

Node* Scene::find(std::string_view nameOrPath) {
    return findActive(root(), nameOrPath);
}

void missingFromScene(const std::type_info& type) {
    throw std::logic_error(fmt::format(
        "the scene \"{}\" has no {}: its screen's builder is not called from the scene's builder",
        Scene::name(), typeName(type)));
}

void Templates::define(std::string path, TemplateBuilder builder) {
    World::current().templates[std::move(path)] = std::move(builder);
}

bool Templates::isDefined(std::string_view path) {
    return World::current().templates.contains(path);
}

Node& Templates::instantiate(std::string_view path, Node* parent) {
    const auto& templates = World::current().templates;
    const auto found = templates.find(path);
    if (found == templates.end())
        throw std::logic_error(fmt::format("there is no template {}", path));
    // In "Cars/Red" the slash is at 4, so the name starts at 5. Without a slash, npos + 1 wraps to
    // 0 and takes the whole path.
    return Scene::build(std::string{path.substr(path.rfind('/') + 1)}, parent, found->second);
}

}  // namespace engine
