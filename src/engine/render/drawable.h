#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine::render {

class DrawList;

/// Anything that cameras draw, while it is enabled and its node's layer is among theirs.
class Drawable : public Component {
public:
    MaterialPtr material;

    /// Every one that is active and enabled.
    static const std::vector<Drawable*>& all();
    /// Adds what the list's camera sees of it.
    virtual void collect(DrawList& list) = 0;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::size_t slot = 0;  // in `all`
};

}  // namespace engine::render
