/*
 * Plays the part of one prize on the strip. prepare() reduces the node to what its prize shows,
 * start() sets the length and effect of its show, and lateUpdate() reports the piece that the pin
 * enters. When won, showWin() moves the piece from the strip into the container; then scaleBack()
 * brings it home or, for a bike, turnToBike() leaves a card that waits for closeClicked() or
 * buttonViewITEMClicked(). Both ways end in returnToStrip() and MiniGameController::fadeOutBG(),
 * which lets the next case open.
 */
#include "menus/cases/mini_game_piece.h"

#include "app/localization_terms.h"
#include "app/sound/menu_sound_controller.h"
#include "engine/ui/ui.h"
#include "menus/cases/mini_game_controller.h"
#include "menus/showcase/multi_player_render_camera.h"

namespace menus {
namespace {

using app::AudioType, app::MiniGamePieceType;

void show(const Ref<Node>& node, bool on) {
    if (node) node->setActive(on);
}

template <class T>
void show(const Ref<T>& part, bool on) {
    if (part) part->node().setActive(on);
}

void destroyNode(Ref<Node>& node) {
    if (node) engine::destroy(*node);
    // Emptied, so that show() in later steps passes over a part this piece no longer has.
    node = {};
}

template <class T>
void destroyPart(Ref<T>& part) {
    if (part) engine::destroy(part->node());
    part = {};
}

}  // namespace

int coinIconFor(int amount) {
    // The bounds belong to the lower icon: 5000 gives 1, 5001 gives 3. The result is an icon
    // number that prepare() uses as an index, with 2 left out.
    if (amount <= 5000) return 1;
    if (amount <= 20000) return 3;
    if (amount <= 50000) return 4;
    if (amount <= 100000) return 5;
    return 6;
}

int ticketIconFor(int amount) {
    if (amount <= 1) return 1;
    return amount == 2 ? 2 : 3;
}

void MiniGamePiece::start() {
    adjustToPrizeSize();
}

void MiniGamePiece::adjustToPrizeSize() {
    const auto game = MiniGameController::instance();
    const auto effect = [&](Ref<Node> MiniGameController::*which) {
        return game ? (*game).*which : Ref<Node>{};
    };
    // The sound stands for the size of the prize. A coin prize with UI_MEDIUM_WIN, for example,
    // holds for 3 seconds under coinRain3Seconds. What is set here replaces the values that came
    // with the data; a coin prize with a sound other than the three keeps its own.
    switch (data.type) {
        case MiniGamePieceType::CAR:
            data.audioType = AudioType::UI_CAR_WIN;
            data.waitDuration = 2.5f;
            data.particleGO = {};
            if (text) text->term("freecar");
            break;
        case MiniGamePieceType::TICKET:
            if (data.audioType == AudioType::UI_BIG_WIN) {
                data.waitDuration = 3;
                data.particleGO = effect(&MiniGameController::confettiRain2Seconds);
            } else {
                data.waitDuration = 1.5f;
                data.particleGO = {};
            }
            break;
        case MiniGamePieceType::COIN:
            if (data.audioType == AudioType::UI_SMALL_WIN) {
                data.waitDuration = 1.5f;
                data.particleGO = {};
            } else if (data.audioType == AudioType::UI_MEDIUM_WIN) {
                data.waitDuration = 3;
                data.particleGO = effect(&MiniGameController::coinRain3Seconds);
            } else if (data.audioType == AudioType::UI_BIG_WIN) {
                data.waitDuration = 6;
                data.particleGO = effect(&MiniGameController::coinRain7Seconds);
            }
            break;
    }
}

void MiniGamePiece::prepare() {
    const auto game = MiniGameController::instance();
    if (data.type == MiniGamePieceType::CAR) {
        show(iconCar, true);
        if (text) text->term("freecar");
        destroyPart(iconImage);
        return;
    }
    if (iconImage && game) {
        // By the icon's number; there is no second coin icon.
        const ui::Sprite* coins[] = {&game->coinIcon1, &game->coinIcon1, &game->coinIcon1,
                                     &game->coinIcon3, &game->coinIcon4, &game->coinIcon5,
                                     &game->coinIcon6};
        const ui::Sprite* tickets[] = {&game->ticketIcon1, &game->ticketIcon1, &game->ticketIcon2,
                                       &game->ticketIcon3};
        iconImage->sprite(data.type == MiniGamePieceType::TICKET
                              ? *tickets[ticketIconFor(data.amount)]
                              : *coins[coinIconFor(data.amount)]);
        iconImage->node().setActive(true);
    }
    if (text) text->text(formatThousands(data.amount));
    destroyNode(iconCar);
    destroyNode(iconClose);
    destroyPart(carTexture);
    destroyPart(youwinLabel);
    destroyNode(button);
}

bool MiniGamePiece::covers(Vec3 worldPoint) const {
    const Vec3 local = node().inverseTransformPoint(worldPoint);
    const ui::Rect area = ui::rectOf(node()).rect();
    // Only x counts. The half-open range gives a point on the seam between two touching pieces to
    // one of them: with pieces 200 wide and centred on their origins, the seam is at 100 for the
    // left one, outside, and at -100 for the right one, inside.
    return local.x >= area.min.x && local.x < area.max.x;
}

/// The pin's trigger: a piece becomes the one to pay when the pin comes onto it.
void MiniGamePiece::lateUpdate() {
    const auto game = MiniGameController::instance();
    if (!game || !game->topPin || !MiniGameController::isSpining) {
        // Forgotten outside a spin, so that a piece already under the pin counts as entered on the
        // first frame of the next one.
        pinWasOver = false;
        return;
    }
    const bool over = covers(game->topPin->position());
    if (over && !pinWasOver) MiniGameController::activePiece = Ref<MiniGamePiece>(*this);
    pinWasOver = over;
}

// The show

void MiniGamePiece::scaleAndDisplay() {
    startRoutine(showWin());
}

Routine MiniGamePiece::showWin() {
    app::playMenuSound(data.audioType);
    const auto game = MiniGameController::instance();
    if (!game || !game->container) co_return;
    node().setParent(game->container.get(), true);
    node().setAsLastSibling();
    node().localScale(Vec3{1});
    if (bg) originalColor = bg->color();
    // Taken after the move into the container, and so in its space; returnToStrip() must therefore
    // place the piece before it changes the parent back.
    originalPosition = node().localPosition();
    const Vec3 middle = ui::rectOf(*game->container)
                            .node()
                            .transformPoint(Vec3{ui::rectOf(*game->container).rect().center(), 0});
    show(halo, true);
    engine::tweenPosition(*this, node(), middle, 2).ease(Ease::OutElastic);
    engine::tweenScale(*this, node(), Vec3{2}, 2).ease(Ease::OutElastic);
    co_await seconds(data.waitDuration);
    if (data.type == MiniGamePieceType::CAR) {
        // No closing follows from here: the case stays busy until one of the card's buttons is
        // clicked.
        co_await turnToBike();
    } else {
        co_await scaleBack();
    }
}

Routine MiniGamePiece::turnToBike() {
    engine::tweenLocalRotation(*this, node(), {0, 90, 0}, 1).ease(Ease::InCirc);
    // At 90 degrees the piece is seen edge-on, which hides the change of its content; the second
    // tween then carries it on to 180.
    co_await seconds(1);
    if (bg) bg->color(rgb(0x212121));
    show(iconCar, false);
    show(text, false);
    show(button, true);
    show(youwinLabel, true);
    show(iconClose, true);
    if (carTexture) {
        if (const auto camera = MultiPlayerRenderCamera::instance()) {
            carTexture->texture(camera->getCarTexture(*MiniGameController::unlockedCarModel));
        }
        carTexture->node().setActive(true);
    }
    engine::tweenLocalRotation(*this, node(), {0, 180, 0}, 1).ease(Ease::OutCirc);
}

Routine MiniGamePiece::scaleBack() {
    cancelTweens();  // a short hold ends before the flight in has settled
    show(halo, false);
    engine::tweenLocalPosition(*this, node(), originalPosition, 1).ease(Ease::InOutCirc);
    engine::tweenScale(*this, node(), Vec3{1}, 1).ease(Ease::InOutCirc);
    co_await seconds(1);
    // The strip starts back only half a second into the closing, so the piece is home before its
    // place begins to move.
    MiniGameController::fadeOutBG(true);
    returnToStrip();
}

// Runs beside scaleBack() and takes the same second in two halves; the front returns at the
// edge-on moment between them.
Routine MiniGamePiece::turnBack() {
    engine::tweenLocalRotation(*this, node(), {0, 90, 0}, 0.5f).ease(Ease::InCirc);
    co_await seconds(0.5f);
    engine::tweenLocalRotation(*this, node(), {0, 0, 0}, 0.5f).ease(Ease::OutCirc);
    showFront();
}

void MiniGamePiece::showFront() {
    if (bg) bg->color(originalColor);
    show(iconCar, true);
    show(text, true);
    show(carTexture, false);
    show(button, false);
    show(youwinLabel, false);
    show(iconClose, false);
}

void MiniGamePiece::returnToStrip() {
    const auto game = MiniGameController::instance();
    if (!game || !game->currentPieces) return;
    // Exactly where it was taken from, before a last step of a tween can land in the strip's space.
    cancelTweens();
    node().localEulerAngles({0, 0, 0});
    node().localPosition(originalPosition);
    node().localScale(Vec3{1});
    node().setParent(&game->currentPieces->node(), true);
    node().setAsFirstSibling();
}

void MiniGamePiece::closeClicked() {
    app::playMenuSound(AudioType::UI_CLICK);
    show(button, false);  // one answer to the card
    show(iconClose, false);
    startRoutine(scaleBack());  // first, for it ends what the show has left moving
    startRoutine(turnBack());
}

void MiniGamePiece::buttonViewITEMClicked() {
    // Ends what the show still has running on this piece, so that no later step of it touches the
    // piece once it is back.
    stopAllRoutines();
    show(halo, false);
    returnToStrip();
    showFront();
    // Passes false because buttonViewCarClicked() closes the screen and starts the menu music,
    // which the case music must not replace.
    MiniGameController::fadeOutBG(false);
    MiniGameController::buttonViewCarClicked();
}

}  // namespace menus
