#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

namespace modes {

/// The mission bar of the race: the current mission's title, an icon for how it stands, and up to
/// four live counters. It only shows what the race gives it, and stays hidden outside missions.
class MissionsUIController : public SceneSingleton<MissionsUIController> {
public:
    struct Stat {
        std::string_view key;  // as the race names it: "time_left", "near_pass", ...
        Ref<Node> widget;
        Ref<ui::Text> value, caption;
    };

    // Set by the scene.
    Ref<Node> missionsContainer;
    Ref<ui::Text> title;
    Ref<Node> iconCheck, iconRocket, iconFailed;
    std::array<Stat, 4> stats{{{"time_left", {}, {}, {}},
                               {"near_pass", {}, {}, {}},
                               {"wrong_lane_time", {}, {}, {}},
                               {"eliminate_police", {}, {}, {}}}};

    /// Shows the current mission as running, its clock captioned by what it counts: the time
    /// ridden or the time left. Nothing when every mission is done.
    void UpdateMissionBar();
    void SetCurrentMissionsTitle(const std::string& text);
    /// "iconCheck", "iconRocket" or "iconFailed"; any other name hides all three.
    void SetCurrentMissionsIcon(std::string_view name);
    /// A hidden counter is only shown: its value follows from the next call.
    void SetMissionStats(std::string_view key, int value);
    /// False hides every counter; true leaves them to `SetMissionStats`.
    void ShowMissionStats(bool enabled);
    void ShowMissionBar(bool enabled);
    void EnableStat(std::string_view key, bool enabled);

private:
    void start() override;
    bool isShown() const;
    Stat* statOf(std::string_view key);
};

}  // namespace modes
