#pragma once
// A behaviour that notes every physics callback it gets ("Enter Floor", "TriggerStay Box",
// "Hit Wall"), so tests can count them and check who was named.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/ControllerColliderHit.hpp"

namespace testing_support {

class PhysicsRecorder : public platform::Behaviour {
public:
    std::vector<std::string> notes;
    std::vector<platform::Collision> collisions;       // the Enter ones, copied
    std::vector<platform::ControllerColliderHit> hits; // every controller hit
    std::function<void(const std::string&, platform::Collider*)> onNote; // runs after each note

    void OnTriggerEnter(platform::Collider& other) override { note("TriggerEnter", &other); }
    void OnTriggerStay(platform::Collider& other) override { note("TriggerStay", &other); }
    void OnTriggerExit(platform::Collider& other) override { note("TriggerExit", &other); }
    void OnCollisionEnter(const platform::Collision& c) override {
        collisions.push_back(c);
        note("Enter", c.collider);
    }
    void OnCollisionStay(const platform::Collision& c) override { note("Stay", c.collider); }
    void OnCollisionExit(const platform::Collision& c) override { note("Exit", c.collider); }
    void OnControllerColliderHit(const platform::ControllerColliderHit& h) override {
        hits.push_back(h);
        note("Hit", h.collider);
    }

    int count(const std::string& what) const {
        return static_cast<int>(std::count_if(notes.begin(), notes.end(), [&](const std::string& n) {
            return n == what || n.rfind(what + " ", 0) == 0;
        }));
    }
    void clear() {
        notes.clear();
        collisions.clear();
        hits.clear();
    }

private:
    void note(const std::string& what, platform::Collider* other) {
        notes.push_back(what + " " + (other ? other->gameObject()->name() : std::string("?")));
        if (onNote) onNote(what, other);
    }
};

} // namespace testing_support
