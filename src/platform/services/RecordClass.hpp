#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The shape of a record kept in a record file: its class name and its members, in
// declaration order, each with one of the four types the files hold.
struct RecordClass {
    enum class Type { String, Int32, Float, Bool };
    struct Member {
        std::string name;
        Type type;
        bool operator==(const Member&) const = default;
    };

    std::string name;
    std::vector<Member> members;

    // Position of the member, or -1.
    int indexOf(const std::string& member) const;
    bool operator==(const RecordClass&) const = default;
};

using RecordClassRef = std::shared_ptr<const RecordClass>;

inline RecordClassRef makeRecordClass(std::string name, std::vector<RecordClass::Member> members) {
    return std::make_shared<const RecordClass>(RecordClass{std::move(name), std::move(members)});
}

} // namespace platform
