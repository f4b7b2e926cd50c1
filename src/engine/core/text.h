#pragma once

// Texts are UTF-8. `toLower` and `toUpper` change ASCII letters alone, for names and keys;
// `capitals` is for what a player reads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces: an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trim(std::string_view text);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// The text in capitals by the case rules of the language with that code ("de": "ß" becomes
/// "SS"; "tr": "i" becomes "İ"); characters without capitals stay as they are.
std::string capitals(std::string_view text, std::string_view languageCode);
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

/// The whole text as a number, blanks around it aside; none if it is anything else or too large.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// Fixed decimals, halves away from zero: 2.345 with 2 gives "2.35".
std::string formatFixed(double value, int decimals);
/// The same with "," between thousands: "28,000".
std::string formatThousands(double value, int decimals = 0);
/// As few digits as it takes, up to seven: "0.5", "12".
std::string formatGeneral(double value);

/// A malformed sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
