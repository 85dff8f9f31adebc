/*
 * Checks how labels and text lookups follow the current language, using small JSON tables written
 * into a temporary assets folder. The fixture points the resource system at that folder, and the
 * tests switch language, rewrite tables and reload them, then read the texts back from labels. A
 * text missing in the current language comes from the English table, and failing that the key
 * itself is shown. Damaged tables must cost one warning and leave the game with English texts. The
 * last test leaves the fixture aside and reads the shipped tables directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"

using namespace platform;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // The assets folder is a process-wide setting, so the old value is kept and put back in
        // TearDown. Otherwise later tests would look for their assets in this temporary folder.
        saved = Resources::assetsFolder();
        std::filesystem::create_directories(folder / "localization");
        Resources::setAssetsFolder(folder.path());
        table("ENGLISH", R"({"OPPONENTS": "OPPONENTS", "updated": "updated", "reward": "reward"})");
        // "reward" is left out on purpose, so that French has a text to fetch from English.
        table("FRENCH", R"({"OPPONENTS": "ADVERSAIRES", "updated": "mis à jour"})");
    }
    void TearDown() override {
        Resources::setAssetsFolder(saved);
        Log::setEcho(true);
    }
    void table(const std::string& language, const std::string& json) {
        TempFolder::write(folder / "localization" / (language + ".json"), json);
    }
    // A label set up the screens' way: the text, then the same text as its key, then a reload.
    Label* screenLabel(const std::string& text, bool active = true) {
        GameObject* go = GameObject::create("status");
        // The active state is set before the component is added, so a label on a hidden object has
        // not woken when it gets its text and key.
        go->setActive(active);
        auto* l = go->addComponent<Label>();
        l->setText(text);
        l->setKey(l->text());
        // The reload is global: it reads the tables again and refreshes the labels made earlier as
        // well as this one.
        Localization::reload();
        return l;
    }

    Engine engine;
    TempFolder folder;
    std::filesystem::path saved;
};

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndMissingTextsFallBack) {
    Label* opponents = screenLabel("OPPONENTS");
    Label* reward = screenLabel("reward");
    Label* unknown = screenLabel("knockout all teams.");
    Label* hidden = screenLabel("updated", false);
    // Made without screenLabel, so it has a text but no key and stays outside translation.
    Label* plain = GameObject::create("coins")->addComponent<Label>();
    plain->setText("100");
    EXPECT_EQ(Localization::language(), "ENGLISH");
    EXPECT_EQ(opponents->text(), "OPPONENTS");

    EXPECT_TRUE(Localization::setLanguage("FRENCH"));
    EXPECT_EQ(opponents->text(), "ADVERSAIRES");
    EXPECT_EQ(reward->text(), "reward");               // no French text: the English one
    EXPECT_EQ(unknown->text(), "knockout all teams."); // in no table: the key itself
    EXPECT_EQ(hidden->text(), "mis à jour");           // inactive labels follow too
    EXPECT_EQ(plain->text(), "100");                   // a label without key keeps its text
    EXPECT_EQ(Localization::get("OPPONENTS"), "ADVERSAIRES");
    EXPECT_TRUE(Localization::exists("reward"));
    EXPECT_FALSE(Localization::exists("knockout all teams."));

    // A label made after the change shows the current language at once.
    EXPECT_EQ(screenLabel("updated")->text(), "mis à jour");
    // Going back works because labels look up their key again. A label that searched by its shown
    // text would look for "ADVERSAIRES" in English and find nothing.
    Localization::setLanguage("ENGLISH");
    EXPECT_EQ(opponents->text(), "OPPONENTS");
    EXPECT_EQ(hidden->text(), "updated");
}

TEST_F(LocalizationTest, ReloadReadsTheTablesAgain) {
    // With the first French table "reward" falls back to English. Rewriting the file alone changes
    // nothing, as the texts already read stay in use until reload() is called.
    Localization::setLanguage("FRENCH");
    Label* l = screenLabel("reward");
    EXPECT_EQ(l->text(), "reward");
    table("FRENCH", R"({"reward": "récompense"})");
    EXPECT_EQ(l->text(), "reward"); // not before the reload
    Localization::reload();
    EXPECT_EQ(l->text(), "récompense");
}

// One way in which the German table can be unusable, with the part of the warning it must cause
// and the text the label then shows.
struct BadTable {
    const char* what;
    const char* json; // nullptr: no file at all
    const char* logged;
    const char* shows; // the text of the label "OPPONENTS" in German
    enum class Place { File, Folder, Device } place = Place::File;
    // Blanks after a JSON value are legal, so a padded table is wrong in its size alone.
    std::size_t padTo = 0; // blanks after the JSON up to this size
};

class BrokenTables : public LocalizationTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BrokenTables, AreLoggedOnceAndFallBack) {
    const BadTable& c = GetParam();
    const auto file = folder / "localization" / "GERMAN.json";
    if (c.place == BadTable::Place::Folder) {
        // Makes a directory that bears the table's file name, so the path exists but cannot be
        // read as a file.
        std::filesystem::create_directories(file);
    } else if (c.place == BadTable::Place::Device) {
        std::filesystem::create_symlink("/dev/zero", file); // endless: read it and the game hangs
    } else if (c.json) {
        std::string text = c.json;
        if (text.size() < c.padTo) text.append(c.padTo - text.size(), ' ');
        table("GERMAN", text);
    }
    // The capture starts before the language changes, so it sees the first failed load and both
    // reloads. Three attempts and a count of one warning prove that the failure is not reported
    // again.
    LogCapture cap;
    Label* l = screenLabel("OPPONENTS");
    Localization::setLanguage("GERMAN");
    Localization::reload();
    Localization::reload();
    EXPECT_EQ(Localization::language(), "GERMAN") << c.what;
    EXPECT_EQ(l->text(), c.shows) << c.what;
    // English supplies this text in all cases. With the number among the texts just that entry is
    // dropped: "OPPONENTS" still reads "GEGNER" while "updated" falls back.
    EXPECT_EQ(Localization::get("updated"), "updated") << c.what;
    EXPECT_EQ(cap.countLevel(LogLevel::Warning), 1) << c.what;
    EXPECT_TRUE(cap.containsPart(c.logged)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenTables,
                         ::testing::Values(BadTable{"missing", nullptr, "no table for GERMAN", "OPPONENTS"},
                                           BadTable{"not JSON", "{\"OPPONENTS\": \"GEG", "is not a JSON object of texts",
                                                    "OPPONENTS"},
                                           BadTable{"a list", "[\"GEGNER\"]", "is not a JSON object of texts", "OPPONENTS"},
                                           BadTable{"a number among texts", R"({"OPPONENTS": "GEGNER", "updated": 3})",
                                                    "entry \"updated\" is not a text", "GEGNER"},
                                           BadTable{"too large", R"({"OPPONENTS": "GEGNER"})", "is larger than", "OPPONENTS",
                                                    BadTable::Place::File, Localization::maxTableBytes + 1},
                                           BadTable{"a folder", nullptr, "is not a plain file", "OPPONENTS",
                                                    BadTable::Place::Folder},
                                           BadTable{"a device", nullptr, "is not a plain file", "OPPONENTS",
                                                    BadTable::Place::Device}));

TEST_F(LocalizationTest, LanguageNamesThatAreNotPlainWordsAreRefused) {
    LogCapture cap;
    // A language name becomes part of a file path, so separators, dots, blanks and the empty name
    // are refused before a table is looked for. Each refusal logs one warning, hence five, and the
    // language in use stays as it was.
    for (const char* bad : {"../ENGLISH", "", "FR/../../etc", "FRENCH.json", "a b"}) {
        EXPECT_FALSE(Localization::setLanguage(bad)) << bad;
    }
    EXPECT_EQ(Localization::language(), "ENGLISH");
    EXPECT_EQ(cap.countLevel(LogLevel::Warning), 5);
}

TEST_F(LocalizationTest, EveryStartOfTheEngineBeginsInEnglish) {
    Localization::setLanguage("FRENCH");
    {
        // The assets folder still points at the test's tables, so the new engine finds a French
        // table too. English comes from the fresh start, not from French being absent.
        Engine restarted;
        EXPECT_EQ(Localization::language(), "ENGLISH");
        EXPECT_EQ(Localization::get("OPPONENTS"), "OPPONENTS");
    }
}

TEST(LocalizationTables, EveryShippedTableIsAnObjectOfTextsForAKnownLanguage) {
    const auto dir = std::filesystem::path(WRESTLING_ASSETS_DIR) / "localization";
    // A malformed English table throws here and fails the test at once, which is right because the
    // other tables are measured against it.
    nlohmann::json english = nlohmann::json::parse(TempFolder::read(dir / "ENGLISH.json"));
    ASSERT_TRUE(english.is_object());
    for (const std::string& language : Localization::knownLanguages()) {
        const auto file = dir / (language + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << language;
        // Parsing without exceptions yields a discarded value for bad JSON. It is not an object,
        // so the next check fails with the language's name in the message.
        nlohmann::json doc = nlohmann::json::parse(TempFolder::read(file), nullptr, false);
        ASSERT_TRUE(doc.is_object()) << language;
        for (const auto& [key, value] : doc.items()) {
            EXPECT_TRUE(value.is_string()) << language << ": " << key;
            // Every key is one of the game's texts, so English has it.
            EXPECT_TRUE(english.contains(key)) << language << ": " << key;
        }
    }
}

} // namespace
