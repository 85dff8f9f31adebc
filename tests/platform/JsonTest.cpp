/*
 * Checks conversion between structs and JSON text: exact output, round trips, partial input,
 * rejected input and the dumping of raw values. Each struct lists its members in a fields()
 * template that passes names and references to a visitor, so one listing serves both writing and
 * reading. Table holds the other two, directly and in a vector, so a single value exercises
 * nesting, arrays and the error path through them.
 */
#include "platform/services/Json.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ComboData {
    int counts = 0;
    std::string name;
    int comboNumber = 0;
    // The order of these calls is the order of members in the text, which the tests compare
    // character by character.
    template <class Fields> void fields(Fields& f) {
        f("counts", counts);
        f("name", name);
        f("comboNumber", comboNumber);
    }
};

struct Row {
    float skill = 0.0f;
    bool playing = false;
    double ratio = 0.0;
    template <class Fields> void fields(Fields& f) {
        f("skill", skill);
        f("playing", playing);
        f("ratio", ratio);
    }
};

struct Table {
    std::string title;
    std::vector<Row> rows;
    std::vector<int> numbers;
    ComboData best;
    template <class Fields> void fields(Fields& f) {
        f("title", title);
        f("rows", rows);
        f("numbers", numbers);
        f("best", best);
    }
};

TEST(Json, PlainRecordIsCompactInDeclarationOrder) {
    EXPECT_EQ(Json::toJson(ComboData{1, "SPB", 0}), R"({"counts":1,"name":"SPB","comboNumber":0})");
    EXPECT_EQ(Json::toJson(ComboData{3, "Quote \" slash \\ tab \t", 27}),
              R"({"counts":3,"name":"Quote \" slash \\ tab \t","comboNumber":27})");
    Table t{"Cup", {{0.45f, true, 0.25}, {40.0f, false, -1.5}}, {3, 1, 2}, {2, "DDT", 21}};
    EXPECT_EQ(Json::toJson(t), R"({"title":"Cup","rows":[{"skill":0.45,"playing":true,"ratio":0.25},)"
                               R"({"skill":40.0,"playing":false,"ratio":-1.5}],"numbers":[3,1,2],)"
                               R"("best":{"counts":2,"name":"DDT","comboNumber":21}})");
}

TEST(Json, RoundTripKeepsEveryValue) {
    // Edge values: 1e-300 would become 0 if ratio passed through a float, 3.4028235e38f is the
    // largest finite float, and numbers and best.name are empty.
    Table t{"Ünïcødé 世界", {{0.1f, true, 1e-300}, {3.4028235e38f, false, 0.0}}, {}, {7, "", -3}};
    Table back;
    std::string error;
    ASSERT_TRUE(Json::fromJson(Json::toJson(t), back, error)) << error;
    EXPECT_EQ(back.title, t.title);
    ASSERT_EQ(back.rows.size(), 2u);
    // Exact equality is meant: the shortened decimal must parse back to the same float.
    EXPECT_EQ(back.rows[0].skill, 0.1f);
    EXPECT_EQ(back.rows[1].skill, 3.4028235e38f);
    EXPECT_EQ(back.rows[0].ratio, 1e-300);
    EXPECT_TRUE(back.numbers.empty());
    EXPECT_EQ(back.best.comboNumber, -3);
}

TEST(Json, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    // Non-default start values show that absent members are left alone, not reset to 0.
    ComboData c{5, "keep", 9};
    std::string error;
    ASSERT_TRUE(Json::fromJson(R"({"name":"SPB","extra":[1,2]})", c, error)) << error;
    EXPECT_EQ(c.counts, 5);
    EXPECT_EQ(c.name, "SPB");
    EXPECT_EQ(c.comboNumber, 9);
}

TEST(Json, BadTextIsAClearErrorAndChangesNothing) {
    // Nested errors name the path from the outside in. 4294967296 is 2^32, so it must be refused,
    // not wrapped to 0. The 100000 brackets must end in an error, not exhaust the stack.
    struct Case {
        std::string text;
        const char* errorPart;
    } cases[] = {
        {"", "parse error"},
        {R"({"title":"x","rows":[])", "parse error"},
        {"{\"title\":\"x\"} trailing", "parse error"},
        {"[1,2]", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {R"({"best":{"counts":"1"}})", "member \"best\": member \"counts\": not a 32-bit whole number"},
        {R"({"best":{"counts":1.5}})", "member \"counts\": not a 32-bit whole number"},
        {R"({"numbers":[4294967296]})", "member \"numbers\": item 0: not a 32-bit whole number"},
        {R"({"title":"new","best":{"counts":2,"name":7}})", "member \"name\": not a string"},
        {R"({"rows":[{"skill":"x"}]})", "member \"rows\": item 0: member \"skill\": not a number"},
        {R"({"rows":{}})", "member \"rows\": not an array"},
        {R"({"best":{"counts":null}})", "member \"best\": member \"counts\""},
        {R"({"rows":[{"playing":1}]})", "not true or false"},
        {std::string(100000, '['), "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Table t{"before", {}, {1}, {2, "x", 3}};
        std::string error;
        EXPECT_FALSE(Json::fromJson(c.text, t, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        // In the case with "title":"new", the bad name comes after a valid title, so this fails if
        // members are written before the whole text is accepted.
        EXPECT_EQ(t.title, "before");
        EXPECT_EQ(t.best.counts, 2);
        EXPECT_EQ(t.numbers, std::vector<int>{1});
    }
}

TEST(Json, DumpNeverThrowsOnBadUtf8) {
    // The literal is split because \xffb would be read as one hex escape. The lone byte FF becomes
    // U+FFFD, EF BF BD in UTF-8.
    JsonValue v = {{"name", std::string("a\xff" "b")}};
    EXPECT_EQ(Json::dump(v), "{\"name\":\"a\xEF\xBF\xBD" "b\"}");
    // Plain widening to double would give about 0.44999999.
    EXPECT_EQ(Json::dump(Json::fromFloat(0.45f)), "0.45");
    EXPECT_TRUE(Json::fromFloat(std::numeric_limits<float>::quiet_NaN()).is_null());
}

} // namespace
