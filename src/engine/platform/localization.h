#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// The current language and its texts. assets/languages/languages.json lists the languages; each
/// has a folder, named by its code, of JSON files that map term keys to texts.
struct Localization {
    struct Language {
        std::string name;  // in English: "Chinese"
        std::string code;  // "zh"
    };
    using Terms = std::map<std::string, std::string, std::less<>>;

    static const std::vector<Language>& languages();
    /// The player's stored choice, else the system's language, else the first listed.
    static const std::string& currentLanguage();
    /// Stores the choice. An unknown name changes nothing.
    static void currentLanguage(std::string_view name);
    static const std::string& currentLanguageCode();

    static bool hasTerm(std::string_view key);
    /// For a key that the language does not have: a warning, and the first language's text, or
    /// nothing if that has none either.
    static std::string translate(std::string_view key);
    /// The text of `key` in `terms`, else in `fallback`, else nothing.
    static std::string lookUpTerm(const Terms& terms, const Terms& fallback, std::string_view key);
    /// Reads all the terms of a language from its files.
    static Terms load(const Language& language);

    static inline Event<> changed;
};

}  // namespace engine
