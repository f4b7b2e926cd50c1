#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int deepestNesting = 64;

/// What a reader gets for a member that is not there.
const Json missing;

/// "line 3, column 14" of the byte at that offset, counting from 1.
std::string placeOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto lineStart = before.rfind('\n');
    const std::size_t line = std::size_t(std::ranges::count(before, '\n')) + 1;
    const std::size_t column = lineStart == before.npos ? offset + 1 : offset - lineStart;
    return fmt::format("line {}, column {}", line, column);
}

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\') ++i;
        if (c == '"') inString = !inString;
        if (inString) continue;
        if ((c == '[' || c == '{') && ++depth > deepestNesting) return true;
        if (c == ']' || c == '}') --depth;
    }
    return false;
}

template <class Vector>
void readVector(const JsonReader& reader, Vector& result) {
    const auto numbers = reader.as<std::vector<float>>();
    reader.check(int(numbers.size()) == result.length(),
                 fmt::format("expected {} numbers", result.length()));
    for (int i = 0; i < result.length(); ++i) result[i] = numbers[std::size_t(i)];
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeeply(text)) return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>{std::in_place, std::move(json)};
}

std::string dumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

struct JsonReader::Document {
    Json json;
    std::string source;
    // What the readers have reached, for `warnUnknownKeys`; taken values count as read whole.
    mutable std::set<const Json*> reached, taken;
};

JsonReader::JsonReader(Json json, std::string source)
    : document(std::make_shared<Document>(Document{std::move(json), std::move(source)})),
      value(&document->json) {}

JsonReader JsonReader::parse(std::string_view text, std::string source) {
    if (nestsTooDeeply(text)) throw DataError(source + ": not valid JSON: nested too deeply");
    try {
        return {Json::parse(text), std::move(source)};
    } catch (const Json::parse_error& error) {
        // The parser counts from 1 the byte that it stopped at, the last of the token it did not
        // expect, and says after its first ": " what it expected.
        const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
        const std::string_view said = error.what();
        const auto reason = said.find(": ");
        throw DataError(fmt::format("{}: not valid JSON at {}{}", source, placeOf(text, at),
                                    reason == said.npos ? "" : said.substr(reason)));
    }
}

JsonReader JsonReader::inner(const Json& innerValue, std::string innerPath) const {
    JsonReader reader = *this;
    reader.value = &innerValue;
    reader.path = std::move(innerPath);
    document->reached.insert(&innerValue);
    return reader;
}

const Json& JsonReader::json() const {
    if (value->is_structured()) document->taken.insert(value);
    return *value;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    check(value->is_object(), "expected an object");
    const auto found = value->find(std::string{key});
    return inner(found == value->end() ? missing : *found,
                 fmt::format("{}{}{}", path, path.empty() ? "" : ".", key));
}

std::vector<JsonReader> JsonReader::items() const {
    check(value->is_array(), "expected a list");
    std::vector<JsonReader> list;
    for (const Json& item : *value)
        list.push_back(inner(item, fmt::format("{}[{}]", path, list.size())));
    return list;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    check(value->is_object(), "expected an object");
    std::vector<std::pair<std::string, JsonReader>> list;
    for (const auto& [key, member] : value->items()) {
        list.emplace_back(key, inner(member, path.empty() ? key : path + "." + key));
    }
    return list;
}

void JsonReader::fail(std::string_view complaint) const {
    if (value == &missing) complaint = "missing";
    throw DataError(
        fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", complaint));
}

std::vector<std::string> JsonReader::warnUnknownKeys() const {
    std::vector<std::string> unknown;
    const auto walk = [&](const auto& self, const Json& node, const std::string& at) -> void {
        if (document->taken.contains(&node)) return;
        if (node.is_array()) {
            for (std::size_t i = 0; i < node.size(); ++i) {
                if (document->reached.contains(&node[i]))
                    self(self, node[i], fmt::format("{}[{}]", at, i));
            }
        } else if (node.is_object()) {
            for (const auto& [key, member] : node.items()) {
                const std::string inside = at.empty() ? key : at + "." + key;
                if (document->reached.contains(&member)) {
                    self(self, member, inside);
                } else {
                    unknown.push_back(inside);
                }
            }
        }
    };
    walk(walk, *value, path);
    for (const std::string& key : unknown)
        Log::warning("{}: {}: an unknown key, which nothing reads", document->source, key);
    return unknown;
}

void readJson(const JsonReader& reader, bool& result) {
    reader.check(reader.json().is_boolean(), "expected true or false");
    result = reader.json().get<bool>();
}

void readJson(const JsonReader& reader, std::int64_t& result) {
    const Json& json = reader.json();
    reader.check(json.is_number_integer(), "expected a whole number");
    result = json.get<std::int64_t>();
    reader.check(result >= 0 || !json.is_number_unsigned(), "the number is too large");
}

void readJson(const JsonReader& reader, int& result) {
    const auto wide = reader.as<std::int64_t>();
    reader.check(std::in_range<int>(wide), "the number is too large");
    result = int(wide);
}

void readJson(const JsonReader& reader, double& result) {
    reader.check(reader.json().is_number(), "expected a number");
    result = reader.json().get<double>();
}

void readJson(const JsonReader& reader, float& result) {
    const auto wide = reader.as<double>();
    reader.check(std::abs(wide) <= std::numeric_limits<float>::max(), "the number is too large");
    result = float(wide);
}

void readJson(const JsonReader& reader, std::string& result) {
    reader.check(reader.json().is_string(), "expected a text");
    result = reader.json().get<std::string>();
}

void readJson(const JsonReader& reader, Vec2& result) {
    readVector(reader, result);
}
void readJson(const JsonReader& reader, Vec3& result) {
    readVector(reader, result);
}

void readJson(const JsonReader& reader, Color& result) {
    const auto text = reader.as<std::string>();
    const char* end = text.data() + text.size();
    std::uint32_t hex = 0;
    reader.check((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::from_chars(text.data() + 1, end, hex, 16).ptr == end,
                 "expected a colour such as #ffb000");
    result = text.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 255) / 255);
}

}  // namespace engine
