#pragma once

#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// What a node passes down to all that is drawn at or below it.
struct Inherited {
    Rect clip;  // in pixels
    Color tint;
    /// A shrink about a pixel that is only drawn, and moves no hit test.
    float squeeze = 1;
    Vec2 squeezeCenter{0};
    bool greyscale = false, interactable = true, blocksPointer = true;
};

/// Any component of the UI.
class Element : public Component {
public:
    Element() = default;
    Element(const Element& original) : Component(original), knownRect(original.knownRect) {}

    RectTransform& rect() const;

    /// Brings every pending layout up to date. The engine does so in each frame.
    static void settleLayouts();

protected:
    /// Asks for one call of `arrange` before the next look at any rectangle.
    void requestArrange();
    virtual void arrange() {}
    virtual void onResized() {}
    /// A child has come, gone or changed its size.
    virtual void onChildrenChanged() {}
    virtual void passDown(Inherited& /*state*/) const {}

private:
    friend class RectTransform;
    friend class Snapshot;

    mutable Ref<RectTransform> knownRect;
    bool awaitsArrange = false;
};

/// Hides, from the eye and the pointer, whatever below it lies outside its rectangle.
class Mask final : public Element {
    void passDown(Inherited& state) const override;
};

/// Fades or switches off all that is at or below its node.
class CanvasGroup final : public Element {
public:
    bool interactable = true;
    bool blocksPointer = true;

    float alpha() const { return opacity; }
    void alpha(float value) { opacity = clamp01(value); }

private:
    void passDown(Inherited& state) const override;

    float opacity = 1;
};

}  // namespace engine::ui
