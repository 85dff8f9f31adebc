/*
 * Draws the buttons inside a scroll view and calls onSelect only after the view is closed, so a
 * handler runs outside the begin and end pair.
 */
#include "devtools/ButtonPanel.hpp"

#include "platform/gui/GUI.hpp"

using namespace platform;

void ButtonPanel::OnGUI() {
    selection = -1;
    // With size 100 by 30, offset 5 and show 3, the panel is 125 wide and 50 + 35 * 3 = 155 high.
    const Rect panel{begin.x, begin.y, size.x + offset + 20.0f, 50.0f + (offset + size.y) * static_cast<float>(show)};
    const Rect content{0.0f, 0.0f, size.x + offset, 60.0f + (offset + size.y) * static_cast<float>(buttons.size())};
    view = GUI::beginScrollView(panel, view, content, false, true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Rect button{0.0f, (size.y + offset) * static_cast<float>(i), size.x, size.y};
        if (GUI::button(button, buttons[i])) selection = static_cast<int>(i);
    }
    GUI::endScrollView();
    if (selection >= 0) onSelect(selection);
}
