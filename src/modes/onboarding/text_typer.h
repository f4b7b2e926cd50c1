#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine::ui {
class Text;
}

namespace modes {

/// Types a line into the text beside it, a letter at a time, on real time.
class TextTyper : public Component {
public:
    float lettersPerSecond = 40;

    /// With each letter as it appears, and once the line is whole.
    Event<const std::string&> characterPrinted;
    Event<> printCompleted;

    void type(std::string line);
    /// While a line is being typed.
    bool canSkip() const { return typing; }
    /// Shows the line whole at once.
    void skip();

private:
    Routine typeLetters();
    void show(std::size_t bytes);

    std::string line;
    RoutineHandle typist;
    bool typing = false;
};

}  // namespace modes
