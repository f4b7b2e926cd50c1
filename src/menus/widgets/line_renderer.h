#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/graphic.h"

namespace menus {

/// A thick line through points, its first and last 24 units drawn with the texture's left and
/// right halves and all between with its middle column.
class LineRenderer final : public ui::VertexGraphic {
public:
    float LineThickness = 2;
    bool UseMargins = false;
    Vec2 Margin{0};
    std::vector<Vec2> Points;
    bool relativeSize = false;  // points as shares of the rectangle, else in units

    render::TexturePtr texture() const { return m_Texture; }
    void texture(render::TexturePtr value) { m_Texture = std::move(value); }
    render::TexturePtr mainTexture() const override { return m_Texture; }

    void fillVertices(std::vector<ui::Vertex>& vertices) override;

private:
    render::TexturePtr m_Texture;
};

/// `point` turned about `pivot` by `degrees` about the axis out of the screen.
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float degrees);

}  // namespace menus
