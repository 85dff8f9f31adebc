#pragma once
// A behaviour that samples something in every Update, so tests see input the way game code
// does in the frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"

namespace testing_support {

template <class T>
class InputProbe : public platform::Behaviour {
public:
    std::function<T()> read;
    std::vector<T> samples;
    void Update() override { samples.push_back(read()); }
};

// Creates a probe that samples read() in every frame from the next one on.
template <class T>
InputProbe<T>* probe(std::function<T()> read) {
    auto* p = platform::GameObject::create("Probe")->addComponent<InputProbe<T>>();
    p->read = std::move(read);
    return p;
}

} // namespace testing_support
