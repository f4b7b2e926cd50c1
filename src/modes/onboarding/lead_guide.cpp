/*
 * Puts a pointer on the menu at the place that a table gives for the current stage and the
 * announced moment. The table is loaded when the component is enabled and checked while it is
 * read. `StartEvent` takes the stage from the preferences on each call, looks up the moment in it
 * and moves the pointer; `LeadEnd` writes a finished value there, after which `StartEvent` only
 * hides the pointer.
 */
#include "modes/onboarding/lead_guide.h"

#include <set>

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/ui/ui.h"

namespace modes {
namespace {

using engine::JsonReader, engine::Prefs;

constexpr const char* stageKey = "LeadLevel";
constexpr Vec2 referenceScreen{1280, 720};

}  // namespace

// Stage names must differ across the whole table, moment names only within their stage. The
// lookups stop at the first match, so a second entry of the same name would never be found.
TrainerControllerScriptObject TrainerControllerScriptObject::read(const JsonReader& guide) {
    TrainerControllerScriptObject data;
    std::set<std::string> stages;
    for (const JsonReader& entry : guide["trainerList"].items()) {
        Event stage;
        entry.read("EventName", stage.EventName);
        // `insert` reports in `second` whether the name was new, so one call both records it and
        // detects a repeat.
        entry["EventName"].check(stages.insert(stage.EventName).second, "is listed twice");
        std::set<std::string> moments;
        for (const JsonReader& place : entry["Nodes"].items()) {
            EventNode node;
            place.read("NodeName", node.NodeName);
            place.read("NodePos", node.NodePos);
            place["NodeName"].check(moments.insert(node.NodeName).second, "is listed twice");
            // Places are measured from the middle, so the limits are half the screen: 640 to
            // either side and 360 up or down, the edges included.
            place["NodePos"].check(std::abs(node.NodePos.x) <= referenceScreen.x / 2 &&
                                       std::abs(node.NodePos.y) <= referenceScreen.y / 2,
                                   "lies off the screen");
            stage.Nodes.push_back(std::move(node));
        }
        data.trainerList.push_back(std::move(stage));
    }
    return data;
}

TrainerControllerScriptObject TrainerControllerScriptObject::load() {
    return engine::Assets::catalogue("catalogues/guide.json", read);
}

// The result points into `trainerList` and holds only as long as that list is left alone; another
// `onEnable` replaces it.
const TrainerControllerScriptObject::Event* TrainerControllerScriptObject::stage(
    std::string_view name) const {
    for (const Event& each : trainerList) {
        if (each.EventName == name) return &each;
    }
    return nullptr;
}

// On 1600 x 720 the shape is 2.22 against the reference's 1.78, a spread of 1.25, so an x of 400
// becomes 500 while y stays. Only the ratio of the screen's sides counts, not its size in pixels.
Vec2 guidePlace(Vec3 nodePos, Vec2 screenSize) {
    const float spread = (screenSize.x / screenSize.y) / (referenceScreen.x / referenceScreen.y);
    return {nodePos.x * spread, nodePos.y};
}

// A guide found in the scene is enabled by hand here, because `onEnable` is what fills `instanct`
// and loads the table; the last line then returns it. Running `onEnable` twice just sets both
// again.
newTrainerController* newTrainerController::Instanct() {
    if (!*instanct) {
        auto* found = Scene::findObject<newTrainerController>();
        if (!found) return nullptr;
        found->onEnable();
    }
    return (*instanct).get();
}

void newTrainerController::onEnable() {
    instanct = Ref<newTrainerController>(*this);
    scriptObject = TrainerControllerScriptObject::load();
}

// A preference that was never set counts as the first stage. When the stage or the moment is not
// in the table, the pointer is left as it was, shown or hidden.
void newTrainerController::StartEvent(const std::string& eventName) {
    const std::string stageName = Prefs::getString(stageKey, firstStage);
    if (stageName == "finish" || stageName == "finish2") {
        EndEvent();
        return;
    }
    const auto* stage = scriptObject.stage(stageName);
    if (!stage) return;
    const TrainerControllerScriptObject::EventNode* place = nullptr;
    for (const auto& each : stage->Nodes) {
        if (each.NodeName == eventName) {
            place = &each;
            break;
        }
    }
    if (!place) {
        Log::info("没有找到该按钮坐标信息");
        return;
    }
    showPointer(true);
    const Vec2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
    const Vec2 at = guidePlace(place->NodePos, screen);
    if (auto* rect = ControllPlane ? ControllPlane->get<ui::RectTransform>() : nullptr) {
        rect->anchoredPosition(at);
    }
    // The second pair scales the table's place straight to the window, still from the middle: on
    // 1920 x 1080, an x of 100 is logged as 150 pixels.
    Log::info("{}: the pointer at ({}, {}), ({}, {}) in pixels", eventName, at.x, at.y,
              place->NodePos.x * screen.x / referenceScreen.x,
              place->NodePos.y * screen.y / referenceScreen.y);
}

void newTrainerController::EndEvent() {
    showPointer(false);
}

// The stage is read before it is overwritten, since it decides the ending: the second stage
// becomes "finish2", any other value "finish".
void newTrainerController::LeadEnd() {
    EndEvent();
    const bool second = Prefs::getString(stageKey, firstStage) == secondStage;
    Prefs::setString(stageKey, second ? "finish2" : "finish");
}

void newTrainerController::otherTips() {
    Log::info("请先完成引导");
}

void newTrainerController::sske(ui::RectTransform*) {}

void newTrainerController::showPointer(bool on) {
    if (ControllPlane) ControllPlane->setActive(on);
    if (endButton) endButton->setActive(on);
}

}  // namespace modes
