#pragma once
#include <cstring>

#include "platform/core/Math.hpp"

// Remembers the last answer of platform::eulerAngles and of platform::euler, for a caller
// that asks them every frame about values that mostly stand still (the movement focus turns
// to a wrestler's yaw, which stays while he does not turn). A transform's own angles need no
// memo: Transform::eulerAngles() keeps them with its world pose. An answer is reused only for an input of the very same bits,
// so it is always the one the function gives.
class EulerMemo {
public:
    platform::Vector3 eulerAngles(const platform::Quaternion& rotation) {
        if (!anglesKnown_ || !sameBits(rotation, anglesOf_)) {
            angles_ = platform::eulerAngles(rotation);
            anglesOf_ = rotation;
            anglesKnown_ = true;
        }
        return angles_;
    }

    platform::Quaternion euler(const platform::Vector3& degrees) {
        if (!rotationKnown_ || !sameBits(degrees, rotationOf_)) {
            rotation_ = platform::euler(degrees);
            rotationOf_ = degrees;
            rotationKnown_ = true;
        }
        return rotation_;
    }

private:
    // Bits, not values: 0 and -0 (or two NaNs) may give different answers.
    template <class T> static bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

    platform::Quaternion anglesOf_{};
    platform::Vector3 angles_{};
    bool anglesKnown_ = false;
    platform::Vector3 rotationOf_{};
    platform::Quaternion rotation_{};
    bool rotationKnown_ = false;
};
