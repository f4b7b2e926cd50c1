/*
 * Builds what the player touches during a run: the riding controls, the pause panel and the offer
 * of a second chance. Pads, pedals and the pause panel's buttons pass their events to one
 * InputController, while the second chance has a controller of its own. A set of pads is built in
 * advance for each pairing of control and acceleration mode and left hidden, so a change of mode
 * needs no rebuilding. `buildRaceControls` must run before `buildRunPanels`, which takes the input
 * controller and looks up the riding node beneath it.
 */
#include "scenes/race/run_screens.h"

#include "app/localization_terms.h"
#include "race/input/input_controller.h"
#include "race/run/extra_life_ui_controller.h"
#include "race/run/pause_controller.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using app::AccelerationMode, app::ControlMode, app::term, engine::Key;
using race::InputController;

// The panels' canvas is above the controls', so an open panel covers the pads.
constexpr int controlsSortOrder = 100, panelsSortOrder = 200;
// Compact, and clear enough that the road and the traffic read through them: the pads take the
// lower corners and leave the middle of the road to the rider.
constexpr float pedal = 128, roundButton = 88, edge = 28, padGap = 16;
constexpr float ridingOpacity = 0.75f;

namespace glyphs {
// Private-use code points, which carry these pictures only in the Icons font; text in another font
// would not show them.
constexpr const char* up = "\ue316";
constexpr const char* down = "\ue313";
constexpr const char* left = "\ue314";
constexpr const char* right = "\ue315";
constexpr const char* pause = "\ue034";
constexpr const char* nitro = "\ue3e7";
constexpr const char* camera = "\ue04b";
constexpr const char* wheelie = "\ue5d8";
constexpr const char* exit = "\ue879";
}  // namespace glyphs

const ui::Sprite roundSprite{"kit/round"}, ringSprite{"ui/ring"};
// The ring's picture is clear inside 49 of its 64 units of radius: that much is never drawn.
constexpr float ringHollow = 0.72f;

/// A round pad of glass with a glyph and a caption, as the thumb finds it.
ui::Image& padFace(Node& parent, std::string name, Vec2 anchor, Vec2 position, float size,
                   const char* glyph, std::string caption, Color accent) {
    auto& face =
        ui::add<ui::Image>(parent, std::move(name), roundSprite, kit::palette::ink.withAlpha(0.3f));
    // The glyph and the caption scale with `size`. A 128 pedal gets a caption of about 19, an 88
    // button one of about 13.
    face.rect().place(anchor, position, {size, size});
    face.round = true;
    auto& ring = ui::add<ui::Image>(face.node(), "rim", ringSprite, accent.withAlpha(0.8f));
    ring.rect().stretch();
    ring.round = true;
    ring.hollow = ringHollow;
    auto& icon = ui::add<ui::Text>(face.node(), "icon", glyph,
                                   ui::TextStyle{.font = ui::Font::Icons, .size = size * 0.42f},
                                   colors::white);
    const bool captioned = !caption.empty();
    // A caption pushes the glyph up by 8% of the size, about 10 on a pedal, to make room below;
    // without one the glyph stays in the middle.
    icon.rect().place(ui::anchor::center, {0, captioned ? size * 0.08f : 0}, {size, size * 0.5f});
    if (captioned) {
        auto& label = ui::add<ui::Text>(
            face.node(), "label", std::move(caption),
            ui::TextStyle{.font = ui::Font::Heading, .size = size * 0.15f, .uppercase = true},
            kit::palette::paper);
        label.rect().place(ui::anchor::bottom, {0, size * 0.17f}, {size * 0.7f, size * 0.18f});
    }
    return face;
}

/// Held, it is down; let go, it is up. Keys press it as a finger would.
ui::PointerArea& pedalArea(ui::Image& face, ui::Binding down, ui::Binding up,
                           std::vector<Key> keys) {
    // The caller gives both bindings, since a press without its release would leave the control
    // held. An empty key list makes the pad answer to touch alone.
    auto& area = face.node().add<ui::PointerArea>();
    area.onDown.add(std::move(down));
    area.onUp.add(std::move(up));
    area.shortcuts = std::move(keys);
    area.showsFeedback = true;
    return area;
}

// For actions that fire once on a click, unlike `pedalArea`, which reports press and release
// apart.
ui::Button& tapButton(ui::Image& face, ui::Binding binding, std::vector<Key> keys) {
    auto& button = face.node().add<ui::Button>(std::move(binding));
    button.shortcuts = std::move(keys);
    return button;
}

/// Gas on the far right, the brake beside it. The keyboard and the pad's buttons work them too,
/// except in `JOYSTICK` mode, where the controller reads those keys itself.
void addPedals(Node& set, InputController& input, race::ControlModeMapping& mapping,
               bool namesKeys) {
    const bool manual = mapping.accelerationMode == AccelerationMode::MANUEL;
    // With a gas pedal, the brake moves one pedal and one gap to the left: its x is -172 - 64 =
    // -236 against -92 for the gas. Without one, it takes -28 - 64 = -92, the place the gas would
    // have had.
    const float brakeX = manual ? -(edge + pedal + padGap) : -edge;
    auto& brake =
        padFace(set, "brake", ui::anchor::bottomRight, {brakeX - pedal / 2, edge + pedal / 2},
                pedal, glyphs::down, term("brake"), kit::palette::steel);
    pedalArea(brake, BIND(input, brakePressed), BIND(input, brakeReleased),
              namesKeys ? std::vector{Key::Down, Key::S, Key::PadB} : std::vector<Key>{});
    mapping.brakeSprite = brake;
    // Without manual acceleration there is no gas pedal, and `gasSprite` stays unset in this
    // mapping.
    if (!manual) return;
    auto& gas = padFace(set, "gas", ui::anchor::bottomRight, {-edge - pedal / 2, edge + pedal / 2},
                        pedal, glyphs::up, term("gas"), kit::palette::amber);
    pedalArea(gas, BIND(input, gasPressed), BIND(input, gasReleased),
              namesKeys ? std::vector{Key::Up, Key::W, Key::PadY} : std::vector<Key>{});
    mapping.gasSprite = gas;
}

/// The steering keys are read by the controller in every mode, so these name none.
void addSteering(Node& set, InputController& input, ControlMode mode) {
    // Only these two modes draw steering pads; in the others the set holds just the pedals.
    if (mode == ControlMode::BUTTONS) {
        auto& left =
            padFace(set, "steerLeft", ui::anchor::bottomLeft, {edge + pedal / 2, edge + pedal / 2},
                    pedal, glyphs::left, "", kit::palette::steel);
        // The flag tells press from release, so both events go to the same method.
        pedalArea(left, BIND(input, steerLeftPressed, true), BIND(input, steerLeftPressed, false),
                  {});
        // 144 to the right of the left pad, at x 236 against 92: one pedal's width and a gap of
        // 16.
        auto& right = padFace(set, "steerRight", ui::anchor::bottomLeft,
                              {edge + pedal * 1.5f + padGap, edge + pedal / 2}, pedal,
                              glyphs::right, "", kit::palette::steel);
        pedalArea(right, BIND(input, steerRightPressed, true),
                  BIND(input, steerRightPressed, false), {});
    } else if (mode == ControlMode::STEERING_WHEEL) {
        const float wheel = 200;
        auto& face =
            padFace(set, "wheel", ui::anchor::bottomLeft, {edge + wheel / 2, edge + wheel / 2},
                    wheel, "", "", kit::palette::amber);
        // Press and release mark when the wheel is held; the drag below says how far it is turned.
        auto& area =
            pedalArea(face, BIND(input, steerPressed, true), BIND(input, steerPressed, false), {});
        // Passes on just the sideways part of each movement. The lambda holds a Ref and tests it,
        // since the binding may outlive the controller.
        area.onDrag.add({"InputController.steerDragged",
                         [input = Ref<InputController>(input)](const ui::Pointer& pointer) {
                             if (input) input.get()->steerDragged(pointer.delta.x);
                         }});
        auto& spoke = ui::add<ui::Image>(face.node(), "spoke", ui::Sprite{}, kit::palette::amber);
        spoke.rect().place(ui::anchor::center, {0, 0}, {wheel * 0.8f, 12});
    }
}

// Builds one hidden set of pads and records it in the controller, so that the set for the chosen
// pair of modes can be found and switched on.
void addControlSet(Node& controls, InputController& input, ControlMode mode,
                   AccelerationMode acceleration) {
    auto& set = ui::addRect(controls, "set_" + enumName(mode) + "_" + enumName(acceleration));
    set.stretch();
    // A reference into the list, to be used only within this call: adding the next set may move
    // the elements.
    race::ControlModeMapping& mapping = input.controlModeMappings.emplace_back();
    mapping.controlMode = mode;
    mapping.accelerationMode = acceleration;
    mapping.rootGO = set.node();
    addSteering(set.node(), input, mode);
    addPedals(set.node(), input, mapping, mode != ControlMode::JOYSTICK);
    set.node().setActive(false);
}

/// The wheelie and the nitro sit above the pedals, where the thumb reaches them.
void addBoostButtons(Node& controls, InputController& input) {
    // 28 + 128 + 16 + 44 = 216. Both buttons share this height, so they stand in one row.
    const float y = edge + pedal + padGap + roundButton / 2;
    // The tank fills the button's own rim, so that a part-full tank traces the disc.
    auto& nitro = padFace(controls, "nitro", ui::anchor::bottomRight, {-edge - roundButton / 2, y},
                          roundButton, glyphs::nitro, term("nitro"), kit::palette::steel);
    pedalArea(nitro, BIND(input, nitroPointerDown), BIND(input, nitroPointerUp),
              {Key::Shift, Key::PadX});
    input.nitroButtonGO = nitro.node();

    // Laid exactly over the rim, with the same ring picture and the same hollow. Its colour is
    // read from the controller here and now, so `barFullColor` must be set before this function is
    // called.
    auto& bar = ui::add<ui::Image>(nitro.node(), "bar", ringSprite, input.barFullColor);
    bar.type = ui::ImageType::Simple;
    bar.fill = ui::Fill::Radial;
    bar.round = true;  // while full
    bar.hollow = ringHollow;
    bar.rect().stretch();
    input.nitroBar = bar;

    // 120 to the left of the nitro: the button's 88 and two gaps of 16.
    auto& lift = padFace(controls, "wheelie", ui::anchor::bottomRight,
                         {-edge - roundButton * 1.5f - padGap * 2, y}, roundButton, glyphs::wheelie,
                         term("frontlift"), kit::palette::steel);
    pedalArea(lift, BIND(input, frontLiftPointerDown), BIND(input, frontLiftPointerUp),
              {Key::Space, Key::PadA});
    input.frontLiftButtonGO = lift.node();
}

// `controls` is the canvas itself and `riding` the group within it. Pause and exit go on the
// canvas, so they keep full opacity and stay when the riding group is hidden; the camera button
// goes with the group.
void addTopButtons(Node& controls, Node& riding, InputController& input) {
    const float small = 88;
    auto& pause =
        padFace(controls, "pause", ui::anchor::topLeft, {edge + small / 2, -edge - small / 2},
                small, glyphs::pause, "", kit::palette::paper);
    tapButton(pause, BIND(input, pauseClicked), {});
    input.pauseButtonGO = pause.node();

    // Takes the very place of the pause button and calls the same method, but starts hidden; show
    // one of the two at a time.
    auto& exit =
        padFace(controls, "exit", ui::anchor::topLeft, {edge + small / 2, -edge - small / 2}, small,
                glyphs::exit, "", kit::palette::amber);
    tapButton(exit, BIND(input, pauseClicked), {});
    exit.node().setActive(false);
    input.exitButtonGO = exit.node();
    auto& confirm = kit::label(controls, "exitConfirmation", term("areyousuretoquit"), 26);
    confirm.rect().place(ui::anchor::topLeft, {edge + small + 16, -edge - small / 2}, {420, 40});
    confirm.node().setActive(false);
    input.exitButtonConfirmationGO = confirm.node();

    auto& camera =
        padFace(riding, "camera", ui::anchor::topRight, {-edge - small / 2, -edge - small / 2},
                small, glyphs::camera, "", kit::palette::paper);
    tapButton(camera, BIND(input, toggleCamera), {Key::C, Key::PadBack});
    input.cameraButtonGO = camera.node();
}

// Adds a row to the panel and stores its figure through `figure`, the controller's own field.
void addFigure(Node& body, const std::string& caption, Ref<ui::Text>& figure) {
    figure = kit::figureRow(body, caption);
}

// The controller sits on the canvas node and only the container is switched off, so the controller
// stays active while the panel is hidden. The buttons go to the input controller, not to this one.
race::PauseController& buildPausePanel(Node& canvas, InputController& input) {
    auto& pause = canvas.add<race::PauseController>();
    auto& container = ui::addRect(canvas, "pause");
    container.stretch();
    pause.container = container.node();
    kit::backdrop(container.node());

    auto box = kit::dialog(container.node(), "panel", term("paused"));
    // Below the HUD's figures, which stay in sight over the backdrop.
    box.panel.rect().anchoredPosition({0, -4 * kit::grid::unit});
    addFigure(box.body, term("score"), pause.scorePointsLabel);
    addFigure(box.body, term("distance"), pause.distancePointsLabel);
    addFigure(box.body, term("nearmiss2"), pause.nearpassPointsLabel);
    addFigure(box.body, term("highspeed"), pause.highspeedPointsLabel);
    addFigure(box.body, term("frontlift"), pause.frontliftPointsLabel);
    // Built without `addFigure`, because the controller also needs the row itself, the parent of
    // the figure, to show or hide caption and figure together.
    auto& wrongLane = kit::figureRow(box.body, term("wronglane"));
    pause.wronglanePointsLabel = wrongLane;
    pause.wrongLaneRowGO = wrongLane.node().parent();

    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::home, term("home"), BIND(input, homeClicked));
    kit::button(buttons.node(), kit::icons::refresh, term("restart"), BIND(input, restartClicked));
    kit::mainButton(buttons.node(), kit::icons::play, term("resume"), BIND(input, resumeClicked));
    auto& settings = kit::iconButton(box.panel.node(), "settings", kit::icons::settings,
                                     BIND(input, settingsClicked));
    // Placed in the panel's corner by hand, so the layout must leave it alone; it keeps the size
    // the kit gave it.
    settings.rect().ignoresLayout = true;
    settings.rect().place(ui::anchor::topRight, {-kit::grid::gap, -kit::grid::gap},
                          settings.rect().size());
    container.node().setActive(false);
    return pause;
}

// Unlike the pause panel, the controller here sits on the container that is switched off, and it
// is disabled as well. The offer works only once both the node and the component are on.
void buildSecondChance(Node& canvas) {
    auto& container = ui::addRect(canvas, "secondChance");
    container.stretch();
    auto& offer = container.node().add<race::ExtraLifeUIController>();
    offer.container = container.node();
    kit::backdrop(container.node());

    // The title starts empty: it is handed over below as `messageLabel`, for the controller to
    // fill.
    auto box = kit::dialog(container.node(), "panel", "", 80 * kit::grid::unit);
    auto& clock = ui::addRect(box.body, "clock");
    clock.size({160, 160});
    auto& track = ui::add<ui::Image>(clock.node(), "track", ringSprite, kit::palette::steel);
    track.preserveAspect = true;
    track.rect().stretch();
    // Added after the steel track and of the same size, so the track shows wherever the radial
    // fill has run out.
    auto& ring = ui::add<ui::Image>(clock.node(), "ring", ringSprite, kit::palette::amber);
    ring.type = ui::ImageType::Simple;
    ring.fill = ui::Fill::Radial;
    ring.preserveAspect = true;
    ring.rect().stretch();
    offer.timerProgressFG = ring;
    offer.messageLabel = box.title;

    auto& buttons = kit::buttonRow(box.body);
    kit::button(buttons.node(), kit::icons::close, term("cancel"),
                BIND(offer, buttonCancelClicked));
    // The caption is left empty and the label given to the controller, which can write it when the
    // offer is made. The button's node goes along too, so that each way to continue can be shown
    // or hidden by itself.
    auto ticket = kit::mainButton(buttons.node(), kit::icons::play, "",
                                  BIND(offer, buttonContinueWithTicketClicked));
    offer.skipWithTicketButton = ticket.face.node();
    offer.ticketLabel = ticket.label;
    auto video = kit::mainButton(buttons.node(), kit::icons::video, term("watch"),
                                 BIND(offer, buttonContinueWithAdClicked));
    offer.skipWithAdButton = video.face.node();
    offer.enabled(false);
    container.node().setActive(false);
}

}  // namespace

// Returns the controller that the run panels and the end screen are bound to. It sits on the
// canvas node, above the riding group, so hiding the group leaves it active.
InputController& buildRaceControls(Node& root) {
    auto& canvas = ui::Canvas::create(root, "controls", controlsSortOrder);
    auto& input = canvas.node().add<InputController>();
    // Set before `addBoostButtons`, which copies the full colour into the nitro bar.
    input.barHalfColor = kit::palette::amber;
    input.barFullColor = rgb(0x3ad1ff);
    auto& controls = ui::addRect(canvas.node(), "riding");
    controls.stretch();
    controls.node().add<ui::CanvasGroup>().alpha(ridingOpacity);
    input.ridingControls = controls.node();
    // Goes through the enums' own members, so a new mode gets its set without a change here,
    // though its pads come only from the branches in `addSteering`.
    for (ControlMode mode : engine::enumMembers<ControlMode>()) {
        for (AccelerationMode acceleration : engine::enumMembers<AccelerationMode>()) {
            addControlSet(controls.node(), input, mode, acceleration);
        }
    }
    // Outside the sets, so nitro and wheelie stay the same in every mode.
    addBoostButtons(controls.node(), input);
    addTopButtons(canvas.node(), controls.node(), input);
    return input;
}

void buildRunPanels(Node& root, InputController& input) {
    auto& canvas = ui::Canvas::create(root, "runPanels", panelsSortOrder);
    auto& pause = buildPausePanel(canvas.node(), input);
    // Found by the name given in `buildRaceControls`; rename the node there and this lookup must
    // change too. It is the same node as `input.ridingControls`.
    pause.controlButtons = input.node().find("riding");
    buildSecondChance(canvas.node());
}

}  // namespace scenes
