/*
 * Reveals a line by showing ever longer prefixes of it, cut only between whole UTF-8 letters or
 * tags. `type` starts the routine and `skip` cuts it short; a line ends by either way with
 * `printCompleted`, unless a new `type` replaces it first.
 */
#include "modes/onboarding/text_typer.h"

#include "engine/ui/text.h"

namespace modes {
namespace {

/// The bytes of the UTF-8 letter that starts at `at`; a colour tag counts as one.
std::size_t letterLength(const std::string& text, std::size_t at) {
    // A '<' that is never closed falls through and counts as an ordinary letter of one byte.
    if (text[at] == '<') {
        if (const auto close = text.find('>', at); close != std::string::npos) {
            return close - at + 1;
        }
    }
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE4 three. The cap keeps a letter
    // cut off at the end of the text from reaching past it.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

}  // namespace

void TextTyper::type(std::string text) {
    // Stopped before `line` changes, because the routine reads `line` again after each wait.
    typist.stop();
    line = std::move(text);
    typing = true;
    show(0);
    typist = startRoutine(typeLetters());
}

void TextTyper::skip() {
    if (!typing) return;
    typist.stop();
    typing = false;
    show(line.size());
    printCompleted.raise();
}

Routine TextTyper::typeLetters() {
    std::size_t shown = 0;
    while (shown < line.size()) {
        co_await realSeconds(1 / lettersPerSecond);
        const std::size_t length = letterLength(line, shown);
        const std::string letter = line.substr(shown, length);
        shown += length;
        // The size tells a tag from a lone '<', which is shown like any letter.
        if (letter.size() > 1 && letter.front() == '<') continue;  // a tag shows nothing
        show(shown);
        characterPrinted.raise(letter);
    }
    // Brings in a tag at the very end, which the loop passed over, and covers an empty line, which
    // completes without a wait.
    show(line.size());
    typing = false;
    printCompleted.raise();
}

void TextTyper::show(std::size_t bytes) {
    if (auto* text = node().get<ui::Text>()) text->text(line.substr(0, bytes));
}

}  // namespace modes
