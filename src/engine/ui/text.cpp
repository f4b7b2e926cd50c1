/*
 * Turns a string into placed glyphs and draws them. `characters` applies the display hook, colour
 * tags and capitals, `measure` breaks the result into lines, and `layout` picks the size, places
 * the glyphs and keeps the outcome in `laidOut` until it is reset. `paint`, `fits` and `inkRect`
 * read that kept layout, while `preferredSize` measures afresh at full size. Positions stay in the
 * node's own space, with y upward, until `paint` turns them into pixels. Pictures defined for
 * single characters are shared by all texts and take the place of glyphs.
 */
#include "engine/ui/text.h"

#include <limits>
#include <map>

#include "engine/core/static.h"
#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace engine::ui {

// Spaces, tabs and characters without a glyph have no entry in `glyphs`, though they still take
// room in their line.
struct TextLayout {
    struct Placed {
        fonts::Glyph glyph;
        Vec2 pen;  // on the baseline, in the node's own space
        std::optional<Color> color;
        // Points into the shared `symbols` map. When it is set, `glyph` stays empty and
        // `symbolWidth` counts.
        const Sprite* symbol = nullptr;
        float symbolWidth = 0;
    };
    std::vector<Placed> glyphs;
    // After shrinking, so it can be below the style's size.
    float size = 0;
    Vec2 extent{0};
    int lines = 0;
    bool missesGlyph = false;
};

namespace {

// Layouts hold pointers to these sprites. That works because a std::map keeps its entries in place
// when others are added.
Static<std::map<char32_t, Sprite>> symbols;

/// A tolerance, in units, for text that meets the edge of its rectangle.
constexpr float slack = 0.5f;

struct Character {
    char32_t code;
    std::optional<Color> color;
};

// The transparent std::less<> lets `find` take a string_view without building a string. Names
// match in lower case only.
const std::map<std::string, Color, std::less<>> namedColors{
    {"white", colors::white},  {"black", colors::black},  {"red", rgb(0xFF0000)},
    {"green", rgb(0x00FF00)},  {"blue", rgb(0x0000FF)},   {"yellow", rgb(0xFFFF00)},
    {"orange", rgb(0xFFA500)}, {"grey", rgb(0x808080)},   {"gray", rgb(0x808080)},
    {"cyan", rgb(0x00FFFF)},   {"magenta", rgb(0xFF00FF)}};

// Gives nothing for a name or form it does not know, and the caller then shows the tag as ordinary
// text.
std::optional<Color> parseColor(std::string_view written) {
    if (written.size() >= 2 && (written.front() == '"' || written.front() == '\'')) {
        written = written.substr(1, written.size() - 2);
    }
    if (auto named = namedColors.find(written); named != namedColors.end()) return named->second;
    if (!written.starts_with('#') || (written.size() != 7 && written.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char digit : written.substr(1)) {
        const int nibble = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                           : digit >= 'a' && digit <= 'f'                  ? digit - 'a' + 10
                           : digit >= 'A' && digit <= 'F'                  ? digit - 'A' + 10
                                                                           : -1;
        if (nibble < 0) return std::nullopt;
        value = value << 4 | std::uint32_t(nibble);
    }
    if (written.size() == 7) return rgb(value);
    // With nine characters the last two digits are the alpha: "#ff000080" gives the colour
    // 0xFF0000 and 128 / 255, about 0.5.
    return rgb(value >> 8, float(value & 255) / 255);
}

/// The characters to show, with the colours that tags give them.
std::vector<Character> characters(const std::string& content, const TextStyle& style) {
    // The hook runs before tags are read, so it sees them and may write some itself.
    std::string shown = style.display ? style.display(content) : content;
    std::vector<Character> list;
    std::vector<Color> colorStack;
    std::string_view rest = shown;
    std::string plain;
    const auto flush = [&] {
        // Capitals are made run by run, after the tags are taken out, so a tag is never changed by
        // them. Runs are cut only at '<', which cannot lie inside a UTF-8 sequence, so decoding
        // meets whole characters.
        const std::string cased =
            style.uppercase ? capitals(plain, Localization::currentLanguageCode()) : plain;
        for (const char32_t code : decodeUtf8(cased)) {
            list.push_back({code, colorStack.empty() ? std::nullopt
                                                     : std::optional<Color>(colorStack.back())});
        }
        plain.clear();
    };
    while (!rest.empty()) {
        if (style.richText && rest.front() == '<') {
            const auto close = rest.find('>');
            // A '<' without a '>' after it, an unknown tag, or a </color> with nothing open falls
            // through and is shown as typed.
            if (close != rest.npos) {
                const std::string_view tag = rest.substr(1, close - 1);
                if (tag.starts_with("color=")) {
                    if (auto color = parseColor(tag.substr(6))) {
                        // The run so far must go out before the stack changes, since `flush` gives
                        // it the colour on top. In <color=red>a<color=blue>b</color>c</color> the
                        // c is red again.
                        flush();
                        colorStack.push_back(*color);
                        rest.remove_prefix(close + 1);
                        continue;
                    }
                } else if (tag == "/color" && !colorStack.empty()) {
                    flush();
                    colorStack.pop_back();
                    rest.remove_prefix(close + 1);
                    continue;
                }
            }
        }
        plain += rest.front();
        rest.remove_prefix(1);
    }
    flush();
    return list;
}

// East Asian scripts and full-width forms, which are written without spaces: a line may break
// beside such a character.
bool isWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x2FFFF);
}

/// Punctuation that must not begin a line.
bool closes(char32_t code) {
    static constexpr std::u32string_view closing = U"，。、；：！？）》」』】…,.;:!?)]}%";
    return closing.find(code) != closing.npos;
}

struct Line {
    std::size_t begin, end;  // in the list of characters, without the break
    float width;
};

struct Measured {
    std::vector<Line> lines;
    // One for each character, letter spacing included, so an index into the list fits here too.
    std::vector<float> advances;
    float widest = 0;
    bool missesGlyph = false;
};

// Fills lines greedily. There is always at least one line, even for empty text, and a break at the
// very end adds an empty one. Without `wrap` only '\n' ends a line.
Measured measure(const std::vector<Character>& list, const TextStyle& style, float size,
                 float maxWidth) {
    Measured result;
    const float spacing = style.letterSpacing * size;
    for (const Character& each : list) {
        float advance = 0;
        if (auto symbol = symbols->find(each.code); symbol != symbols->end()) {
            const Vec2 natural = symbol->second.size();
            // Scaled to the height of the font size: a 64 by 32 picture at size 24 is 48 wide. One
            // without a height counts as square.
            advance = natural.y > 0 ? size * natural.x / natural.y : size;
        } else if (each.code == '\n' || each.code == '\r') {
            advance = 0;
        } else {
            const fonts::Glyph glyph =
                fonts::find(style.font, each.code == '\t' ? char32_t(' ') : each.code);
            if (!glyph) result.missesGlyph = true;
            // A missing glyph still takes half the size, so its gap stays visible in the line.
            advance = glyph ? fonts::advance(glyph) * size : size * 0.5f;
        }
        result.advances.push_back(advance + spacing);
    }

    const auto widthOf = [&](std::size_t begin, std::size_t end) {
        // Spaces at the end of a line take no room, nor does the spacing after the last letter.
        while (end > begin && (list[end - 1].code == ' ' || list[end - 1].code == '\t')) --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += result.advances[i];
        return end > begin ? width - spacing : 0.f;
    };
    const auto addLine = [&](std::size_t begin, std::size_t end) {
        const float width = widthOf(begin, end);
        result.lines.push_back({begin, end, width});
        result.widest = std::max(result.widest, width);
    };

    std::size_t begin = 0, breakAt = 0;
    float width = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char32_t code = list[i].code;
        if (code == '\n') {
            addLine(begin, i);
            begin = breakAt = i + 1;
            width = 0;
            continue;
        }
        // A break may come before a space or beside a wide character, but not before closing
        // punctuation. After a space the earlier break already serves.
        if (i > begin && (code == ' ' || ((isWide(code) || isWide(list[i - 1].code)) &&
                                          !closes(code) && list[i - 1].code != ' '))) {
            breakAt = i;
        }
        // The spacing after the last letter does not count, just as in `widthOf`.
        const bool overflows = width + result.advances[i] - spacing > maxWidth + slack;
        if (style.wrap && overflows && code != ' ' && i > begin) {
            // A word too long for the line has no break inside it and is cut at this character.
            // Since i > begin, each line keeps at least one character, however narrow the room.
            const std::size_t cut = breakAt > begin ? breakAt : i;
            addLine(begin, cut);
            begin = cut;
            while (begin < list.size() && list[begin].code == ' ') ++begin;
            breakAt = begin;
            width = 0;
            // Carries over what moves down. With advances of 10 and a limit of 45, "ab cd"
            // overflows at d: the line "ab" is closed, and the new one starts with the 10 of c
            // before d is added.
            for (std::size_t j = begin; j < i; ++j) width += result.advances[j];
            if (begin > i) {
                i = begin - 1;
                continue;
            }
        }
        width += result.advances[i];
    }
    addLine(begin, list.size());
    return result;
}

// Line spacing counts only between lines: three at size 20 and line height 1.2 take 48 plus one
// ascender-to-descender height.
float blockHeight(const Measured& measured, const TextStyle& style, float size) {
    const fonts::LineMetrics metrics = fonts::metrics(style.font);
    const auto lines = float(measured.lines.size());
    return (lines - 1) * style.lineHeight * size + (metrics.ascender - metrics.descender) * size;
}

}  // namespace

Text::Text(std::string text, TextStyle style, Color color) : content(std::move(text)), look(style) {
    // `this->` is needed because the parameter hides the method.
    this->color(color);
    blocksPointer = false;
}

// Does not drop layouts already made, so define symbols before the texts that use them are laid
// out.
void Text::defineSymbol(char32_t character, Sprite sprite) {
    (*symbols)[character] = std::move(sprite);
}

void Text::text(std::string value) {
    termKey.clear();
    show(std::move(value));
}

// An empty key ends the binding and leaves the words on show as they are.
void Text::term(std::string key) {
    termKey = std::move(key);
    translate();
}

TextStyle& Text::editStyle() {
    invalidate();
    return look;
}

void Text::show(std::string value) {
    // Equal words are skipped only while a layout exists.
    if (value == content && laidOut) return;
    content = std::move(value);
    invalidate();
}

void Text::translate() {
    if (!termKey.empty()) show(Localization::translate(termKey));
}

// Must follow each change to the words or the style, or the old layout would go on being drawn.
void Text::invalidate() {
    laidOut.reset();
    if (look.fitWidth || look.fitHeight) requestArrange();
}

// Catches up with a language change made while it was off. `translate` does nothing without a
// term, hence the separate `invalidate`.
void Text::onEnable() {
    listen(Localization::changed, [this] { translate(); });
    translate();
    invalidate();
}

void Text::onResized() {
    laidOut.reset();
    // A new width can change the number of lines, and with it the height wanted.
    if (look.fitHeight && look.wrap) requestArrange();
}

// Differences up to 0.01 are left alone, so a rectangle that already fits is not written again.
void Text::arrange() {
    if (!look.fitWidth && !look.fitHeight) return;
    const Vec2 wanted = preferredSize();
    RectTransform& own = rect();
    if (look.fitWidth && std::abs(own.width() - wanted.x) > 0.01f) own.width(wanted.x);
    if (look.fitHeight && std::abs(own.height() - wanted.y) > 0.01f) own.height(wanted.y);
}

Vec2 Text::preferredSize() {
    const std::vector<Character> list = characters(content, look);
    // A text that sets its own width cannot also wrap to it, so it is measured without a limit.
    const float limit = look.wrap && !look.fitWidth ? rect().width() : 1e30f;
    const Measured measured = measure(list, look, look.size, limit);
    return {measured.widest, blockHeight(measured, look, look.size)};
}

bool Text::fits() {
    const TextLayout& shown = layout();
    const Vec2 room = rect().size();
    return !shown.missesGlyph && shown.extent.x <= room.x + slack &&
           shown.extent.y <= room.y + slack;
}

Rect Text::inkRect() {
    const TextLayout& shown = layout();
    // Inside out at first, so that the first ink added sets all four sides.
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    const auto add = [&](Vec2 low, Vec2 high) {
        if (!(high.x > low.x && high.y > low.y)) return;
        box.min = glm::min(box.min, low);
        box.max = glm::max(box.max, high);
    };
    for (const TextLayout::Placed& placed : shown.glyphs) {
        if (placed.symbol) {
            // As drawn: a line high, about the middle of the capitals.
            const float bottom = placed.pen.y + 0.35f * shown.size - shown.size * 0.5f;
            add({placed.pen.x, bottom}, {placed.pen.x + placed.symbolWidth, bottom + shown.size});
            continue;
        }
        const fonts::Ink ink = fonts::ink(placed.glyph);
        add(placed.pen + Vec2{ink.left, ink.bottom} * shown.size,
            placed.pen + Vec2{ink.right, ink.top} * shown.size);
    }
    if (box.isEmpty()) return {};
    if (look.outline.color.a > 0) box = box.inset(Edges::all(-look.outline.width));
    if (look.shadow.color.a > 0) {
        // Grows only toward the shadow: an offset of (0, -2) lowers the bottom by 2 and leaves the
        // top.
        box.min = glm::min(box.min, box.min + look.shadow.offset);
        box.max = glm::max(box.max, box.max + look.shadow.offset);
    }
    return box;
}

// The reference holds only until `laidOut` is next reset; code that may cause that needs its own
// shared pointer, as in `paint`.
const TextLayout& Text::layout() {
    const Rect room = rect().rect();
    if (laidOut) return *laidOut;
    auto made = std::make_shared<TextLayout>();
    const std::vector<Character> list = characters(content, look);
    const float limit = look.wrap ? room.width() : 1e30f;

    float size = look.size;
    Measured measured = measure(list, look, size, limit);
    const auto tooLarge = [&] {
        return measured.widest > room.width() + slack ||
               blockHeight(measured, look, size) > room.height() + slack;
    };
    // Each step takes off 4%, but at least half a unit: 24 becomes 23.04, and 10 becomes 9.5.
    // Lines are broken anew at each size, since smaller letters may need fewer. At `minSize` it
    // stops, even if the text is still too large.
    while (look.minSize > 0 && size > look.minSize && tooLarge()) {
        size = std::max(look.minSize, size - std::max(0.5f, size * 0.04f));
        measured = measure(list, look, size, limit);
    }

    const fonts::LineMetrics metrics = fonts::metrics(look.font);
    const float height = blockHeight(measured, look, size);
    // Alignment 1 puts the block at the top, 0 at the bottom. In a room 100 high, a block of 40 at
    // 0.5 starts 30 below the top.
    const float top = room.max.y - (room.height() - height) * (1 - look.alignment.y);
    for (std::size_t l = 0; l < measured.lines.size(); ++l) {
        const Line& line = measured.lines[l];
        const float baseline = top - metrics.ascender * size - float(l) * look.lineHeight * size;
        float x = room.min.x + (room.width() - line.width) * look.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const char32_t code = list[i].code;
            TextLayout::Placed placed{{}, {x, baseline}, list[i].color};
            if (auto symbol = symbols->find(code); symbol != symbols->end()) {
                placed.symbol = &symbol->second;
                // The advance includes the letter spacing, which must not stretch the picture.
                placed.symbolWidth = measured.advances[i] - look.letterSpacing * size;
                made->glyphs.push_back(placed);
            } else if (code != ' ' && code != '\t' && code != '\r') {
                placed.glyph = fonts::find(look.font, code);
                if (placed.glyph) made->glyphs.push_back(placed);
            }
            x += measured.advances[i];
        }
    }
    made->size = size;
    made->extent = {measured.widest, height};
    made->lines = int(measured.lines.size());
    made->missesGlyph = measured.missesGlyph;
    laidOut = made;
    return *laidOut;
}

void Text::paint(Painter& painter) {
    layout();
    // Held, since a symbol's picture could ask for a layout again while this one is drawn.
    const std::shared_ptr<const TextLayout> shown = laidOut;
    if (shown->glyphs.empty()) return;
    const float scale = painter.pixelScale();
    // Glyph images are made for a whole pixel size, never below 1.
    const int pixelSize = std::max(1, roundToInt(shown->size * scale));
    const Mat4& toWorld = node().localToWorld();
    const float ppu = Canvas::pixelsPerUnit();
    const Vec2 half = Canvas::worldToScreen(Vec3{0});

    const auto penAt = [&](Vec2 local) {
        // Rounded to whole pixels, as is the offset of each pass, so that glyph images land on the
        // pixel grid.
        return glm::round(Vec2(toWorld * Vec4{local, 0, 1}) * ppu + half);
    };
    // With `only`, every letter takes that one colour, for shadow and outline; without it, letters
    // take their own.
    const auto drawPass = [&](Vec2 offset, std::optional<Color> only) {
        for (const TextLayout::Placed& placed : shown->glyphs) {
            const Vec2 pen = penAt(placed.pen) + glm::round(offset);
            if (placed.symbol) {
                // Pictures get neither shadow nor outline.
                if (only) continue;
                const float high = shown->size * scale;
                const Vec2 size{placed.symbolWidth * scale, high};
                // Centred on the middle of the capitals, which stand about 0.7 of the size.
                const float bottom = glm::round(pen.y + 0.35f * high - high * 0.5f);
                const Rect at{{pen.x, bottom}, {pen.x + size.x, bottom + high}};
                const Region region = painter.sprite(*placed.symbol, glm::ivec2(glm::round(size)));
                const auto quad = quadOf(at, {0, 1}, {1, 0}, colors::white.withAlpha(color().a));
                painter.pixels(quad, region);
                continue;
            }
            const Painter::GlyphImage image = painter.glyph(placed.glyph, pixelSize);
            if (!image.region || image.region.pixels.x == 0) continue;
            const Vec2 corner{pen.x + float(image.left), pen.y + float(image.top)};
            const Rect at{{corner.x, corner.y - float(image.region.pixels.y)},
                          {corner.x + float(image.region.pixels.x), corner.y}};
            // A tag's alpha multiplies with the text's: 0.5 in a text at 0.5 gives 0.25, so fading
            // the text fades tagged letters too.
            Color tint = only           ? *only
                         : placed.color ? placed.color->withAlpha(placed.color->a * color().a)
                                        : color();
            const auto quad = quadOf(at, {0, 1}, {1, 0}, tint);
            painter.pixels(quad, image.region);
        }
    };
    if (look.shadow.color.a > 0) {
        drawPass(look.shadow.offset * scale,
                 look.shadow.color.withAlpha(look.shadow.color.a * color().a));
    }
    if (look.outline.color.a > 0) {
        const float width = look.outline.width * scale;
        const Color outline = look.outline.color.withAlpha(look.outline.color.a * color().a);
        // Eight copies, 45 degrees apart, form the outline.
        for (int step = 0; step < 8; ++step) {
            const float angle = float(step) * pi / 4;
            drawPass(Vec2{std::cos(angle), std::sin(angle)} * width, outline);
        }
    }
    // Last, so that the letters cover their shadow and outline.
    drawPass(Vec2{0}, std::nullopt);
}

}  // namespace engine::ui
