#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

// Developer tools that turn drawn frames into picture files in the data folder. They live in
// scenes of their own and read a desktop keyboard; nothing in the game calls them.

namespace engine::render {
class Camera;
struct Bitmap;
}  // namespace engine::render

namespace race {
class CarController;
}

namespace app {

/// Stills the bike and dresses it as the catalogue shows it: its first paint, no decal, its first
/// tires and no shadow.
void dressForCatalogue(race::CarController& bike);
/// The file at `relative` under the data folder; none when the path would lead out of it
/// (absolute, or climbing with "..") or names no file.
std::optional<std::filesystem::path> dataFolderFile(std::string_view relative);
/// Writes the picture as PNG to `relative` under the data folder, making its folders. False,
/// with an error in the log, when it cannot.
bool writePicture(const engine::render::Bitmap& picture, std::string_view relative);
/// How many samples a pixel the pictures' edges are smoothed with, where GL offers that many.
inline constexpr int pictureSamples = 8;
/// What `camera` sees, drawn off screen at twice the screen's width and height with `samples` a
/// pixel, or the most that GL offers, and resolved before it is read.
engine::render::Bitmap doubleSizePicture(engine::render::Camera& camera,
                                         int samples = pictureSamples);

/// Shows one object of a list at a time under "carPos" and photographs it: Space takes the
/// picture, Right shows the next.
class PhotoStudio : public Component {
public:
    std::vector<std::string> cars;  // names of what is shown
    int current = 0;                // into `cars`
    Ref<Node> carGO;                // on show
    Ref<Node> carPos;               // where it stands
    Ref<engine::render::Camera> camera;
    bool takeScreen = false;  // photograph at the end of this frame

    void show();
    void takeScreenShot();

protected:
    virtual std::string templatePath(const std::string& name) const = 0;
    virtual void setUp(Node& /*shown*/) {}
    /// Where the picture of `name` goes, under the data folder.
    virtual std::string pictureFile(const std::string& name) const = 0;
    virtual void saved(const std::filesystem::path& /*file*/) {}
    void readKeys();

private:
    void start() override { show(); }
};

/// The catalogue's picture of each bike, in its first paint with no decal.
class Studio : public PhotoStudio {
protected:
    std::string templatePath(const std::string& name) const override { return "Cars/" + name; }
    void setUp(Node& shown) override;
    std::string pictureFile(const std::string&) const override { return "ScreenShot.png"; }
    void saved(const std::filesystem::path& file) override;

private:
    // After every other update, so that the picture has the frame's last pose.
    void lateUpdate() override { readKeys(); }
};

/// The garage's icon of each tire.
class TireStudio : public PhotoStudio {
protected:
    std::string templatePath(const std::string& name) const override {
        return "Tires/" + name + "/model";
    }
    std::string pictureFile(const std::string& name) const override {
        return "Tires/" + name + "/icon.png";
    }

private:
    void update() override { readKeys(); }
};

/// A numbered series of screen captures: one, or one each frame while R has it running.
class CaptureScreen : public Component {
public:
    bool startOnPlay = true;                                  // capturing
    bool captureOneShot = true;                               // stop after one capture
    std::string savePath = "captures", fileName = "capture";  // under the data folder
    int i = 0;                                                // number of the next capture

    static constexpr std::string_view numberKey = "screenshotID";

private:
    void start() override;
    void update() override;
    Routine capture(std::string name);
};

}  // namespace app
