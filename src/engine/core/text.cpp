/*
 * Holds the text helpers: splitting and joining, letter case, number parsing and formatting, and
 * conversion between UTF-8 and code points. They are free functions with no shared state. The
 * integer and decimal parsers run through one template built on `std::from_chars`, and the
 * thousands format starts from the fixed one, so both round alike. ASCII case changes work byte by
 * byte, while `capitals` goes through ICU's UTF-16 strings and may change the length.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    // `std::from_chars` takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short of the end means that something follows the number: "12px" gives none, not
    // 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string shifted{text};
    // Bytes of multi-byte UTF-8 characters lie outside the ASCII letters, so they pass through
    // whole.
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = char(c - from + to);
    }
    return shifted;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // With blanks alone `first` is `npos`, and `substr` would throw. Otherwise the result is a
    // view into the caller's text and must not outlive it.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}
std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string capitals(std::string_view text, std::string_view languageCode) {
    const icu::Locale language(std::string(languageCode).c_str());
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::string cased;
    wide.toUpper(language).toUTF8String(cased);
    return cased;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` is found at 0 every time and would loop forever. Inserted text is not
    // searched again.
    for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // `std::from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string formatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // A float such as 2.345f lies a hair under the half that it stands for.
    const double slack = std::min(std::abs(value * scale) * 6e-8, 1e-3);
    // 2.345 with 2 decimals is about 234.5 steps; the slack of 0.000014 lifts it past the half, so
    // it rounds to 235. The cap of 0.001 keeps large values from being pushed up by more.
    const double steps = std::round(value * scale + std::copysign(slack, value));
    // Replaces negative zero, so that -0.001 with 2 decimals reads "0.00" and not "-0.00".
    return fmt::format("{:.{}f}", steps == 0 ? 0.0 : steps / scale, decimals);
}

std::string formatThousands(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    const int wholeEnd = int(std::min(text.find('.'), text.size()));
    // Works from the right, so the places still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567". Stopping at `firstDigit` avoids "-,123".
    for (int at = wholeEnd - 3; at > firstDigit; at -= 3) text.insert(std::size_t(at), ",");
    return text;
}

std::string formatGeneral(double value) {
    return fmt::format("{:.7g}", value == 0 ? 0.0 : value);
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = std::uint8_t(text[at++]);
        // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte, and the
        // sequence's length for 2 to 4.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4) {
            decoded += length == 0 ? char32_t(lead) : replacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that is no continuation is left unread and starts the next character, so a
        // cut-off sequence before "A" gives U+FFFD and then "A".
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        // Refuses cut-off sequences, codes written in more bytes than they need, surrogates and
        // codes past U+10FFFF.
        const bool valid = read == length && code >= smallest[length] && code <= 0x10FFFF &&
                           (code < 0xD800 || code > 0xDFFF);
        decoded += valid ? code : replacement;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The low byte of the shifted mask is the lead's marker: 0xC0, 0xE0 or 0xF0 for a tail of
        // 1, 2 or 3. U+20AC has a tail of 2 and gives E2 82 AC.
        encoded += char(tail == 0 ? code : 0xFF80 >> tail | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace engine
