/*
 * Turns one line of text into calls on the driver and a JSON answer. runCommand takes the first
 * word as the command's name, looks it up in a table of functions, and hands that function the
 * words still unread. Each function takes its arguments from the front in order, so the order of
 * its reads is the order of the arguments on the line. Bad input is thrown as an exception
 * wherever it is noticed, and runCommand alone turns that into an answer.
 */
#include "tools/commands.h"

#include "engine/platform/files.h"
#include "engine/platform/native.h"
#include "engine/platform/prefs.h"
#include "engine/prelude.h"

namespace tools {
namespace {

using engine::Input;
using engine::Json;
using engine::Prefs;

/// One command being run: the words still to be read, and the answer so far.
struct Command {
    Driver& driver;
    // A view into the caller's line that shrinks from the front as words are read, so the line
    // must outlive the command.
    std::string_view words;
    Json answer;

    /// All that is left of the line.
    std::string rest() { return std::string{std::exchange(words, {})}; }

    // Skips leading blanks, takes the text up to the next blank and drops that one blank as well.
    // Further blanks stay for `rest`: after `text` is read from "text  a b", with two blanks, what
    // is left is " a b". When nothing but blanks remains, the search gives npos, which the minimum
    // cuts down to the length.
    std::string word() {
        words.remove_prefix(std::min(words.find_first_not_of(' '), words.size()));
        if (words.empty()) throw std::runtime_error("an argument is missing");
        const std::string first{words.substr(0, words.find(' '))};
        // The last word of a line has no blank behind it, and removing more than is there would be
        // undefined.
        words.remove_prefix(std::min(first.size() + 1, words.size()));
        return first;
    }

    double number() {
        const std::string text = word();
        const auto value = engine::parseNumber(text);
        if (!value || std::abs(*value) > 1e12) throw std::runtime_error("not a number: " + text);
        return *value;
    }

    double duration() {
        const double value = number();
        if (value < 0) throw std::runtime_error("a time cannot be negative");
        return value;
    }

    Vec2 point() {
        const double x = number();
        return {x, number()};
    }
};

/// The place of `word` among `choices`.
int choose(const std::string& word, const std::vector<std::string>& choices) {
    // The place is what callers use, as an enum value or compared with 0, so the order of a list
    // of choices has meaning.
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end())
        throw std::runtime_error("expected " + engine::join(choices, " or "));
    return int(found - choices.begin());
}

void setPreference(Command& c) {
    const std::string key = c.word(), type = c.word();
    // Called only for its exception: an unknown type is refused before a value is read or stored.
    choose(type, {"int", "float", "text"});
    // The text is kept as it stands, further blanks included, and may be empty.
    if (type == "text") return Prefs::setString(key, c.rest());
    if (type == "float") return Prefs::setFloat(key, float(c.number()));
    const auto whole = engine::parseInt(c.word());
    if (!whole) throw std::runtime_error("not a whole number");
    Prefs::setInt(key, *whole);
}

void getPreference(Command& c) {
    const Prefs::Value* stored = Prefs::find(c.word());
    // A key that is not stored answers null, which differs from a stored 0 or empty text.
    c.answer["value"] =
        stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json();
}

void feedPointer(Command& c) {
    // The place in the list is cast straight to the phase, so the words must stand in the order of
    // the enum's values. No frame is run here: a tap takes `pointer down`, `step`, `pointer up`
    // and another `step`.
    const auto phase = engine::PointerEvent::Phase(choose(c.word(), {"down", "move", "up"}));
    c.driver.pointer(phase, c.point());
}

void feedKey(Command& c) {
    const std::string words{engine::trim(c.rest())};  // a key's name may hold blanks
    // The state is the last word and all before it is the name: "left shift down" splits into
    // "left shift" and "down".
    const auto lastBlank = words.rfind(' ');
    const bool down = choose(words.substr(lastBlank + 1), {"down", "up"}) == 0;
    const auto key = engine::keyNamed(words.substr(0, lastBlank));
    if (!key) throw std::runtime_error("the game knows no key " + words.substr(0, lastBlank));
    Input::feedKey(*key, down);
}

void sendMessage(Command& c) {
    // The object and the method are one word each; the message is all that follows, blanks
    // included, and may be empty.
    const std::string object = c.word(), method = c.word();
    engine::Native::send(object, method, c.rest());
}

/// Puts a list into the answer, with `describe` for each of its items.
template <class Item, class Describe>
void answerList(Command& c, const char* name, const std::vector<Item>& items, Describe describe) {
    // The array is made before the loop, so an empty list still answers [] and the field is never
    // absent.
    Json& list = c.answer[name] = Json::array();
    for (const Item& item : items) list.push_back(describe(item));
}

void listCalls(Command& c) {
    // Taking the calls empties the driver's store, so each `calls` answers only what came since
    // the one before; `log` works alike.
    answerList(c, "calls", c.driver.takeCalls(), [](const Driver::Call& call) {
        return Json{{"method", call.method}, {"args", call.args}};
    });
}

void listLog(Command& c) {
    answerList(c, "lines", c.driver.takeLog(), [](const engine::LogLine& line) {
        return Json{{"level", enumName(line.level)}, {"text", line.text}};
    });
}

void listControls(Command& c) {
    answerList(c, "controls", c.driver.controls(), [](const engine::ui::ControlInfo& control) {
        return Json{{"path", control.path},
                    {"handler", control.handler},
                    {"text", control.text},
                    {"x", roundToInt(control.position.x)},
                    {"y", roundToInt(control.position.y)}};
    });
}

void press(Command& c) {
    const std::string handler = c.word();
    // The word may hold blanks, such as a button's text. Left out, it is empty and the first
    // control with this handler is pressed.
    c.driver.press(handler, std::string{engine::trim(c.rest())});
}

void listTexts(Command& c) {
    answerList(c, "texts", c.driver.texts(), [](const engine::ui::TextInfo& text) {
        return Json{{"path", text.path},
                    {"text", text.text},
                    {"fits", text.fits},
                    {"overlaps", text.overlaps}};
    });
}

/// The rest of the line, as a file to write.
std::filesystem::path outputFile(Command& c) {
    // Blanks inside the name are kept, so the file has to be the last argument of a command.
    const std::string name{engine::trim(c.rest())};
    if (name.empty()) throw std::runtime_error("a file name is missing");
    return name;
}

void shot(Command& c) {
    const auto file = outputFile(c);
    if (!engine::writeFile(file, c.driver.picture().encodePng()))
        throw std::runtime_error("cannot write " + file.string());
}

void listen(Command& c) {
    // The seconds come first because the file name takes the rest of the line. A missing name is
    // also noticed before any time is played.
    const double seconds = c.duration();
    const auto file = outputFile(c);
    c.driver.listen(seconds).saveWav(file);
}

void bench(Command& c) {
    const auto figures = c.driver.bench(c.duration());
    c.answer["fps"] = figures.fps;
    c.answer["worstFrameMs"] = figures.worstFrameMs;
    c.answer["stepMs"] = figures.stepMs;
    c.answer["drawCalls"] = figures.drawCalls;
    c.answer["triangles"] = figures.triangles;
}

// Plain function pointers suffice, as no lambda here captures anything. A new command needs an
// entry in this table and nothing else to be found.
const std::map<std::string, void (*)(Command&)> commands = {
    {"set", setPreference},
    {"get", getPreference},
    {"start", [](Command& c) { c.driver.start(); }},
    {"step", [](Command& c) { c.driver.step(c.duration()); }},
    {"state", [](Command& c) { c.answer.update(c.driver.state()); }},
    {"pointer", feedPointer},
    {"key", feedKey},
    {"tilt", [](Command& c) { Input::feedTilt(c.point()); }},
    {"type", [](Command& c) { Input::feedText(c.rest()); }},
    {"wheel", [](Command& c) { Input::feedWheel(float(c.number())); }},
    {"send", sendMessage},
    {"calls", listCalls},
    {"log", listLog},
    {"away", [](Command& c) { c.driver.away(c.duration()); }},
    {"ride",
     [](Command& c) {
         c.driver.ride(choose(c.word(), {"on", "off"}) == 0);
     }},
    {"controls", listControls},
    {"press", press},
    {"texts", listTexts},
    {"shot", shot},
    {"listen", listen},
    {"bench", bench},
};

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    // Commands that have nothing to tell leave this answer as it is.
    Command command{driver, line, {{"ok", true}}};
    try {
        const std::string name = command.word();
        if (!commands.contains(name)) throw std::runtime_error("unknown command " + name);
        commands.at(name)(command);
        return command.answer;
    } catch (const std::exception& failure) {
        // A fresh answer, so fields filled in before the failure are dropped. What the command had
        // already done to the game is not undone.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace tools
