#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.hpp"

namespace platform {

// A list of legacy clips with their lengths and wrap modes, read from a data file
// (assets/clips/NAME.json, loaded by name through Resources):
//
//     {"clips": [{"name": "block_1", "length": 0.5, "wrapMode": "once"},
//                {"name": "block_3", "length": 0.4}]}
class AnimationClipSet {
public:
    struct Entry {
        std::string name;
        float length = 1.0f;
        WrapMode wrapMode = WrapMode::Once;
    };

    // Logs the fault (naming source and the place) and returns nullptr when malformed.
    static std::shared_ptr<const AnimationClipSet> fromJson(std::string_view text, const std::string& source);
    static std::shared_ptr<const AnimationClipSet> load(const std::string& name);
    static void registerLoader();

    const std::vector<Entry>& clips() const { return clips_; }

private:
    std::vector<Entry> clips_;
};

} // namespace platform
