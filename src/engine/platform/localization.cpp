/*
 * Chooses a language and serves its texts from memory. The list of languages, the current
 * language's terms and the fallback terms are each read from the assets on first use and then
 * kept. Lookups and the current name and code all go through one function that makes the choice if
 * none is loaded yet. Switching replaces the loaded terms and then raises an event so that
 * listeners can fetch their texts again.
 */
#include "engine/platform/localization.h"

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"

namespace engine {
namespace {

using Language = Localization::Language;

const Pref<std::string> storedLanguage{"language"};

struct Loaded {
    Language language;
    Localization::Terms terms;
};

Static<std::vector<Language>> listed;
Static<std::optional<Loaded>> loaded;
Static<std::optional<Localization::Terms>> firstLanguagesTerms;  // for terms a language lacks

// The member pointer selects whether name or code is compared. The result points into the list of
// languages, which is filled once and not changed after, so it stays valid.
const Language* findLanguage(std::string Language::*field, std::string_view value) {
    const auto& all = Localization::languages();
    const auto found = std::ranges::find(all, value, field);
    return found == all.end() ? nullptr : &*found;
}

const Loaded& current() {
    if (!*loaded) {
        // A stored name that is no longer listed falls through to the system's language, just as
        // if nothing were stored. The language found this way is not written back.
        const Language* language = findLanguage(&Language::name, storedLanguage.get());
        if (!language) language = findLanguage(&Language::code, System::device().languageCode);
        if (!language) language = &Localization::languages().front();
        loaded = Loaded{*language, Localization::load(*language)};
    }
    return **loaded;
}

}  // namespace

const std::vector<Language>& Localization::languages() {
    if (listed->empty()) {
        const JsonReader list = Assets::json("languages/languages.json");
        for (const JsonReader& entry : list.items()) {
            listed->push_back({entry.get<std::string>("name"), entry.get<std::string>("code")});
        }
        // An empty list has to fail here, since current and translate take the front element
        // without looking.
        list.check(!listed->empty(), "expected at least one language");
    }
    return listed;
}

const std::string& Localization::currentLanguage() {
    // The reference reaches into the loaded language, so a caller that wants to keep the old name
    // over a switch must copy it.
    return current().language.name;
}

void Localization::currentLanguage(std::string_view name) {
    const Language* language = findLanguage(&Language::name, name);
    if (!language) return;
    // Compared before the choice is stored. If nothing is loaded yet, currentLanguage loads by the
    // stored name; storing first would make it find the new language, and the event would not be
    // raised.
    const bool differs = language->name != currentLanguage();
    // Stored even when nothing differs, which turns a language taken from the system into a fixed
    // choice.
    storedLanguage.set(language->name);
    if (!differs) return;
    loaded = Loaded{*language, load(*language)};
    // Raised last, so that listeners who call translate get the new texts.
    changed.raise();
}

const std::string& Localization::currentLanguageCode() {
    return current().language.code;
}

bool Localization::hasTerm(std::string_view key) {
    return current().terms.contains(key);
}

std::string Localization::translate(std::string_view key) {
    const Terms& terms = current().terms;
    if (const auto found = terms.find(key); found != terms.end()) return found->second;
    Log::warning("assets/languages/{}/: {} has no term \"{}\"", currentLanguageCode(),
                 currentLanguage(), key);
    // Loaded at the first missing term only, and kept over language changes because the first
    // language stays the same.
    if (!*firstLanguagesTerms) *firstLanguagesTerms = load(languages().front());
    return lookUpTerm(terms, **firstLanguagesTerms, key);
}

std::string Localization::lookUpTerm(const Terms& terms, const Terms& fallback,
                                     std::string_view key) {
    for (const Terms* in : {&terms, &fallback}) {
        // A term with an empty text counts as found and does not fall back.
        if (const auto found = in->find(key); found != in->end()) return found->second;
    }
    return {};
}

Localization::Terms Localization::load(const Language& language) {
    Terms terms;
    for (const std::string& file : Assets::list("languages/" + language.code)) {
        for (const auto& [key, text] : Assets::json(file).members()) {
            // emplace does not overwrite and reports false for a key that is already there, so a
            // term in two files fails the check instead of the file order deciding between the
            // texts.
            text.check(terms.emplace(key, text.as<std::string>()).second,
                       "another file has this term too");
        }
    }
    return terms;
}

}  // namespace engine
