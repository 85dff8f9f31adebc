#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.hpp"
#include "platform/animation/AnimatorControllerLayer.hpp"
#include "platform/animation/AnimatorControllerParameter.hpp"
#include "platform/animation/NameTable.hpp"

namespace platform {

// An animator controller: parameters, clips and layers of states, read from a data file
// (assets/animators/NAME.json, loaded by name through Resources). It is shared, read-only,
// by every animator that plays it; each animator keeps its own parameter values, state
// times and state behaviour instances.
//
//     {
//       "clips": [
//         {"name": "idle", "length": 2.0},
//         {"name": "jab", "length": 0.8, "events": [{"function": "punchEffects", "int": 3, "normalizedTime": 0.4}]},
//         {"name": "walk", "length": 1.0, "rootMotion": [0, 0, 1.5]}
//       ],
//       "parameters": [
//         {"name": "attack", "type": "bool"},
//         {"name": "AttackBlend", "type": "float", "default": 0},
//         {"name": "JumpBack", "type": "trigger"}
//       ],
//       "layers": [{
//         "name": "Base Layer",
//         "defaultState": "idle",
//         "states": [
//           {"name": "idle", "clip": "idle", "loop": true,
//            "transitions": [{"to": "attack", "conditions": [{"parameter": "attack", "mode": "If"}], "duration": 0.1}]},
//           {"name": "attack", "behaviours": ["AttackSMB"],
//            "blend": {"parameter": "AttackBlend", "motions": [{"clip": "jab", "threshold": 1}]},
//            "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 0.95, "duration": 0.1}]}
//         ],
//         "anyStateTransitions": [{"to": "idle", "conditions": [{"parameter": "JumpBack", "mode": "If"}]}]
//       }]
//     }
//
// A malformed file, a reference to an unknown clip, parameter or state, or an unknown state
// behaviour fails the whole load with one error line naming the file and the place.
class AnimatorController {
public:
    // Reads a controller from JSON text; source names it in messages (the file path).
    // Logs the error and returns nullptr when the text is not a valid controller.
    static std::shared_ptr<const AnimatorController> fromJson(std::string_view text, const std::string& source);
    // The controller "assets/animators/NAME.json", through Resources (loaded once, then shared).
    static std::shared_ptr<const AnimatorController> load(const std::string& name);
    // Makes Resources::load<AnimatorController>(name) read the assets folder (done on first use).
    static void registerLoader();

    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }

    int parameterIndex(std::string_view name) const { return parameterIndex_.find(name); } // -1 when absent
    int layerIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;

private:
    friend class AnimatorControllerReader;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorControllerLayer> layers_;
    NameTable parameterIndex_;
    std::vector<NameTable> stateIndex_; // per layer
};

} // namespace platform
