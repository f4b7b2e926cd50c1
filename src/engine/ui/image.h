#pragma once

#include "engine/ui/graphic.h"

namespace engine::ui {

/// `Sliced` is the same as `Simple` for a sprite with no border.
enum class ImageType { Simple, Sliced };
/// Which part `fillAmount` leaves: from the left, from the bottom, or clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };

/// A sprite, or a plain rectangle, tinted by its colour.
class Image final : public Graphic {
public:
    /// Multiplies the colour, from the top to the bottom or from the left to the right.
    struct Gradient {
        Color from, to;
        bool horizontal = false;
    };

    ImageType type = ImageType::Sliced;
    /// Canvas units for each unit of a sliced sprite's border.
    float borderScale = 1;
    /// The largest picture of the sprite's shape that fits, in the middle; not for a sliced one.
    bool preserveAspect = false;
    /// As `preserveAspect`, but the smallest that covers the rectangle, cut to it.
    bool cover = false;
    Fill fill = Fill::Horizontal;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    /// Where a radial fill starts: degrees clockwise from the top.
    float fillStartAngle = 0;
    std::optional<Gradient> gradient;
    /// Slants it about its middle: units to the right for each unit up.
    float skew = 0;
    bool greyscale = false;
    /// A round picture, drawn as a many-sided shape inside its rectangle, so that no pixel of the
    /// rectangle's corners is drawn; a whole one only, not sliced.
    bool round = false;
    /// Of a round picture that is a ring: the share of its radius, from the middle, that it leaves
    /// undrawn.
    float hollow = 0;

    explicit Image(Sprite sprite = {}, Color color = colors::white);
    explicit Image(Color color) : Image({}, color) {}

    const Sprite& sprite() const { return shown; }
    /// A picture that does not exist is logged as an error.
    void sprite(Sprite value);
    float fillAmount() const { return amount; }
    void fillAmount(float value) { amount = clamp01(value); }
    /// Gives the rectangle the sprite's natural size.
    void setNativeSize();

private:
    void paint(Painter& painter) override;

    Sprite shown;
    float amount = 1;
};

}  // namespace engine::ui
