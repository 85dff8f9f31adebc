#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"

// Gives a decoration a random turn, a random size and one colour drawn from colorList before
// its first frame. With uniformScale the three axes share the x range, each axis still
// drawing its own factor.
class QovRandomizeTransform : public platform::Behaviour {
public:
    struct Range {
        float min;
        float max;
    };
    Range rotationRangeX{0.0f, 360.0f};
    Range rotationRangeY{0.0f, 360.0f};
    Range rotationRangeZ{0.0f, 360.0f};
    Range scaleRangeX{1.0f, 1.3f};
    Range scaleRangeY{1.0f, 1.3f};
    Range scaleRangeZ{1.0f, 1.3f};
    bool uniformScale = true;
    std::vector<platform::Color> colorList;

    void Start() override;
};
