#pragma once
// Freezes the data folder at one instant of a save, as a kill of the game would: the files
// change on the disk only at their renames, so the first `allowed` renames go through and
// every later one throws Killed instead (whoever catches it, nothing more reaches the disk).
// With no limit it only counts the renames of what runs while it is alive.
#include <climits>
#include <filesystem>

#include "platform/services/Files.hpp"

class RenameKill {
public:
    struct Killed {};

    explicit RenameKill(int allowed = INT_MAX) : allowed_(allowed) {
        platform::Files::setRenameHook([this](const std::filesystem::path&, const std::filesystem::path&) {
            if (renames_ >= allowed_) {
                killed_ = true;
                throw Killed{};
            }
            ++renames_;
        });
    }
    ~RenameKill() { platform::Files::setRenameHook({}); }
    RenameKill(const RenameKill&) = delete;
    RenameKill& operator=(const RenameKill&) = delete;

    int renames() const { return renames_; }
    bool killed() const { return killed_; }

private:
    int allowed_;
    int renames_ = 0;
    bool killed_ = false;
};
