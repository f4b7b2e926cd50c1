#pragma once

#include <array>

#include "engine/render/texture.h"

namespace engine::render {

/// Six square faces about a point, for shiny surfaces to mirror: what lies in each direction.
/// Nothing is painted, drawn or sent to GL until it is first used, so a game that only steps pays
/// nothing for it.
class CubeMap final : public Texture {
public:
    /// The faces in GL's order.
    enum Face { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ };
    /// The colour seen in a direction of length 1.
    using DirectionPainter = std::function<Color(Vec3 direction)>;
    /// Draws one face into the bound target, which is `size` square and cleared.
    using FaceDrawer = std::function<void(Face face)>;

    CubeMap(int size, DirectionPainter painter);
    CubeMap(int size, FaceDrawer drawer);
    ~CubeMap() override;

    int size() const { return width(); }
    bool isCube() const override { return true; }
    unsigned glName() override;
    /// One face, seen from the middle of the cube looking along its axis: the top row first, and
    /// for the four faces about y, +y up.
    Bitmap readFace(Face face);

    /// Where each face looks, and which way is up in it; a view along these, with x to the
    /// right, fills that face.
    static Vec3 forwardOf(Face face);
    static Vec3 upOf(Face face);
    /// The direction through a point of a face, from (0, 0) at its top left to (1, 1).
    static Vec3 directionOf(Face face, Vec2 point);
    /// Whether a cube map is being drawn now; what it draws then mirrors no other.
    static bool drawing();

private:
    void paint();
    void draw();

    DirectionPainter painter;
    FaceDrawer drawer;
    unsigned name = 0;
};

using CubeMapPtr = std::shared_ptr<CubeMap>;

}  // namespace engine::render
