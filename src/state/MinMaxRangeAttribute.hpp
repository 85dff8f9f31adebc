#pragma once

// A float range (lower and upper limit) given to a tunable in the scene editor; the game
// itself never reads it.
struct MinMaxRangeAttribute {
    float minLimit;
    float maxLimit;

    MinMaxRangeAttribute(float minLimit_, float maxLimit_) : minLimit(minLimit_), maxLimit(maxLimit_) {}
};
