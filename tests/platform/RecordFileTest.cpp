/*
 * Pins the binary stream that RecordFile writes and reads: a list of records laid out as a .NET
 * ArrayList in binary serialization. Bytes assembles expected streams by hand, and the output of
 * encode is compared with them as hex. Decoding is checked by round trips, by a valid stream in
 * another layout and by a table of damaged streams, each with the reason it must give. The last
 * tests go through files in a temporary folder, where a status, log messages and replacement of
 * the whole file come into play.
 */
#include "platform/core/Log.hpp"
#include "platform/services/Files.hpp"
#include "platform/services/RecordFile.hpp"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/TempFolder.hpp"

using namespace platform;
using Type = RecordClass::Type;

namespace {

// Builds expected streams byte by byte, following the format's published description.
struct Bytes {
    // The stream so far. The methods append to it and return the object, so a chain of calls reads
    // in the order of the bytes.
    std::string s;
    Bytes& b(int v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    // Writes the low byte first: 16 becomes 10 00 00 00 and -1 becomes ff ff ff ff. The value is
    // made unsigned before shifting so that negative numbers give their plain bit pattern.
    Bytes& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            b(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    // Copies the bits instead of converting the number: 40.5f is 0x42220000 and is written as 00
    // 00 22 42.
    Bytes& f32(float v) {
        std::uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    // The length in bytes comes first, seven bits at a time from the low end, with the high bit
    // set while more follow. A length of 28 is the single byte 1c; 200 would be c8 01.
    Bytes& str(std::string_view v) {
        auto n = static_cast<std::uint32_t>(v.size());
        while (n >= 0x80) {
            b(static_cast<int>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        b(static_cast<int>(n));
        s.append(v);
        return *this;
    }
    // Appends without a length, unlike str.
    Bytes& raw(std::string_view v) {
        s.append(v);
        return *this;
    }
    // Stream header and the list record with its three members.
    Bytes& header(std::int32_t root = 1) { return b(0).i32(root).i32(-1).i32(1).i32(0); }
    // The items array is only referred to here and has to follow as a record of its own with the
    // id itemsId. That reference is the last parameter but the first value written, because values
    // follow the order of the member names.
    Bytes& list(std::int32_t id, std::int32_t size, std::int32_t version, std::int32_t itemsId) {
        b(4).i32(id).str("System.Collections.ArrayList").i32(3).str("_items").str("_size").str("_version");
        // First one kind byte per member, 5 for the items and 0 for the two primitives, then an 8
        // (Int32) for each primitive, then the values; 9 marks a reference.
        return b(5).b(0).b(0).b(8).b(8).b(9).i32(itemsId).i32(size).i32(version);
    }
};

std::string hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a byte of 0x80 or more in a signed char would give a negative
    // index into digits.
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Must match byte for byte the library name that encode puts in the stream.
const std::string library = "wrestling, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The order of the members is the order of names, types and values in the stream, so moving one
// changes the expected bytes.
const RecordClassRef squadMember = makeRecordClass(
    "TeamManagement", {{"PlayerName", Type::String}, {"ShirtNumber", Type::String}, {"Defense", Type::Float},
                       {"Quickness", Type::Float}, {"Stamina", Type::Float}, {"Strength", Type::Float}});

const RecordClassRef cupTeam = makeRecordClass(
    "tournamentTeam", {{"name", Type::String}, {"PlayerName", Type::String}, {"pointss", Type::Int32},
                       {"matchNumber", Type::Int32}, {"win", Type::Int32}, {"lose", Type::Int32},
                       {"draw", Type::Int32}, {"playing", Type::Bool}, {"alreadyPlayedWithHost", Type::Bool}});

// Values vary with the index so that swapped or repeated records show up. Index 4 gives "Wrestler
// 5", "4", 44.5, 46, 60.25 and about 30.4.
std::vector<Record> squad(int count) {
    std::vector<Record> out;
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        out.push_back({squadMember,
                       {std::string("Wrestler ") + std::to_string(i + 1), std::to_string(i), 40.5f + f, 50.0f - f,
                        60.25f, 30.0f + 0.1f * f}});
    }
    return out;
}

// Row 3 is the only one with alreadyPlayedWithHost set; its points are 9 and playing is false.
std::vector<Record> cup(int count) {
    std::vector<Record> out;
    for (int i = 0; i < count; ++i) {
        out.push_back({cupTeam,
                       {std::string("Country") + std::to_string(i), std::string("OPPONENTS"), 3 * i, i, i, 1, 0,
                        i % 2 == 0, i == 3}});
    }
    return out;
}

void expectSame(const std::vector<Record>& a, const std::vector<Record>& b) {
    // A failed size check leaves this helper, so the loop cannot index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Classes are compared by content, since decoding builds class objects of its own.
        EXPECT_EQ(*a[i].type, *b[i].type) << i;
        EXPECT_EQ(a[i].values, b[i].values) << i;
    }
}

TEST(RecordFile, SquadOfTwelveIsWrittenAsTheReferenceSerializerDoes) {
    const std::vector<Record> records = squad(12);
    std::string bytes, error;
    ASSERT_TRUE(RecordFile::encode(records, bytes, error)) << error;

    // The stream header and the list record, spelled out.
    const std::string start =
        "0001000000ffffffff0100000000000000"                               // header: root 1, -1, 1.0
        "04010000001c53797374656d2e436f6c6c656374696f6e732e41727261794c697374" // list, id 1
        "03000000065f6974656d73055f73697a65085f76657273696f6e"               // 3 members
        "050000080809020000000c0000000c000000";                              // types; ref 2, 12, 12
    // Two hex digits stand for one byte, hence half the length.
    EXPECT_EQ(hex(bytes.substr(0, start.size() / 2)), start);

    Bytes e;
    e.header().list(1, 12, 12, 2);
    // The capacity starts at 4 and doubles until the records fit: 4, 8, 16 for twelve of them.
    e.b(16).i32(2).i32(16); // the items array: capacity 16
    // The array holds only references; the records themselves come after it with ids 3 to 14.
    for (int id = 3; id <= 14; ++id) {
        e.b(9).i32(id);
    }
    e.b(13).b(4);           // a null run of 4
    // Ids go on without a gap: the library takes 15 after the last record, and strings start at
    // 16.
    e.b(12).i32(15).str(library);
    std::int32_t nextString = 16;
    for (int i = 0; i < 12; ++i) {
        if (i == 0) {
            // The first record carries the class definition: its own id, the name, and the six
            // member names.
            e.b(5).i32(3).str("TeamManagement").i32(6);
            for (const char* m : {"PlayerName", "ShirtNumber", "Defense", "Quickness", "Stamina", "Strength"}) {
                e.str(m);
            }
            // Kinds come first, 1 for a string and 0 for a primitive, then the primitive type 11
            // (Single) for each of the four floats, then the id of the library.
            e.b(1).b(1).b(0).b(0).b(0).b(0).b(11).b(11).b(11).b(11).i32(15);
        } else {
            // Later records give just their own id and that of the first record, whose class
            // definition they share.
            e.b(1).i32(3 + i).i32(3);
        }
        const float f = static_cast<float>(i);
        e.b(6).i32(nextString++).str("Wrestler " + std::to_string(i + 1));
        e.b(6).i32(nextString++).str(std::to_string(i));
        // These expressions repeat those in squad so that they round to the same bits; the
        // comparison allows no tolerance.
        e.f32(40.5f + f).f32(50.0f - f).f32(60.25f).f32(30.0f + 0.1f * f);
    }
    e.b(11);
    // Compared as hex so that a mismatch prints readable text instead of raw bytes.
    EXPECT_EQ(hex(bytes), hex(e.s));

    std::vector<Record> back;
    ASSERT_TRUE(RecordFile::decode(bytes, back, error)) << error;
    expectSame(back, records);
    EXPECT_EQ(back[4].getString("PlayerName"), "Wrestler 5");
    EXPECT_EQ(back[4].getFloat("Defense"), 44.5f);
    // Compares the references themselves, not the content they point to.
    EXPECT_EQ(back[0].type, back[11].type); // one class shared by its records
}

TEST(RecordFile, EightCupRowsHaveNoNullRunAndOneByteBools) {
    const std::vector<Record> records = cup(8);
    std::string bytes, error;
    ASSERT_TRUE(RecordFile::encode(records, bytes, error)) << error;

    Bytes e;
    e.header().list(1, 8, 8, 2);
    // Eight rows fill the capacity of 8 exactly, so the library follows the last reference with no
    // null record between.
    e.b(16).i32(2).i32(8);
    for (int id = 3; id <= 10; ++id) {
        e.b(9).i32(id);
    }
    e.b(12).i32(11).str(library);
    std::int32_t nextString = 12;
    for (int i = 0; i < 8; ++i) {
        if (i == 0) {
            e.b(5).i32(3).str("tournamentTeam").i32(9);
            for (const char* m :
                 {"name", "PlayerName", "pointss", "matchNumber", "win", "lose", "draw", "playing", "alreadyPlayedWithHost"}) {
                e.str(m);
            }
            e.b(1).b(1).b(0).b(0).b(0).b(0).b(0).b(0).b(0);
            // Five Int32 members, then two of type 1 (Boolean); string members have no entry in
            // this part.
            e.b(8).b(8).b(8).b(8).b(8).b(1).b(1).i32(11);
        } else {
            e.b(1).i32(3 + i).i32(3);
        }
        e.b(6).i32(nextString++).str("Country" + std::to_string(i));
        // The same text is written again with a new id in every row; the writer does not refer
        // back to the first one.
        e.b(6).i32(nextString++).str("OPPONENTS");
        // Row 3 ends with the numbers 9, 3, 3, 1 and 0, then the single bytes 00 and 01.
        e.i32(3 * i).i32(i).i32(i).i32(1).i32(0).b(i % 2 == 0 ? 1 : 0).b(i == 3 ? 1 : 0);
    }
    e.b(11);
    EXPECT_EQ(hex(bytes), hex(e.s));

    std::vector<Record> back;
    ASSERT_TRUE(RecordFile::decode(bytes, back, error)) << error;
    expectSame(back, records);
    EXPECT_EQ(back[3].getBool("alreadyPlayedWithHost"), true);
    EXPECT_EQ(back[3].getInt("pointss"), 9);
}

TEST(RecordFile, CapacityAndNullRunsFollowTheListsGrowth) {
    // The unused slots choose the record: one is a plain 10, up to 255 is a 13 with a count of one
    // byte, and more is a 14 with a count of four bytes. 257 rows leave 512 - 257 = 255, the
    // largest short run; 513 rows leave 511 and need the long one.
    struct Case {
        int count;
        int capacity;
        std::string nulls; // what follows the last reference
    } cases[] = {
        {0, 0, ""},
        {1, 4, Bytes().b(13).b(3).s},
        {3, 4, Bytes().b(10).s},  // a single null is a plain null record
        {4, 4, ""},
        {5, 8, Bytes().b(13).b(3).s},
        {257, 512, Bytes().b(13).b(255).s},
        {511, 512, Bytes().b(10).s},
        {513, 1024, Bytes().b(14).i32(511).s},
        {1000, 1024, Bytes().b(13).b(24).s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::string bytes, error;
        ASSERT_TRUE(RecordFile::encode(cup(c.count), bytes, error)) << error;
        Bytes array;
        array.b(16).i32(2).i32(c.capacity);
        for (int id = 3; id < 3 + c.count; ++id) {
            array.b(9).i32(id);
        }
        array.raw(c.nulls);
        // The array starts right after the header and the list record, so their length is found by
        // building them.
        const std::size_t at = Bytes().header().list(1, c.count, c.count, 2).s.size();
        EXPECT_EQ(hex(bytes.substr(at, array.s.size())), hex(array.s));
        std::vector<Record> back;
        ASSERT_TRUE(RecordFile::decode(bytes, back, error)) << error;
        EXPECT_EQ(back.size(), static_cast<std::size_t>(c.count));
    }
    // An empty list names no library and ends right after its empty array.
    std::string bytes, error;
    ASSERT_TRUE(RecordFile::encode({}, bytes, error));
    EXPECT_EQ(hex(bytes), hex(Bytes().header().list(1, 0, 0, 2).b(16).i32(2).i32(0).b(11).s));
}

TEST(RecordFile, ReaderAcceptsOtherValidLayouts) {
    // Written differently from ours but valid: the library first, the list as a class of a
    // library with its members in another order, the records inline in the array, a shared
    // string by reference, a later record's string ahead of it, a null string, negative ids
    // of objects nobody refers to, a library between the slots, and a bool read as not 0.
    Bytes e;
    // The root id is 7, so the reader has to find the list through the header and not assume id 1.
    e.header(7);
    e.b(12).i32(50).str("mscorlib");
    e.b(12).i32(51).str(library);
    // With _size and _version ahead of _items, the values below come as 3, 99 and then the
    // reference to array 8. The version differs from the size and must not matter.
    e.b(5).i32(7).str("System.Collections.ArrayList").i32(3).str("_size").str("_version").str("_items");
    e.b(0).b(0).b(5).b(8).b(8).i32(50);
    e.i32(3).i32(99).b(9).i32(8);
    // Six slots for a list of size 3: three records stand inline, and the null run of 3 fills the
    // rest.
    e.b(16).i32(8).i32(6);
    e.b(5).i32(-20).str("tournamentTeam").i32(3).str("name").str("playing").str("PlayerName");
    e.b(1).b(0).b(1).b(1).i32(51);
    // The byte 2 is the value of playing and has to read as true.
    e.b(6).i32(30).str("India").b(2).b(6).i32(31).str("Champ");
    // A library record between two items takes no slot of the array.
    e.b(12).i32(52).str("another, Version=1.0.0.0");
    // Takes its class from record -20, its name from string 30 and leaves PlayerName null.
    e.b(1).i32(-21).i32(-20).b(9).i32(30).b(0).b(10);
    // String 40 is written only after the array, so references can be resolved only once the later
    // records are read.
    e.b(1).i32(-22).i32(-20).b(9).i32(40).b(1).b(9).i32(31);
    e.b(13).b(3);
    e.b(6).i32(40).str("Brazil");
    e.b(11).raw("trailing bytes after the end are not part of the stream");

    std::vector<Record> records;
    std::string error;
    ASSERT_TRUE(RecordFile::decode(e.s, records, error)) << error;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type->name, "tournamentTeam");
    EXPECT_EQ(records[0].type->members[1].name, "playing");
    EXPECT_EQ(records[0].getString("name"), "India");
    EXPECT_EQ(records[0].getBool("playing"), true);
    EXPECT_EQ(records[0].getString("PlayerName"), "Champ");
    EXPECT_EQ(records[1].getString("name"), "India"); // shared string
    EXPECT_EQ(records[1].getBool("playing"), false);
    EXPECT_FALSE(records[1].getString("PlayerName").has_value()); // a null string
    EXPECT_TRUE(std::holds_alternative<std::monostate>(records[1].values[2]));
    EXPECT_EQ(records[2].getString("name"), "Brazil"); // written after the record
    // Asking for a member as another type gives no value instead of a conversion.
    EXPECT_EQ(records[2].getInt("name"), std::nullopt);

    // A null string survives our own round trip.
    std::string bytes;
    ASSERT_TRUE(RecordFile::encode(records, bytes, error)) << error;
    std::vector<Record> again;
    ASSERT_TRUE(RecordFile::decode(bytes, again, error)) << error;
    expectSame(again, records);
}

// The reason is a part of the expected message, so the rest of the wording may change without
// breaking a case.
struct BadStream {
    const char* name;
    std::string bytes;
    const char* reason;
};

// A valid list of one record: the base the damaged streams below are cut from.
Bytes oneRecordPrefix() {
    Bytes e;
    // The array's only slot refers to id 3, which is left open: the caller has to append that
    // record and the end mark.
    e.header().list(1, 1, 1, 2).b(16).i32(2).i32(1).b(9).i32(3);
    return e.b(12).i32(4).str(library);
}

std::vector<BadStream> badStreams() {
    std::vector<BadStream> out;
    // Takes the prefix by value, so completing it leaves the caller's bytes alone. The result is a
    // valid stream with one class T whose member n is "x".
    const auto element = [](Bytes e) {
        return e.b(5).i32(3).str("T").i32(1).str("n").b(1).i32(4).b(6).i32(5).str("x").b(11).s;
    };
    out.push_back({"empty", "", "ends too early"});
    out.push_back({"no header", Bytes().b(11).s, "no stream header"});
    out.push_back({"bad version", Bytes().b(0).i32(1).i32(-1).i32(2).i32(0).b(11).s, "unsupported format version"});
    out.push_back({"no message end", oneRecordPrefix().s, "ends too early"});
    out.push_back({"unknown record", Bytes().header().b(99).s, "unknown record type 99"});
    // Types that the format defines but this reader does not take are told apart from unknown ones
    // such as 99 above.
    out.push_back({"class without types", Bytes().header().b(3).s, "unsupported record type 3"});
    out.push_back({"general array", Bytes().header().b(7).s, "unsupported record type 7"});
    out.push_back({"primitive array", Bytes().header().b(15).s, "unsupported record type 15"});
    out.push_back({"method call", Bytes().header().b(21).s, "unsupported record type 21"});
    out.push_back({"stray reference", Bytes().header().b(9).i32(1).b(11).s, "cannot stand on its own"});
    // Four groups of seven set bits and a final 7 make the length 2147483647, far more than the
    // stream still holds.
    out.push_back({"huge string", Bytes().header().b(6).i32(1).b(0xFF).b(0xFF).b(0xFF).b(0xFF).b(0x07).s,
                   "bytes is cut off"});
    // A 32-bit length needs at most five bytes, and here the fifth still announces another.
    out.push_back({"string length of six bytes", Bytes().header().b(6).i32(1).raw("\xff\xff\xff\xff\xff\x01").s,
                   "out of range"});
    // Counts like these must be refused for their value, before anything is sized by them.
    out.push_back({"huge member count", Bytes().header().b(4).i32(1).str("C").i32(0x7FFFFFFF).s, "claims 2147483647 members"});
    out.push_back({"negative member count", Bytes().header().b(4).i32(1).str("C").i32(-1).s, "claims -1 members"});
    out.push_back({"huge array", Bytes().header().b(16).i32(2).i32(0x7FFFFFFF).s, "claims 2147483647 items"});
    out.push_back({"negative array", Bytes().header().b(16).i32(2).i32(-5).s, "claims -5 items"});
    // A run of 4 cannot fit in 3 slots, and a run of 0 would make no progress.
    out.push_back({"null run past the array", Bytes().header().b(16).i32(2).i32(3).b(13).b(4).s, "does not fit"});
    out.push_back({"zero null run", Bytes().header().b(16).i32(2).i32(3).b(14).i32(0).s, "does not fit"});
    // A member holds one value, so a run of two nulls has no place there.
    out.push_back({"null run in a member", Bytes().header().b(4).i32(1).str("C").i32(1).str("m").b(1).b(13).b(2).s,
                   "outside an array"});
    out.push_back({"unknown binary type", Bytes().header().b(4).i32(1).str("C").i32(1).str("m").b(9).s,
                   "unknown binary type 9"});
    out.push_back({"double member", Bytes().header().b(4).i32(1).str("C").i32(1).str("m").b(0).b(6).s,
                   "unsupported primitive type 6"});
    out.push_back({"unknown metadata", Bytes().header().b(1).i32(3).i32(77).s, "unknown metadata 77"});
    out.push_back({"unknown library", Bytes().header().b(5).i32(3).str("T").i32(0).i32(9).s, "unknown library 9"});
    out.push_back({"library twice", Bytes().header().b(12).i32(4).str("a").b(12).i32(4).str("b").s, "used twice"});
    out.push_back({"duplicate id", Bytes().header().b(6).i32(5).str("a").b(6).i32(5).str("b").b(11).s, "used twice"});
    // The inner string takes id 5 while the object that contains it is still being read, so an id
    // has to be claimed before the members are.
    out.push_back({"nested duplicate id", Bytes().header().b(4).i32(5).str("C").i32(1).str("m").b(1).b(6).i32(5).str("x").s,
                   "used twice"});
    // The byte c3 announces a second byte of a character, and 28 is not one.
    out.push_back({"bad utf-8", Bytes().header().b(6).i32(5).str("\xc3\x28").b(11).s, "not valid UTF-8"});
    // A two-byte spelling of the slash, which must be written in one byte; the next case encodes
    // U+D800, half of a surrogate pair.
    out.push_back({"overlong utf-8", Bytes().header().b(6).i32(5).str("\xc0\xaf").b(11).s, "not valid UTF-8"});
    out.push_back({"surrogate", Bytes().header().b(6).i32(5).str("\xed\xa0\x80").b(11).s, "not valid UTF-8"});
    {
        Bytes deep;
        deep.header();
        // Each array is the first item of the one before it. The depth needs a limit, or a short
        // stream could exhaust the stack of a recursive reader.
        for (int i = 0; i < 100; ++i) {
            deep.b(16).i32(100 + i).i32(1);
        }
        out.push_back({"deep nesting", deep.s, "nested too deeply"});
    }
    // The header names object 9, which the stream never defines.
    out.push_back({"root missing", Bytes().header(9).b(11).s, "root object is not a list"});
    out.push_back({"root is a string", Bytes().header(1).b(6).i32(1).str("x").b(11).s, "root object is not a list"});
    // The list refers to itself where its items array belongs.
    out.push_back({"list is its own items (cycle)", Bytes().header().list(1, 0, 0, 1).b(11).s, "is not an array"});
    out.push_back({"items refer to nothing", Bytes().header().list(1, 0, 0, 2).b(11).s, "is not an array"});
    out.push_back({"size past the array", Bytes().header().list(1, 2, 2, 2).b(16).i32(2).i32(1).b(10).b(11).s,
                   "larger than its array"});
    out.push_back({"negative size", Bytes().header().list(1, -1, 0, 2).b(16).i32(2).i32(0).b(11).s, "negative"});
    out.push_back({"empty item", Bytes().header().list(1, 1, 1, 2).b(16).i32(2).i32(1).b(10).b(11).s, "item 0 is empty"});
    out.push_back({"item is the array (cycle)", Bytes().header().list(1, 1, 1, 2).b(16).i32(2).i32(1).b(9).i32(2).b(11).s,
                   "not a class record"});
    // The list does pass as a class record, so it is refused for a member of a type that records
    // cannot hold.
    out.push_back({"item is the list (cycle)", Bytes().header().list(1, 1, 1, 2).b(16).i32(2).i32(1).b(9).i32(1).b(11).s,
                   "is not a string, whole number, float or bool"});
    out.push_back({"item missing", Bytes().header().list(1, 1, 1, 2).b(16).i32(2).i32(1).b(9).i32(3).b(11).s,
                   "missing object 3"});
    // Reference 1 leads to the list and, in the next case, 3 leads to the record itself; both
    // exist but are not strings.
    out.push_back({"string member refers to a class",
                   oneRecordPrefix().b(5).i32(3).str("T").i32(1).str("n").b(1).i32(4).b(9).i32(1).b(11).s,
                   "does not refer to a string"});
    out.push_back({"string member refers to itself",
                   oneRecordPrefix().b(5).i32(3).str("T").i32(1).str("n").b(1).i32(4).b(9).i32(3).b(11).s,
                   "does not refer to a string"});
    // The valid one-record stream, cut at every length: always a clean error.
    const std::string whole = element(oneRecordPrefix());
    // Stops one short of the full length, since the whole stream is valid. Even a cut of just the
    // final end mark must be refused.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        out.push_back({"truncated", whole.substr(0, n), "ends too early"});
    }
    return out;
}

TEST(RecordFile, DamagedStreamsAreRefusedWithTheirReason) {
    // The base stream itself is fine.
    std::vector<Record> records;
    std::string error;
    Bytes whole = oneRecordPrefix();
    whole.b(5).i32(3).str("T").i32(1).str("n").b(1).i32(4).b(6).i32(5).str("x").b(11);
    ASSERT_TRUE(RecordFile::decode(whole.s, records, error)) << error;

    for (const BadStream& c : badStreams()) {
        SCOPED_TRACE(std::string(c.name) + " (" + std::to_string(c.bytes.size()) + " bytes)");
        // Starts with one record, so a decoder that clears or extends the output before it fails
        // would be noticed.
        std::vector<Record> kept = squad(1);
        std::string reason;
        EXPECT_FALSE(RecordFile::decode(c.bytes, kept, reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(kept.size(), 1u); // the caller's list is untouched
    }
}

TEST(RecordFile, WriterRefusesRecordsThatDoNotFitTheirClass) {
    std::string bytes, error;
    std::vector<Record> wrongType = squad(2);
    // Index 2 is Defense, a float; a whole number there must be refused, not converted.
    wrongType[1].values[2] = std::int32_t{5};
    EXPECT_FALSE(RecordFile::encode(wrongType, bytes, error));
    // Records are counted from 0, so the second one is reported as record 1.
    EXPECT_NE(error.find("record 1 does not fit its class TeamManagement"), std::string::npos);

    std::vector<Record> shortRecord = squad(1);
    shortRecord[0].values.pop_back();
    EXPECT_FALSE(RecordFile::encode(shortRecord, bytes, error));

    std::vector<Record> twoShapes = squad(1);
    // The name is the same but the members differ, so a comparison of names alone would let this
    // pass.
    twoShapes.push_back({makeRecordClass("TeamManagement", {{"PlayerName", Type::String}}), {std::string("x")}});
    EXPECT_FALSE(RecordFile::encode(twoShapes, bytes, error));
    EXPECT_NE(error.find("two different classes"), std::string::npos);

    std::vector<Record> badText = squad(1);
    // The byte ff cannot occur in UTF-8.
    badText[0].values[0] = std::string("\xff");
    EXPECT_FALSE(RecordFile::encode(badText, bytes, error));
    EXPECT_NE(error.find("not UTF-8"), std::string::npos);

    // A record without a class must be refused before its type is followed.
    EXPECT_FALSE(RecordFile::encode({Record{nullptr, {}}}, bytes, error));
}

class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override { Log::setEcho(false); }
    void TearDown() override { Log::setEcho(true); }
    TempFolder folder;
};

TEST_F(RecordFiles, WriteAndReadBackThroughTheDataFolder) {
    const auto file = folder / "wcTeamInfo.dat";
    std::vector<Record> teams = cup(8);
    // Built with playing true, win 3, lose 1, draw 0: the values come back.
    teams[2].values = {std::string("India"), std::string("Rey"), 6, 3, 3, 1, 0, true, false};
    ASSERT_TRUE(RecordFile::write(file, teams));
    // After a successful write no temporary file may remain in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_FALSE(Files::isTemporary(entry.path())) << "left behind: " << entry.path();
    }
    std::vector<Record> back;
    ASSERT_EQ(RecordFile::read(file, back), RecordFile::Status::Ok);
    expectSame(back, teams);
    EXPECT_EQ(back[2].getInt("win"), 3);
    EXPECT_EQ(back[2].getBool("playing"), true);

    // A save replaces the whole file; an empty list is a file holding an empty list.
    ASSERT_TRUE(RecordFile::write(file, {}));
    ASSERT_EQ(RecordFile::read(file, back), RecordFile::Status::Ok);
    EXPECT_TRUE(back.empty());
}

TEST_F(RecordFiles, MissingDamagedAndUnwritableFiles) {
    std::vector<Record> kept = squad(3);
    // Collects messages for the whole test, so the check for silence has to come before the steps
    // that log.
    LogCapture log;
    EXPECT_EQ(RecordFile::read(folder / "PlayerListInfo1.dat", kept), RecordFile::Status::Missing);
    // A missing file is an ordinary state, so it has a status of its own and no message.
    EXPECT_TRUE(log.lines().empty());

    const auto file = folder / "PlayerListInfo1.dat";
    ASSERT_TRUE(RecordFile::write(file, squad(12)));
    // Holds the intact file. Half of it is written back as the damaged version, and the full copy
    // serves the comparison further down.
    std::string bytes = TempFolder::read(file);
    TempFolder::write(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(RecordFile::read(file, kept), RecordFile::Status::Unreadable);
    // An unreadable file leaves the caller's three records in place.
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_TRUE(log.containsPart("is unreadable and counts as absent: the file ends too early"));

    // A list that cannot be encoded leaves the old file as it was.
    ASSERT_TRUE(RecordFile::write(file, squad(12)));
    std::vector<Record> bad = squad(1);
    bad[0].values.clear();
    EXPECT_FALSE(RecordFile::write(file, bad));
    // The same squad always encodes to the same bytes, so the copy taken before the damage still
    // describes the file.
    EXPECT_EQ(TempFolder::read(file), bytes);

    // No data folder: nothing is written next to the program.
    EXPECT_FALSE(RecordFile::write("PlayerListInfo1.dat", squad(1)));
    // A bare file name has no folder in front of it, so writing it would have landed in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists("PlayerListInfo1.dat"));
    EXPECT_TRUE(log.containsPart("there is no data folder"));
    EXPECT_EQ(RecordFile::read("PlayerListInfo1.dat", kept), RecordFile::Status::Missing);
}

} // namespace
