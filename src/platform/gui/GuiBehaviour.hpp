#pragma once
#include "platform/core/Component.hpp"

namespace platform {

// A behaviour that draws with the immediate-mode GUI: OnGUI is called once a frame, after
// LateUpdate and the end-of-frame routines, while the behaviour is enabled on an active
// object, from the frame in which it wakes (so a behaviour created during a frame's Update
// has its first OnGUI at the end of that frame, before its Start). Inside it the GUI
// functions lay out controls and report clicks.
class GuiBehaviour : public Behaviour {
public:
    virtual void OnGUI() {}

protected:
    void onAttach() override;
    void onDetach() override;
};

} // namespace platform
