/*
 * Checks how owned combos are turned into JSON text, stored in ten preference slots and read back,
 * and how a match uses them up. A test fills the static list MyCombosData, or plants raw text with
 * SelectCombo, calls one of the GameConstants operations and compares the list and the slot texts
 * with what is expected. The list lives in memory only until a relaunch, while the slots survive
 * it, so the tests keep the two apart. The last group follows the use counts down to zero,
 * including a save cut off halfway.
 */
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "platform/RenameKill.hpp"
#include "state/GameConstants.hpp"

using platform::PlayerPrefs;
using state_testing::StateFixture;

namespace {

using GC = GameConstants;

// Returns the stored texts rather than parsed records, so comparisons also catch a change in
// spacing, member order or slot position.
std::vector<std::string> slots() {
    std::vector<std::string> texts;
    for (int slot = 0; slot < GC::ComboSlots; ++slot) texts.push_back(GC::GetCombo(slot));
    return texts;
}

// Pads the expected texts with empty strings up to ComboSlots, so a comparison also proves that
// the slots behind the last record are empty.
std::vector<std::string> slotsWith(std::vector<std::string> head) {
    head.resize(GC::ComboSlots);
    return head;
}

TEST(ComboRecord, JsonTextHasTheThreeMembersInOrderWrittenCompactly) {
    // The exact text matters because the slot tests below compare stored strings character by
    // character. Writing does not check ranges: the default record is written with counts 0, which
    // a slot later refuses to read.
    EXPECT_EQ(ComboData(3, "SPB", 0).toJson(), R"({"counts":3,"name":"SPB","comboNumber":0})");
    EXPECT_EQ(ComboData(12, "CPB", 17).toJson(), R"({"counts":12,"name":"CPB","comboNumber":17})");
    EXPECT_EQ(ComboData().toJson(), R"({"counts":0,"name":"","comboNumber":0})");
}

TEST(ComboRecord, OnlyACompleteRecordParses) {
    // The rejected rows cover a missing member, a wrong type, a fraction, a combo number outside 0
    // to 18, a count too large for a 32-bit int, a wrong outer shape and torn text. Unknown extra
    // members are tolerated, and 18 with an empty name is the highest number that parses.
    struct Case {
        const char* text;
        bool parses;
    } cases[] = {
        {R"({"counts":3,"name":"SPB","comboNumber":0})", true},
        {R"({ "comboNumber" : 18, "name" : "", "counts" : 1 })", true}, // any member order, blanks
        {R"({"counts":3,"name":"SPB","comboNumber":0,"extra":true})", true},
        {R"({"counts":3,"name":"SPB"})", false},
        {R"({"counts":"3","name":"SPB","comboNumber":0})", false},
        {R"({"counts":3.5,"name":"SPB","comboNumber":0})", false},
        {R"({"counts":3,"name":5,"comboNumber":0})", false},
        {R"({"counts":3,"name":"SPB","comboNumber":19})", false},
        {R"({"counts":3,"name":"SPB","comboNumber":-1})", false},
        {R"({"counts":99999999999,"name":"SPB","comboNumber":0})", false},
        {R"([3,"SPB",0])", false},
        {R"({"counts":3,"name":"SPB","comboNum)", false},
        {"not json", false},
        {"null", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComboData::fromJson(c.text).has_value(), c.parses) << c.text;
    }
    EXPECT_EQ(ComboData::fromJson(R"({"counts":3,"name":"DDT","comboNumber":13})"), ComboData(3, "DDT", 13));
    // Only a part of the message is looked for: the missing member's name first, then the
    // offending value 25, so the wording around them may change.
    std::string reason;
    EXPECT_FALSE(ComboData::fromJson(R"({"counts":3,"name":"SPB"})", &reason));
    EXPECT_NE(reason.find("comboNumber"), std::string::npos) << reason;
    EXPECT_FALSE(ComboData::fromJson(R"({"counts":3,"name":"SPB","comboNumber":25})", &reason));
    EXPECT_NE(reason.find("25"), std::string::npos) << reason;
}

using ComboInventory = StateFixture;

TEST_F(ComboInventory, SlotsRoundTripThroughARelaunch) {
    EXPECT_EQ(slots(), std::vector<std::string>(10, "")) << "a slot never written reads empty";
    GC::MyCombosData = {ComboData(3, "SPB", 0), ComboData(1, "DDT", 13), ComboData(5, "PB", 10),
                        ComboData(2, "CPB", 17)};
    // List order becomes slot order: the four records land in slots 0 to 3 and the remaining six
    // stay empty.
    GC::SaveDataToJson();
    EXPECT_EQ(slots(), slotsWith({R"({"counts":3,"name":"SPB","comboNumber":0})",
                                  R"({"counts":1,"name":"DDT","comboNumber":13})",
                                  R"({"counts":5,"name":"PB","comboNumber":10})",
                                  R"({"counts":2,"name":"CPB","comboNumber":17})"}));
    // The copy is needed because the relaunch empties the list it is compared with.
    const auto saved = GC::MyCombosData;

    killAndRelaunch(); // each slot was saved as it was written
    EXPECT_TRUE(GC::MyCombosData.empty());
    // Capturing starts just before the retrieval, so the four lines of each kind belong to the
    // four records loaded here.
    platform::LogCapture log;
    GC::RetrieveDataFromJson();
    EXPECT_EQ(GC::MyCombosData, saved);
    EXPECT_EQ(log.count("Added an element to MyCombosData"), 4);
    EXPECT_EQ(log.count("Inserted data from Json MyCombosData"), 4);
}

TEST_F(ComboInventory, RetrievingRebuildsTheListInsteadOfAppending) {
    GC::MyCombosData = {ComboData(2, "NKC", 3)};
    GC::SaveDataToJson();
    // One saved record retrieved twice must still give one entry; appending to the list would give
    // three.
    GC::RetrieveDataFromJson();
    GC::RetrieveDataFromJson();
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(2, "NKC", 3)}));
}

TEST_F(ComboInventory, ADamagedSlotReadsEmptyWithOneLogLineAndCostsNothingElse) {
    // SelectCombo stores the text it is given, which lets the test plant damage that
    // SaveDataToJson would not write.
    GC::SelectCombo(0, R"({"counts":3,"name":"SPB","comboNumber":0})");
    GC::SelectCombo(1, R"({"counts":2,"name":"NF)"); // torn text
    GC::SelectCombo(2, R"({"counts":4,"name":"NKB","comboNumber":4})");
    GC::SelectCombo(3, "garbage");

    platform::LogCapture log;
    EXPECT_FALSE(GC::ReadComboSlot(1).has_value());
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.containsPart("SelectedCombo_1"));
    EXPECT_FALSE(GC::ReadComboSlot(5).has_value());
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 1) << "an empty slot is no damage";

    log.clear();
    // Slots 1 and 3 give one warning each, slots 0 and 2 one record each, and the empty slots give
    // neither. The two good records keep their order.
    GC::RetrieveDataFromJson();
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(3, "SPB", 0), ComboData(4, "NKB", 4)}));
    EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 2);
    EXPECT_EQ(log.count("Added an element to MyCombosData"), 2);

    // The next write closes the inventory up from slot 0 and drops the damaged texts.
    GC::SaveDataToJson();
    EXPECT_EQ(slots(), slotsWith({R"({"counts":3,"name":"SPB","comboNumber":0})",
                                  R"({"counts":4,"name":"NKB","comboNumber":4})"}));
}

// Records no writer makes (uses below 1 or above the ten slots, a number outside the
// catalogue) read as empty slots with one log line each, so no use count can run past the
// int limits.
TEST_F(ComboInventory, ARecordWithUsesOrANumberOutOfRangeReadsEmpty) {
    const char* bad[] = {
        R"({"counts":0,"name":"SPB","comboNumber":0})",           R"({"counts":-2147483648,"name":"SPB","comboNumber":0})",
        R"({"counts":2147483647,"name":"SPB","comboNumber":0})",  R"({"counts":11,"name":"SPB","comboNumber":0})",
        R"({"counts":1,"name":"SPB","comboNumber":2147483647})",  R"({"counts":1,"name":"SPB","comboNumber":-1})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        GC::SelectCombo(0, text);
        // A new capture for each text keeps the expected count at one warning per read.
        platform::LogCapture log;
        EXPECT_FALSE(GC::ReadComboSlot(0).has_value());
        EXPECT_EQ(log.countLevel(platform::LogLevel::Warning), 1);
    }
    // Both upper limits at once. The catalogue's SPB is number 0, so the read also shows that the
    // name is not matched against the number.
    GC::SelectCombo(0, R"({"counts":10,"name":"SPB","comboNumber":18})");
    EXPECT_TRUE(GC::ReadComboSlot(0).has_value()) << "ten uses and the last number are in range";
}

// The ten slots change in one save: a kill at any rename of it leaves the old ten or the new.
TEST_F(ComboInventory, TheTenSlotsAreWrittenInOneSave) {
    GC::MyCombosData = {ComboData(1, "SPB", 0), ComboData(2, "NKT", 5), ComboData(1, "CKS", 7)};
    GC::SaveDataToJson();
    const std::vector<std::string> before = slots();
    int steps = 0;
    {
        // Without a limit RenameKill serves as a counter here. The block ends its effect before
        // the slots are read again.
        RenameKill count;
        GC::RemoveAllCombos();
        steps = count.renames();
    }
    const std::vector<std::string> after = slots();
    // SPB and CKS had one use left and vanish; NKT goes from 2 to 1 and moves up to slot 0.
    EXPECT_EQ(after, slotsWith({R"({"counts":1,"name":"NKT","comboNumber":5})"}));
    EXPECT_EQ(steps, 2) << "one save of the store: the previous copy kept, the new file in place";
    // With two renames the kill falls before the first or between the two. In the second case the
    // old file has already been moved aside, and the relaunched store must still come up with the
    // old ten.
    for (int allowed = 0; allowed < steps; ++allowed) {
        // Each round rebuilds the starting state, because the removal and the relaunch both change
        // the list. This save happens before the limit is set, so only the save inside
        // RemoveAllCombos can be cut off.
        GC::MyCombosData = {ComboData(1, "SPB", 0), ComboData(2, "NKT", 5), ComboData(1, "CKS", 7)};
        GC::SaveDataToJson();
        {
            RenameKill kill(allowed);
            try {
                GC::RemoveAllCombos();
            } catch (const RenameKill::Killed&) {
            }
        }
        killAndRelaunch();
        EXPECT_EQ(slots(), before) << "killed after " << allowed << " renames";
    }
}

// A match end stores the slots as leaving will leave them, and keeps the lists for a restart.
TEST_F(ComboInventory, TheUsedUpSlotsAreStoredBeforeTheListsChange) {
    GC::MyCombosData = {ComboData(1, "SPB", 0), ComboData(2, "NKT", 5)};
    GC::SelectedCombos = {0, 5};
    GC::SaveCombosUsedUp();
    EXPECT_EQ(slots(), slotsWith({R"({"counts":1,"name":"NKT","comboNumber":5})"}));
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(1, "SPB", 0), ComboData(2, "NKT", 5)}));
    EXPECT_EQ(GC::SelectedCombos, (std::vector<int>{0, 5}));
    // NKT stays at 1 in its slot instead of dropping to 0, because the count is taken from the
    // list, which still holds 2, and not from the slot already written.
    GC::RemoveAllCombos();
    EXPECT_EQ(slots(), slotsWith({R"({"counts":1,"name":"NKT","comboNumber":5})"})) << "the same slots";
}

TEST_F(ComboInventory, AMatchUsesUpOneUseOfEveryOwnedCombo) {
    GC::MyCombosData = {ComboData(1, "SPB", 0), ComboData(3, "NKT", 5)};
    // The selection deliberately differs from what is owned: SPB is not selected and still loses
    // its use, so selection plays no part in the count.
    GC::SelectedCombos = {5, 2, 7};
    GC::SaveDataToJson();
    GC::RemoveAllCombos();
    EXPECT_TRUE(GC::SelectedCombos.empty());
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(2, "NKT", 5)}));
    EXPECT_EQ(slots(), slotsWith({R"({"counts":2,"name":"NKT","comboNumber":5})"}));
    // Throws away whatever was not saved, so the slots can only match if RemoveAllCombos saved
    // them itself.
    PlayerPrefs::dropUnsaved();
    EXPECT_EQ(slots(), slotsWith({R"({"counts":2,"name":"NKT","comboNumber":5})"})) << "saved with the change";

    // Three owned combos, the middle one running out: the others close up in order.
    GC::MyCombosData = {ComboData(2, "SPB", 0), ComboData(1, "NFB", 1), ComboData(4, "FBP", 2)};
    GC::RemoveAllCombos();
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(1, "SPB", 0), ComboData(3, "FBP", 2)}));

    GC::MyCombosData.clear();
    // A stale text far behind the end of an empty list must go too, which requires writing all ten
    // slots and not just the used ones.
    GC::SelectCombo(7, "left over");
    GC::RemoveAllCombos();
    EXPECT_EQ(slots(), std::vector<std::string>(10, ""));
}

TEST_F(ComboInventory, DecrementingOneComboTakesOneSelectionOfIt) {
    GC::MyCombosData = {ComboData(1, "SPB", 0), ComboData(2, "NKT", 5), ComboData(1, "CKS", 7)};
    // Combo 5 is selected twice, to tell removing one selection from removing all of them.
    GC::SelectedCombos = {0, 5, 7, 5};
    GC::DecrementCombo(0);
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(2, "NKT", 5), ComboData(1, "CKS", 7)}));
    EXPECT_EQ(GC::SelectedCombos, (std::vector<int>{5, 7, 5}));
    // The argument is a combo number, not a list position: NKT now stands at position 0. Its count
    // falls from 2 to 1, and the first 5 leaves the selection, turning 5, 7, 5 into 7, 5.
    GC::DecrementCombo(5);
    EXPECT_EQ(GC::MyCombosData, (std::vector<ComboData>{ComboData(1, "NKT", 5), ComboData(1, "CKS", 7)}));
    EXPECT_EQ(GC::SelectedCombos, (std::vector<int>{7, 5}));
    GC::DecrementCombo(12); // not owned: nothing changes but the slots are rewritten
    EXPECT_EQ(GC::MyCombosData.size(), 2u);
    EXPECT_EQ(slots(), slotsWith({R"({"counts":1,"name":"NKT","comboNumber":5})",
                                  R"({"counts":1,"name":"CKS","comboNumber":7})"}));
}

} // namespace
