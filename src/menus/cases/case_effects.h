#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
class Image;
}

namespace menus {

/// The pin over the strip: the pegs between the pieces push its tip aside as they pass, and it
/// springs back when one slips by. Its turn about z is what the case listens to for its ticks.
class CasePin : public Component {
public:
    float pitch = 234.3f;  // strip units from one peg to the next
    float pegOffset = 0;   // strip x of a peg
    float reach = 36;      // how far a peg carries the tip before it slips by
    float maxAngle = 34;   // degrees at the moment it slips

    /// The strip that runs under it; its x moves the pegs.
    Ref<Node> strip;

private:
    void update() override;

    float angle = 0, speed = 0;  // degrees, and degrees a second
};

/// Coins or confetti raining over the screen for a while after it is switched on.
class CaseRain : public Component {
public:
    std::vector<ui::Sprite> sprites;  // none: confetti, tinted from `colors`
    std::vector<Color> tints;
    float duration = 3;  // seconds of falling from the top
    int pieces = 40;     // at most on screen together
    Vec2 size{40, 40};   // of a piece, in canvas units

private:
    struct Drop {
        Ref<ui::Image> image;
        Vec2 position{0}, velocity{0};
        float turn = 0, spin = 0, flip = 0, born = -1;
    };

    void awake() override;
    void onEnable() override;
    void update() override;
    void launch(Drop& drop, float height);

    std::vector<Drop> drops;
    engine::RandomGenerator random{7};  // only seen: it leaves the game's draws alone
    float startedAt = 0, nextLaunch = 0;
};

/// A handful of coins or tickets that fly from a prize to their counter in the top bar.
class PrizeFlight : public Component {
public:
    int pieces = 12;
    Vec2 size{44, 44};

    void fly(const ui::Sprite& sprite, Vec3 fromWorld, Vec3 toWorld);

private:
    void awake() override;

    std::vector<Ref<ui::Image>> icons;
    engine::RandomGenerator random{11};
};

}  // namespace menus
