#pragma once
#include <string>

#include "devtools/ClipExchangePanel.hpp"

// Clip preview panel: each button plays one scripted exchange between two models (an
// attack on the first, the reaction on the second), some with a camera clip.
class ScrollViewButtons : public ClipExchangePanel {
public:
    platform::Ref<platform::GameObject> VuKhi; // set in the scene; not used

protected:
    void onSelect(int index) override;

private:
    // The second model's dodge sequence after a hit.
    platform::Routine PlayActionMMA2(float inputTime, std::string animationName);

    void exchange(const char* camera, const char* first, float firstDelay, const char* second, float secondDelay);
    void bothCrossFade(const char* first, const char* second);
};
