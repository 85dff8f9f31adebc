#pragma once
#include "platform/core/Engine.hpp"

// Marks the root of the tutorial's cut-scene. When the cut-scene's last shot has played it
// switches on the object that ends it (the one carrying CutSceneEndManager).
class CutSceneManager : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> endObject;

    void cutSceneFinished() {
        if (endObject) endObject->setActive(true);
    }

    const platform::MethodTable& methods() const override {
        static const auto table = platform::MethodTable::of<CutSceneManager>({{"cutSceneFinished", &CutSceneManager::cutSceneFinished}});
        return table;
    }
};
