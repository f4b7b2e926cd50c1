#pragma once

#include <filesystem>
#include <vector>

#include "engine/prelude.h"

namespace engine::ui {
class InputField;
}

namespace menus {

/// The garage's photo screen: a caption, and a picture of the screen handed to the share sheet
/// with the game's link.
class ShareController : public SceneSingleton<ShareController> {
public:
    Ref<Node> containerGO;
    std::vector<Ref<Node>> hideObjects;  // hidden while the picture is taken
    Ref<Node> androidBadge, iosBadge;    // shown only then
    Ref<ui::InputField> text;
    bool isProcessingScreenshot = false;
    static inline Static<bool> isOpen;

    void buttonPictureClicked();
    void buttonPictureCloseClicked();
    void buttonPictureShareClicked();

private:
    Routine share();
    void showControls();
};

/// Where a picture taken at that moment is kept: "2026-03-01-120000.png" in the data folder.
std::filesystem::path screenshotPath(const DateTime& localTime);

}  // namespace menus
