/*
 * Builds the vertices of a picture or plain rectangle and hands them to the painter in one call.
 * `paint` first settles which part of the picture goes where, then asks the painter for a region
 * at the matching pixel size, since the slices need its texel size. The shape then comes from a
 * wedge, a round outline, or upright pieces that a partial fill cuts down. Gradient and slant are
 * applied last, to whichever vertices came out.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/ui/painter.h"

namespace engine::ui {
namespace {

/// A part of the picture on an upright part of the rectangle; uv (0, 0) is the picture's top left.
struct Piece {
    Rect at;
    Vec2 uvLow, uvHigh;  // at the bottom left and the top right corners
};

/// Keeps what lies in `keep`, along one axis.
void cut(std::vector<Piece>& pieces, int axis, float from, float to) {
    std::vector<Piece> kept;
    for (Piece piece : pieces) {
        const float low = piece.at.min[axis], high = piece.at.max[axis];
        const float newLow = std::max(low, from), newHigh = std::min(high, to);
        // Drops pieces wholly outside, and with them those of no length, by which the next lines
        // would divide.
        if (newHigh <= newLow) continue;
        const float uvLow = piece.uvLow[axis], uvHigh = piece.uvHigh[axis];
        // The uv moves in proportion: a piece from 0 to 100 with uv 0 to 1, cut to end at 25, ends
        // at uv 0.25. This also holds for v, which falls as y rises.
        piece.uvLow[axis] = uvLow + (uvHigh - uvLow) * (newLow - low) / (high - low);
        piece.uvHigh[axis] = uvLow + (uvHigh - uvLow) * (newHigh - low) / (high - low);
        piece.at.min[axis] = newLow;
        piece.at.max[axis] = newHigh;
        kept.push_back(piece);
    }
    pieces = std::move(kept);
}

/// Nine pieces, or fewer where a border is 0. Each piece's uv keeps half a texel (`half`) clear
/// of the next piece's, so that filtering never mixes a border into the stretched middle.
std::vector<Piece> sliced(Rect at, Edges border, Vec2 natural, float scale, Vec2 half) {
    Vec2 low = border.low() * scale, high = border.high() * scale;
    for (int axis = 0; axis < 2; ++axis) {
        const float total = low[axis] + high[axis];
        // Borders too large for the rectangle shrink together: 30 and 10 in a width of 20 become
        // 15 and 5, which leaves no middle.
        if (total > at.size()[axis] && total > 0) {
            low[axis] *= at.size()[axis] / total;
            high[axis] *= at.size()[axis] / total;
        }
    }
    const float xs[] = {at.min.x, at.min.x + low.x, at.max.x - high.x, at.max.x};
    const float ys[] = {at.min.y, at.min.y + low.y, at.max.y - high.y, at.max.y};
    const float us[] = {0, border.left / natural.x, 1 - border.right / natural.x, 1};
    // Row 0 is the bottom one, where v is 1. A bottom border of 10 in a picture 40 high puts the
    // next line at 0.75.
    const float vs[] = {1, 1 - border.bottom / natural.y, border.top / natural.y, 0};
    std::vector<Piece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border of 0, or a middle squeezed out, has no extent and gives no piece.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            // Only inner edges move by half a texel; the outer ones stay at 0 and 1. As v falls
            // going up, the signs for v are the reverse of those for u.
            const Vec2 uvLow{us[column] + (column > 0 ? half.x : 0),
                             vs[row] - (row > 0 ? half.y : 0)};
            const Vec2 uvHigh{us[column + 1] - (column < 2 ? half.x : 0),
                              vs[row + 1] + (row < 2 ? half.y : 0)};
            pieces.push_back(
                {{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, uvLow, uvHigh});
        }
    }
    return pieces;
}

// Sine and cosine change places against the usual order, so 0 degrees points up, to (0, 1), and 90
// points right, to (1, 0).
Vec2 direction(float degreesClockwiseFromTop) {
    const float radians = degreesClockwiseFromTop * pi / 180;
    return {std::sin(radians), std::cos(radians)};
}

/// Where a ray from the middle at this angle leaves the rectangle.
Vec2 edgePoint(Rect at, float degrees) {
    const Vec2 way = direction(degrees), half = at.size() * 0.5f;
    float reach = 1e30f;
    for (int axis = 0; axis < 2; ++axis) {
        // The side met first ends the ray, and an axis along which it hardly moves is skipped to
        // avoid dividing by almost 0. In a 200 by 100 rectangle, 45 degrees meets the top, 50
        // right of and 50 above the middle.
        if (std::abs(way[axis]) > 1e-6f) reach = std::min(reach, half[axis] / std::abs(way[axis]));
    }
    return at.center() + way * reach;
}

/// The wedge of a radial fill, as triangles from the middle, each a quad with a repeated corner.
std::vector<Vec2> wedge(Rect at, float start, float sweep, bool anticlockwise) {
    const float sign = anticlockwise ? -1.f : 1.f;
    std::vector<float> turns{0};
    // Corners that the sweep passes must become vertices, or a triangle would cut straight across
    // them. A square filled clockwise from the top by 180 degrees gets turns 0, 45, 135 and 180,
    // and so three triangles.
    for (const Vec2 corner : {at.min, at.max, Vec2{at.min.x, at.max.y}, Vec2{at.max.x, at.min.y}}) {
        const Vec2 out = corner - at.center();
        // With x given first, the angle is clockwise from the top, as `direction` expects.
        const float angle = std::atan2(out.x, out.y) * 180 / pi;
        const float turn = repeat(sign * (angle - start), 360);
        if (turn > 0 && turn < sweep) turns.push_back(turn);
    }
    turns.push_back(sweep);
    std::ranges::sort(turns);
    std::vector<Vec2> corners;
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const Vec2 from = edgePoint(at, start + sign * turns[i]);
        const Vec2 to = edgePoint(at, start + sign * turns[i + 1]);
        corners.insert(corners.end(), {at.center(), from, to, to});
    }
    return corners;
}

/// A round picture's outline as quads: a fan from the middle, or with `hollow` a band that leaves
/// out the middle. The corners sit on the circle, so that the sides cut less than half a percent
/// of the radius.
std::vector<Vec2> roundPieces(Rect at, float hollow) {
    constexpr int sides = 32;
    const Vec2 middle = at.center(), radius = at.size() * 0.5f;
    std::vector<Vec2> corners;
    corners.reserve(sides * 4);
    const auto onCircle = [&](int k, float share) {
        const float angle = 2 * pi * float(k) / sides;
        // The radius is applied per axis, so a rectangle that is not square gets an ellipse.
        return middle + Vec2{std::cos(angle), std::sin(angle)} * radius * share;
    };
    for (int k = 0; k < sides; ++k) {
        if (hollow > 0) {
            // The band runs from the edge in to `hollow` of the radius: 0.8 leaves a ring one
            // fifth of the radius thick.
            corners.insert(corners.end(), {onCircle(k, 1), onCircle(k + 1, 1),
                                           onCircle(k + 1, hollow), onCircle(k, hollow)});
        } else {
            corners.insert(corners.end(),
                           {middle, onCircle(k, 1), onCircle(k + 1, 1), onCircle(k + 1, 1)});
        }
    }
    return corners;
}

}  // namespace

Image::Image(Sprite sprite, Color color) : shown(std::move(sprite)) {
    this->color(color);
    // Checks the member, since the argument has already been moved from. A missing picture is
    // kept, and `paint` then treats it as none and draws a plain rectangle.
    if (shown && !shown.exists()) Log::error("There is no picture {}", shown.name());
}

void Image::sprite(Sprite value) {
    if (value && !value.exists()) Log::error("There is no picture {}", value.name());
    shown = std::move(value);
}

void Image::setNativeSize() {
    if (shown) rect().size(shown.size());
}

void Image::paint(Painter& painter) {
    const Rect whole = rect().rect();
    // Later steps divide by the width and height, so an empty rectangle must stop here.
    if (whole.isEmpty() || amount <= 0) return;
    const bool hasPicture = shown && shown.exists();
    const Vec2 natural = hasPicture ? shown.size() : Vec2{0};
    const Edges border = hasPicture ? shown.border() : Edges{};
    // `sliced` divides by the natural size, so both sides must be above 0.
    const bool isSliced =
        type == ImageType::Sliced && border.total() != Vec2{0} && natural.x > 0 && natural.y > 0;
    const float scale = painter.pixelScale();

    Rect at = whole;
    Vec2 uvLow{0, 1}, uvHigh{1, 0};
    Vec2 drawnSize = whole.size();
    if (!isSliced && natural.x > 0 && natural.y > 0 && (preserveAspect || cover)) {
        const float aspect = natural.x / natural.y, room = whole.width() / whole.height();
        if (cover) {
            // A 200 by 100 picture covering 100 by 100 is scaled to 200 by 100, and `shownPart` is
            // (0.5, 1), so u runs from 0.25 to 0.75 and v over its whole range.
            drawnSize = aspect > room ? Vec2{whole.height() * aspect, whole.height()}
                                      : Vec2{whole.width(), whole.width() / aspect};
            const Vec2 shownPart = whole.size() / drawnSize;
            uvLow = {0.5f - shownPart.x * 0.5f, 0.5f + shownPart.y * 0.5f};
            uvHigh = {0.5f + shownPart.x * 0.5f, 0.5f - shownPart.y * 0.5f};
        } else {
            drawnSize = aspect > room ? Vec2{whole.width(), whole.width() / aspect}
                                      : Vec2{whole.height() * aspect, whole.height()};
            // Fitted instead of covering, that picture takes 100 by 50 in the middle, with its uv
            // untouched.
            at = {whole.center() - drawnSize * 0.5f, whole.center() + drawnSize * 0.5f};
        }
    }

    Region region = painter.white();
    if (hasPicture) {
        // A sliced picture is asked for at the scale of its borders, however far its middle
        // stretches. Any other is asked for at the size of the whole picture, including what
        // `cover` cuts off.
        const Vec2 pixels = isSliced ? natural * scale * borderScale : drawnSize * scale;
        region = painter.sprite(shown, glm::max(glm::ivec2(glm::round(pixels)), glm::ivec2(1)));
        if (!region) return;
    }

    const Vec2 halfTexel = 0.5f / glm::max(Vec2(region.pixels), Vec2{1});
    std::vector<Piece> pieces = isSliced ? sliced(at, border, natural, borderScale, halfTexel)
                                         : std::vector{Piece{at, uvLow, uvHigh}};
    std::vector<Vertex> vertices;
    const bool wedged = fill == Fill::Radial && amount < 1;
    // The wedge is tested first, so a partial radial fill ignores `round`. A round picture partly
    // filled along an axis goes to the other branch and is drawn as a cut rectangle.
    if (wedged || (round && !isSliced && amount >= 1)) {
        const std::vector<Vec2> corners =
            wedged ? wedge(at, fillStartAngle, amount * 360, fillReversed)
                   : roundPieces(at, hollow);
        // A wedge shows the picture stretched whole, borders and all.
        const Piece plain{at, uvLow, uvHigh};
        for (const Vec2 corner : corners) {
            // The place within the rectangle, from 0 to 1 on each axis, picks the uv, so the
            // middle of the fan shows the middle of the picture.
            const Vec2 share = (corner - plain.at.min) / plain.at.size();
            vertices.push_back(
                {corner, plain.uvLow + (plain.uvHigh - plain.uvLow) * share, color()});
        }
    } else {
        if (amount < 1) {
            // A radial fill below 1 was handled as a wedge, so only the two straight fills get
            // here.
            const int axis = fill == Fill::Vertical ? 1 : 0;
            // Measured on the picture as drawn, not on the whole rectangle: 0.25 of a height of 80
            // keeps the lowest 20, or the highest 20 when reversed.
            const float length = at.size()[axis] * amount;
            if (fillReversed) {
                cut(pieces, axis, at.max[axis] - length, at.max[axis]);
            } else {
                cut(pieces, axis, at.min[axis], at.min[axis] + length);
            }
        }
        for (const Piece& piece : pieces) {
            const auto quad = quadOf(piece.at, piece.uvLow, piece.uvHigh, color());
            vertices.insert(vertices.end(), quad.begin(), quad.end());
        }
    }

    for (Vertex& vertex : vertices) {
        if (gradient) {
            // Runs over the whole rectangle even if the picture fills less of it, and must read
            // the position before the slant below shifts x.
            const float t = gradient->horizontal
                                ? (vertex.position.x - whole.min.x) / whole.width()
                                : (whole.max.y - vertex.position.y) / whole.height();
            vertex.color = vertex.color * lerp(gradient->from, gradient->to, t);
        }
        // The middle height stays put: a skew of 0.5 on a height of 100 moves the top edge 25
        // right and the bottom edge 25 left.
        if (skew != 0) vertex.position.x += skew * (vertex.position.y - whole.center().y);
    }
    painter.local(vertices, region, {.greyscale = greyscale});
}

}  // namespace engine::ui
