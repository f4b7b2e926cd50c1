/*
 * Checks the term tables of the listed languages against the keys the game looks up, against the
 * first language and against the glyphs of the text fonts, then tries the look-up and the filling
 * in of placeholders. The keys are joined from the LOCALIZATION_TERMS table, from names, mission
 * numbers and country codes gathered here, and from a scan of the source folder for literal
 * look-ups. Failures in the table checks carry the language's folder and name, so that the text at
 * fault can be found.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "app/localization_terms.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/ui/font.h"
#include "support/engine_test.h"

namespace {

using engine::Localization;

/// The keys that the game's code names whole where it looks a term up, as in `term("garage")`
/// or `label.term("back")`; a key that the code builds, as `term("mode" + name)`, is the table's.
std::set<std::string> keysNamedInTheCode() {
    // After the closing quote only a comma or a bracket may follow, which is what leaves built
    // keys out. The word boundary rejects a longer name such as `midterm("x")` but lets
    // `label.term("x")` through.
    static const std::regex lookUp{R"re(\bterm\(\s*"([^"]+)"\s*[,)])re"};
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(VELOCREST_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // An unreadable file counts as empty and adds no keys. The text needs a variable of its
        // own, because the match iterators point into it while the loop runs.
        const std::string code = engine::readFile(entry.path()).value_or("");
        for (std::sregex_iterator it{code.begin(), code.end(), lookUp}, end; it != end; ++it)
            keys.insert((*it)[1]);
    }
    return keys;
}

/// Every key that the game looks up: the table's, and those that are built or read directly.
std::vector<std::string> keysTheGameReads() {
    // TERM_KEY turns each entry of the table into its name as a string, so a key added there is
    // checked without a change here.
    std::vector<std::string> keys{
#define TERM_KEY(key) #key,
        LOCALIZATION_TERMS(TERM_KEY)
#undef TERM_KEY
    };
    for (const char* key : {"nativelanguages", "need", "mission", "missionCompleted",
                            "missionFailed", "damagedsavetitle", "damagedsave"}) {
        keys.emplace_back(key);
    }
    // The types are listed singly because they have a gap: mission9 is followed by mission17.
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18}) {
        keys.push_back(fmt::format("mission{}", type));
    }
    for (const auto& country : engine::Assets::json("catalogues/countries.json").items()) {
        keys.push_back(country.get<std::string>("code"));
    }
    // A key may come from more than one source; it is then merely checked again.
    std::ranges::copy(keysNamedInTheCode(), std::back_inserter(keys));
    return keys;
}

/// What a caller fills in, or a name that a guide's text puts in: "%1", "{0}", "(.)", "[name]".
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder{R"(%\d|\{\d+\}|\(\.\)|\[name\])"};
    // A multiset counts repeats but ignores order: "%1 of %2" matches "%2: %1", while a text that
    // uses "%1 %1" does not match one that uses it once.
    std::multiset<std::string> found;
    for (std::sregex_iterator it{text.begin(), text.end(), placeholder}, end; it != end; ++it) {
        found.insert(it->str());
    }
    return found;
}

class TermsTest : public EngineTest {
protected:
    /// Each language's terms, under its folder and its name: "assets/languages/de/ (German)".
    std::map<std::string, Localization::Terms> all() {
        std::map<std::string, Localization::Terms> languages;
        for (const auto& language : Localization::languages()) {
            languages[fmt::format("assets/languages/{}/ ({})", language.code, language.name)] =
                Localization::load(language);
        }
        return languages;
    }
};

TEST_F(TermsTest, EachLanguageHasATextForEveryKeyTheGameReads) {
    const auto languages = all();
    // all() keeps one entry for each folder and name, so two languages sharing both would fold
    // into one and the count would fall short.
    ASSERT_EQ(languages.size(), Localization::languages().size()) << "two languages of one name";
    for (const auto& [name, terms] : languages) {
        for (const std::string& key : keysTheGameReads()) {
            const auto found = terms.find(key);
            EXPECT_TRUE(found != terms.end() && !found->second.empty()) << name << ": " << key;
        }
    }
}

TEST_F(TermsTest, TheLanguagesHaveTheSameKeysAndTheSamePlaceholders) {
    const auto languages = all();
    const Localization::Terms english = Localization::load(Localization::languages().front());
    for (const auto& [name, terms] : languages) {
        for (const auto& [key, text] : english) {
            const auto found = terms.find(key);
            // This must be an ASSERT, as the next line reads through the iterator.
            ASSERT_NE(found, terms.end()) << name << " has no " << key;
            EXPECT_EQ(placeholders(found->second), placeholders(text)) << name << ": " << key;
        }
        // Each English key has been found by now, so an equal count means that the language has no
        // extra ones.
        EXPECT_EQ(terms.size(), english.size()) << name;
    }
}

TEST_F(TermsTest, EveryCharacterOfEveryTextHasAGlyphInTheTextFonts) {
    for (const auto& [name, terms] : all()) {
        for (const auto& [key, text] : terms) {
            // Decoding gives whole characters, so a Chinese one of three bytes is looked up once
            // and not byte by byte.
            for (const char32_t character : engine::decodeUtf8(text)) {
                for (const ui::Font font : {ui::Font::Regular, ui::Font::Heading}) {
                    EXPECT_TRUE(ui::fonts::find(font, character))
                        << name << ": " << key << " has U+" << std::hex << unsigned(character);
                }
            }
        }
    }
}

TEST_F(TermsTest, ALanguageSpeaksForItself) {
    EXPECT_EQ(LocalizationTerms::ok(), "OK");
    // The language is chosen by its name, not by its folder's code, and the look-ups below follow
    // at once.
    Localization::currentLanguage("Chinese");
    EXPECT_EQ(LocalizationTerms::ok(), "确定");
    EXPECT_EQ(term("nativelanguages"), "简体中文");
    EXPECT_EQ(term("DE"), "德国");
}

TEST(TermsFill, APlaceholderOfAnyOfTheThreeKindsTakesTheValue) {
    EXPECT_EQ(app::fill("Reach level {0} to unlock this map.", 8),
              "Reach level 8 to unlock this map.");
    EXPECT_EQ(app::fill("Finish within %1 seconds", "45"), "Finish within 45 seconds");
    EXPECT_EQ(app::fill("Mission (.) complete", 12), "Mission 12 complete");
    EXPECT_EQ(app::fill("No placeholder", 3), "No placeholder");
}

TEST_F(TermsTest, AMissingKeyReadsAsTheFirstLanguagesTextOrNothingAndIsWarnedOf) {
    EXPECT_EQ(term("race_bonus_nosuchbonus"), "");
    EXPECT_THAT(takeLog(engine::LogLevel::warning),
                testing::Contains(testing::HasSubstr("race_bonus_nosuchbonus")));

    // A language that lacks a term, as one being added may, shows the first language's text.
    const Localization::Terms german{{"ok", "Gut"}}, english{{"ok", "OK"}, {"back", "Back"}};
    // Only English has "back"; both have "ok", where German wins; neither has "next", which gives
    // an empty text.
    EXPECT_EQ(Localization::lookUpTerm(german, english, "back"), "Back");
    EXPECT_EQ(Localization::lookUpTerm(german, english, "ok"), "Gut");
    EXPECT_EQ(Localization::lookUpTerm(german, english, "next"), "");
}

}  // namespace
