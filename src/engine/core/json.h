#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

/// Keeps the order of keys. Read it through `JsonReader`.
using Json = nlohmann::ordered_json;

/// Something from outside (a file, a reply, a message) is not what it must be.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// None for malformed text, and for nesting deeper than any of our formats.
std::optional<Json> parseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string dumpJson(const Json& json);

/// A place in a JSON document, read with checks: every failure is a `DataError` that names the
/// source and the key, as in "bikes.json: [2].price: expected a whole number".
class JsonReader {
public:
    JsonReader(Json document, std::string source);
    /// Malformed text is a `DataError` that names the line and the column where it goes wrong.
    static JsonReader parse(std::string_view text, std::string source);

    /// A member of this object; it need not be present, and reading one that is not fails with
    /// "missing".
    JsonReader operator[](std::string_view key) const;
    /// False for a missing member and for null.
    bool present() const { return !value->is_null(); }
    /// The value as it stands; all that it holds counts as read.
    const Json& json() const;
    std::vector<JsonReader> items() const;
    std::vector<std::pair<std::string, JsonReader>> members() const;

    /// `T` is bool, int, int64_t, float, double, string, Vec2 or Vec3 (a list), Color ("#rrggbb" or
    /// "#rrggbbaa"), a named enum (name or number), a record with a `readJson(reader, record)`
    /// beside it, or a vector or optional of these.
    template <class T>
    T as() const {
        T result{};
        readJson(*this, result);
        return result;
    }
    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        readIfPresent(key, fallback);
        return fallback;
    }
    template <class T>
    void read(std::string_view key, T& field) const {
        field = get<T>(key);
    }
    template <class T>
    void readIfPresent(std::string_view key, T& field) const {
        if (const JsonReader member = (*this)[key]; member.present()) field = member.as<T>();
    }

    void check(bool condition, std::string_view complaint) const {
        if (!condition) fail(complaint);
    }
    [[noreturn]] void fail(std::string_view complaint) const;

    /// Warns, with the source and the key, of every member of the document that no reader has
    /// asked for, so that a misspelt optional key does not pass unseen; gives their paths.
    std::vector<std::string> warnUnknownKeys() const;

private:
    struct Document;
    JsonReader inner(const Json& innerValue, std::string innerPath) const;

    std::shared_ptr<const Document> document;
    const Json* value;
    std::string path;
};

void readJson(const JsonReader& reader, bool& result);
void readJson(const JsonReader& reader, int& result);
void readJson(const JsonReader& reader, std::int64_t& result);
void readJson(const JsonReader& reader, float& result);
void readJson(const JsonReader& reader, double& result);
void readJson(const JsonReader& reader, std::string& result);
void readJson(const JsonReader& reader, Vec2& result);
void readJson(const JsonReader& reader, Vec3& result);
void readJson(const JsonReader& reader, Color& result);

template <NamedEnum E>
void readJson(const JsonReader& reader, E& result) {
    const auto member = reader.json().is_string() ? parseEnum<E>(reader.as<std::string>())
                                                  : enumFromInt<E>(reader.as<int>());
    if (!member) reader.fail("expected one of " + std::string{enumMemberList(E{})});
    result = *member;
}

template <class T>
void readJson(const JsonReader& reader, std::vector<T>& result) {
    for (const JsonReader& item : reader.items()) result.push_back(item.as<T>());
}

template <class T>
void readJson(const JsonReader& reader, std::optional<T>& result) {
    if (reader.present()) result = reader.as<T>();
}

}  // namespace engine
