#pragma once

#include "engine/prelude.h"
#include "menus/cases/case_prizes.h"

namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace menus {

/// One cell of a case's strip: it knows when the pin is over it, dresses itself for its prize and,
/// once won, flies to the middle of the screen to be seen; a bike turns over like a card.
class MiniGamePiece : public Component {
public:
    MiniGamePieceData data;
    Ref<ui::Text> text;            // the amount, or the bike's caption
    Ref<ui::Image> bg;             // the card, whose colour says how big the prize is
    Ref<ui::Image> iconImage;      // coins or tickets
    Ref<Node> iconCar;             // the bike a bike prize would give now
    Ref<ui::RawImage> carTexture;  // the bike won, on the back of the card
    Ref<Node> button, iconClose;   // view and close, on the back of the card
    Ref<ui::Text> youwinLabel;
    Ref<Node> halo;  // the light that turns behind a won piece

    /// Dresses the piece for its data: icon, caption, and the parts a prize of its kind lacks.
    void prepare();
    /// The show of the won piece, which ends by handing the screen back to the case.
    void scaleAndDisplay();
    void closeClicked();
    void buttonViewITEMClicked();

    /// Whether the pin, a point of the world, stands over the card.
    bool covers(Vec3 worldPoint) const;

private:
    void start() override;
    void lateUpdate() override;

    /// By the prize's size: how long it is held on show and what rains over it.
    void adjustToPrizeSize();
    Routine showWin();
    Routine scaleBack();
    Routine turnBack();
    Routine turnToBike();
    void showFront();
    void returnToStrip();

    Vec3 originalPosition{0};
    Color originalColor;
    bool pinWasOver = false;
};

/// The icons of the coin prizes, by amount: 1 up to 5,000, 3 up to 20,000, 4 up to 50,000, 5 up
/// to 100,000 and 6 above; and of the ticket prizes: 1 for one or less, 2 for two, 3 above.
int coinIconFor(int amount);
int ticketIconFor(int amount);

}  // namespace menus
