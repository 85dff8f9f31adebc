#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/NameTable.hpp"

using platform::NameTable;

namespace {

// Every byte of a name counts, whatever its length: names one byte apart (at each place in
// turn, including the middle of a long name that the key words do not cover) are told
// apart, and one added twice keeps its first index.
TEST(NameTable, FindsEachNameByItsWholeTextAtItsIndex) {
    std::vector<std::string> added;
    std::vector<std::string> absent;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string base;
        for (std::size_t i = 0; i < length; ++i) base += static_cast<char>('a' + (i * 7 + length) % 26);
        added.push_back(base);
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = base;
            other[at] = other[at] == 'Z' ? 'Y' : 'Z';
            (at % 2 == 0 ? added : absent).push_back(other);
        }
        absent.push_back(base + "x");
        if (length > 1) absent.push_back(base.substr(1));
    }
    absent.push_back(std::string("ab\0cd", 5));

    NameTable table;
    for (const std::string& name : added) ASSERT_TRUE(table.add(name)) << name;
    EXPECT_EQ(table.size(), static_cast<int>(added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) {
        const std::string fresh(added[i].begin(), added[i].end()); // another buffer, the same text
        EXPECT_EQ(table.find(fresh), static_cast<int>(i)) << fresh;
    }
    for (const std::string& name : absent) EXPECT_EQ(table.find(name), -1) << name;

    EXPECT_FALSE(table.add(added[5]));
    EXPECT_EQ(table.size(), static_cast<int>(added.size()));
    EXPECT_EQ(table.find(added[5]), 5);
    EXPECT_EQ(NameTable{}.find("anything"), -1);
    EXPECT_EQ(NameTable{}.find(""), -1);
}

} // namespace
