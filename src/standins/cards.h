#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace standins {

/// A rewarded video in place of the platform's: a card that counts down 5 s of real time, so that
/// it runs while the game is paused. It answers once: watched when the count ends, not watched
/// when the player closes it first.
class VideoCard : public Component {
public:
    static constexpr float length = 5;  // seconds

    /// Opens a card over everything, which outlives a scene load.
    static void open(std::function<void(bool watched)> done);
    void buttonCloseClicked() { finish(false); }

    Ref<ui::Text> countdown;
    Ref<ui::Image> ring;

private:
    void update() override;
    void finish(bool watched);

    float left = length;
    std::function<void(bool)> done;
};

/// A page of the platform's, such as its privacy agreement, as a card of text.
class TextCard : public Component {
public:
    static void open(const std::string& title, const std::string& text);
    void buttonCloseClicked();
};

}  // namespace standins
