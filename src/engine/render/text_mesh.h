#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace engine::render {

/// One unlit line of text in the scene, readable from its node's -z side.
class TextMesh : public Drawable {
public:
    std::string text;
    float size = 0.1f;  // the height of an em
    Color color;
    float anchor = 0.5f;  // where the node sits along the line: 0 its left end, 1 its right

    /// Its material starts unlit and see-through; a given one keeps its other settings.
    explicit TextMesh(std::string shown = {});

    void collect(DrawList& list) override;

private:
    void rebuild();

    std::string built;
    float builtAnchor = 0.5f;
    MeshPtr mesh;  // in ems, from its left end
};

}  // namespace engine::render
