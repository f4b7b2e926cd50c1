#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr int deepestNesting = 64;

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
};

JsonReader::JsonReader(Json json, std::string source)
    : document(std::make_shared<Document>(Document{std::move(json), std::move(source)})),
      value(&document->json) {}

JsonReader JsonReader::parse(std::string_view text, std::string source) {
    auto json = parseJson(text);
    if (!json) throw DataError(source + ": not valid JSON");
    return {std::move(*json), std::move(source)};
}

JsonReader JsonReader::inner(const Json& innerValue, std::string innerPath) const {
    JsonReader reader = *this;
    reader.value = &innerValue;
    reader.path = std::move(innerPath);
    return reader;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    static const Json missing;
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
    throw DataError(
        fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", complaint));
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
