#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/calendar.h"
#include "engine/core/event.h"
#include "engine/core/named_enum.h"

namespace engine {

/// The key-value store of all that the player owns and has chosen. A write is visible at once, and
/// a frame's writes are stored together at its end: all of them or none. A value of another type
/// than the one asked for reads as the fallback, with a warning.
struct Prefs {
    using Value = std::variant<int, float, std::string>;

    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static bool getBool(std::string_view key, bool fallback = false) {
        return getInt(key, fallback) != 0;
    }
    static DateTime getDate(std::string_view key, DateTime fallback);
    /// Stored by member name.
    template <NamedEnum E>
    static E getEnum(std::string_view key, E fallback) {
        const auto member = parseEnum<E>(getString(key, enumName(fallback)));
        if (!member) reportUnreadable(key);
        return member.value_or(fallback);
    }

    static void setInt(std::string_view key, int value) { set(key, value); }
    static void setFloat(std::string_view key, float value) { set(key, value); }
    static void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    static void setBool(std::string_view key, bool value) { set(key, int{value}); }
    static void set(std::string_view key, Value value);

    /// None when the key is absent.
    static const Value* find(std::string_view key);
    static bool hasKey(std::string_view key) { return find(key) != nullptr; }
    static void deleteKey(std::string_view key);
    static void deleteAll();
    /// Warns, once a key, that its value cannot be used.
    static void reportUnreadable(std::string_view key);

    /// Where a file that could not be read at the start was put; empty if all was well.
    static const std::filesystem::path& movedAside();
    /// True from a failed commit until the writes have been stored after all.
    static bool isFailing();
    /// Raised when `isFailing` turns true.
    static inline Event<> writeFailed;

    // For the engine.

    /// Unless `durable`, a commit outlives a killed process but perhaps not a power cut.
    static void open(const std::filesystem::path& file, bool durable);
    /// After a failure it tries again only now and then, unless this is the `lastChance`.
    static void commit(bool lastChance = false);
};

/// One preference, declared once with its key and default:
/// `const Pref<bool> offerRateCompleted{"offerRateComplete", false};`. `T` is bool, int, float,
/// string, `DateTime` or a named enum. In the key of a family of preferences, "{}" stands for what
/// `of` is given: `carNitro.of(model).get()`.
template <class T>
struct Pref {
    std::string key;
    T fallback{};

    T get() const {
        if constexpr (std::is_same_v<T, bool>) return Prefs::getBool(key, fallback);
        if constexpr (std::is_same_v<T, int>) return Prefs::getInt(key, fallback);
        if constexpr (std::is_same_v<T, float>) return Prefs::getFloat(key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return Prefs::getString(key, fallback);
        if constexpr (std::is_same_v<T, DateTime>) return Prefs::getDate(key, fallback);
        if constexpr (NamedEnum<T>) return Prefs::getEnum(key, fallback);
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) {
            Prefs::setBool(key, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Prefs::setString(key, value.toIso());
        } else if constexpr (NamedEnum<T>) {
            Prefs::setString(key, enumName(value));
        } else {
            Prefs::set(key, value);
        }
    }

    /// The pieces are texts, whole numbers or named enums.
    template <class... Pieces>
    Pref of(const Pieces&... pieces) const {
        Pref member = *this;
        std::size_t from = 0;
        (member.fill(from, pieces), ...);
        return member;
    }

private:
    template <class Piece>
    void fill(std::size_t& from, const Piece& piece) {
        if constexpr (NamedEnum<Piece>) {
            fill(from, enumName(piece));
        } else if constexpr (std::is_integral_v<Piece>) {
            fill(from, std::to_string(piece));
        } else {
            from = key.find("{}", from);
            key.replace(from, 2, piece);
            from += std::string_view{piece}.size();
        }
    }
};

}  // namespace engine
