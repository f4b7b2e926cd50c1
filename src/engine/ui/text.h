#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine::ui {

/// Each falls back on the Chinese font and on the icons, whose characters lie from U+E000.
enum class Font { Regular, Bold, Heading, Icons };

struct TextStyle {
    /// A copy of the letters behind them; a clear colour draws none.
    struct Shadow {
        Color color = colors::clear;
        Vec2 offset{0, -2};
    };
    struct Outline {
        Color color = colors::clear;
        float width = 2;
    };

    Font font = Font::Regular;
    float size = 24;
    /// Above 0, the text shrinks as far as this size to fit its rectangle.
    float minSize = 0;
    Vec2 alignment = anchor::center;
    bool wrap = false;
    /// Reads <color=#rrggbb>, <color=#rrggbbaa> or <color=red> up to </color>. Switch it off for
    /// what a stranger wrote.
    bool richText = true;
    bool uppercase = false;
    /// Both in sizes of the font.
    float letterSpacing = 0, lineHeight = 1.2f;
    Shadow shadow;
    Outline outline;
    /// The rectangle takes the text's width, or its height.
    bool fitWidth = false, fitHeight = false;
    /// Rewrites the text for the eye alone, as when a letter stands for a symbol.
    std::string (*display)(std::string_view) = nullptr;
};

struct TextLayout;

/// Words in a rectangle. The pointer passes through unless `blocksPointer` is set.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Color color = colors::white);

    /// Every text draws this character as the picture, untinted and as high as a line.
    static void defineSymbol(char32_t character, Sprite sprite);

    const std::string& text() const { return content; }
    /// Ends any binding to a term.
    void text(std::string value);
    const std::string& term() const { return termKey; }
    /// Shows the term's translation, now and whenever the language changes.
    void term(std::string key);

    const TextStyle& style() const { return look; }
    /// For a change on the spot: `label.editStyle().size = 30;`.
    TextStyle& editStyle();

    /// What it needs at its full size; a wrapping text keeps to the rectangle's width.
    Vec2 preferredSize();
    /// Inside its rectangle, and with a glyph for every character.
    bool fits();
    /// Where its letters, shadow and outline put ink, in its own space; empty when none.
    Rect inkRect();

private:
    void onEnable() override;
    void onResized() override;
    void arrange() override;
    void paint(Painter& painter) override;

    void show(std::string value);
    void translate();
    void invalidate();
    const TextLayout& layout();

    std::string content, termKey;
    TextStyle look;
    std::shared_ptr<const TextLayout> laidOut;  // none when stale
};

}  // namespace engine::ui
