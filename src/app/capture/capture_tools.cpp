/*
 * Draws catalogue and screen pictures and writes them as PNG files under the data folder.
 * PhotoStudio puts one template at a time on its stand and photographs it through a camera at
 * double size, with hooks for what differs between studios. CaptureScreen instead reads back the
 * finished screen and numbers its files. Both write through writePicture, which takes its path
 * from dataFolderFile.
 */
#include "app/capture/capture_tools.h"

#include "app/application_controller.h"
#include "app/car_data.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "race/bike/car_controller.h"

namespace app {

namespace fs = std::filesystem;
using engine::Input, engine::Key;

std::optional<fs::path> dataFolderFile(std::string_view relative) {
    // Normalising first folds inner steps, so "a/../b" becomes "b" and "a/../../b" becomes "../b";
    // a path that climbs out then shows it in its first part, the only one tested below. "shots/"
    // names no file and gives none.
    const fs::path path = fs::path{relative}.lexically_normal();
    if (path.empty() || path.is_absolute() || path.has_root_name() || !path.has_filename())
        return std::nullopt;
    if (*path.begin() == "..") return std::nullopt;
    return engine::DataFolder::path() / path;
}

bool writePicture(const engine::render::Bitmap& picture, std::string_view relative) {
    const auto file = dataFolderFile(relative);
    if (!file) {
        Log::error("A picture cannot be written to {}: it must lie inside the data folder",
                   relative);
        return false;
    }
    std::error_code failure;
    fs::create_directories(file->parent_path(), failure);
    if (failure || !engine::writeFile(*file, picture.encodePng())) {
        Log::error("The picture {} could not be written", file->string());
        return false;
    }
    return true;
}

engine::render::Bitmap doubleSizePicture(engine::render::Camera& camera, int samples) {
    auto target = std::make_shared<engine::render::RenderTexture>(
        2 * engine::Screen::width(), 2 * engine::Screen::height(), samples);
    engine::Window::ensureContext();
    // The camera's own target is kept and put back after the read, or the camera would go on
    // drawing into this picture.
    const auto screen = std::exchange(camera.targetTexture, target);
    camera.render();
    engine::render::Bitmap picture = target->read();
    camera.targetTexture = screen;
    if (target->samples() < samples) {
        Log::warning("GL offers {} samples a pixel, not {}: the picture is smoothed with {}",
                     target->samples(), samples, target->samples());
    }
    return picture;
}

void PhotoStudio::show() {
    // The old object goes before the checks, so an empty list or an unknown template leaves the
    // stand empty.
    if (carGO) engine::destroy(*carGO);
    carGO = {};
    if (cars.empty() || !carPos) return;
    const std::string path = templatePath(cars.at(std::size_t(current)));
    if (!Templates::isDefined(path)) {
        Log::error("There is no object \"{}\" to show", path);
        return;
    }
    Node& made = Templates::instantiate(path, carPos.get());
    made.localPosition(Vec3{0});
    made.localRotation(noRotation);
    carGO = made;
    setUp(made);
}

void PhotoStudio::takeScreenShot() {
    if (!camera || cars.empty()) return;
    const std::string file = pictureFile(cars.at(std::size_t(current)));
    // The same path has just been accepted inside writePicture, so the optional holds a value
    // here.
    if (writePicture(doubleSizePicture(*camera), file)) saved(*dataFolderFile(file));
}

void PhotoStudio::readKeys() {
    if (Input::wasReleased(Key::Space)) takeScreenShot();
    if (Input::wasReleased(Key::Right) && !cars.empty()) {
        // Wraps round: with three names, 2 is followed by 0. The test for an empty list also keeps
        // this from dividing by zero.
        current = (current + 1) % int(cars.size());
        show();
    }
    // Clears the request as it reads it, so one request gives one picture, and of the new object
    // if Right was released in the same frame.
    if (std::exchange(takeScreen, false)) takeScreenShot();
}

void dressForCatalogue(race::CarController& bike) {
    bike.enabled(false);
    const CarData& data = ApplicationController::getCarWithModel(bike.model);
    // A bike without listed paints keeps the one it has; the same goes for tires below.
    if (!data.availableColors.empty()) bike.setColor(data.availableColors.front());
    CarDecal plain;
    plain.folder = "0";
    bike.setDecal(plain);
    if (!data.availableTires.empty()) bike.setTires(data.availableTires.front());
    if (bike.shadowGameTransform) bike.shadowGameTransform->setActive(false);
}

void Studio::setUp(Node& shown) {
    if (auto* bike = shown.get<race::CarController>()) dressForCatalogue(*bike);
}

void Studio::saved(const fs::path& file) {
    Log::info("ScreenShot saved to the data folder ({})", file.string());
}

void CaptureScreen::start() {
    i = engine::Prefs::getInt(numberKey, 0);
}

void CaptureScreen::update() {
    if (startOnPlay) {
        // The number is stored at once, so the next run carries on instead of overwriting: at 4
        // this writes capture-4 and stores 5.
        startRoutine(capture(fmt::format("{}-{}", fileName, i)));
        ++i;
        engine::Prefs::setInt(numberKey, i);
        if (captureOneShot) startOnPlay = false;
    }
    if (Input::wasPressed(Key::R)) startOnPlay = !startOnPlay;
}

// The name is taken by value because the routine outlives the caller's temporary string while it
// waits for the end of the frame.
Routine CaptureScreen::capture(std::string name) {
    const std::int64_t drawnBefore = engine::render::drawnFrames();
    co_await endOfFrame();
    // A frame that the clock did not draw is drawn for the picture.
    if (engine::render::drawnFrames() == drawnBefore) engine::Engine::current().draw();
    writePicture(engine::render::readScreen(), savePath + "/" + name + ".png");
}

}  // namespace app
