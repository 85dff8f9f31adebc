#include "match/ScorerTimeHUD.hpp"

#include <cstdio>

#include "platform/core/Time.hpp"
#include "platform/ui/Label.hpp"

void ScorerTimeHUD::Update() {
    timeMatch += platform::Time::deltaTime() * TRANSFORM_TIME;
    const int t = static_cast<int>(timeMatch * 50.0f);
    minutes = t / 6000;
    seconds = (t % 6000) / 100;
    if (auto* label = getComponent<platform::Label>()) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        label->setText(text);
    }
}
