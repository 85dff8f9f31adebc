/*
 * Locates the record files and checks a record's members as they are read. A Reader first compares
 * the record's class with the expected one, then copies out one member per call. Its ok_ flag
 * links the calls: after one failure, later reads return false and leave their output untouched.
 */
#include "state/RecordLists.hpp"

#include "platform/services/Host.hpp"

std::filesystem::path RecordLists::file(const std::string& name) {
    const std::filesystem::path folder = platform::Host::dataFolder();
    if (folder.empty()) {
        // Drops the leading slash: "/PlayerListInfo1.dat" becomes "PlayerListInfo1.dat".
        return std::filesystem::path(name).relative_path();
    }
    // Joined as text because the path operator / would treat a name starting with a slash as
    // absolute and drop the folder.
    return std::filesystem::path(folder.string() + name);
}

RecordLists::Reader::Reader(const platform::Record& record, const platform::RecordClassRef& expected,
                            std::string* reason)
    : record_(record), reason_(reason) {
    if (!record.type) {
        fail("has no class");
    } else if (record.type->name != expected->name) {
        fail("is a \"" + record.type->name + "\", not a \"" + expected->name + "\"");
    } else if (!record.matchesType()) {
        fail("does not hold the values its class names");
    }
}

bool RecordLists::Reader::fail(const std::string& why) {
    // Keeps the first reason only; reason_ may be null.
    if (ok_ && reason_) {
        *reason_ = why;
    }
    ok_ = false;
    return false;
}

bool RecordLists::Reader::string(const char* member, std::string& out) {
    if (!ok_) return false;
    const int i = record_.type->indexOf(member);
    // The type is checked here so that an empty result from getString below can be taken as a null
    // string.
    if (i < 0 || record_.type->members[static_cast<std::size_t>(i)].type != platform::RecordClass::Type::String) {
        return fail(std::string("has no string member \"") + member + "\"");
    }
    out = record_.getString(member).value_or(""); // a null string
    return true;
}

bool RecordLists::Reader::int32(const char* member, int& out) {
    if (!ok_) return false;
    const auto v = record_.getInt(member);
    if (!v) return fail(std::string("has no int32 member \"") + member + "\"");
    out = *v;
    return true;
}

bool RecordLists::Reader::single(const char* member, float& out) {
    if (!ok_) return false;
    const auto v = record_.getFloat(member);
    if (!v) return fail(std::string("has no single member \"") + member + "\"");
    out = *v;
    return true;
}

bool RecordLists::Reader::boolean(const char* member, bool& out) {
    if (!ok_) return false;
    const auto v = record_.getBool(member);
    if (!v) return fail(std::string("has no bool member \"") + member + "\"");
    out = *v;
    return true;
}
