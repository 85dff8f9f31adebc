#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
}

// A menu wrestler model that holds one child model per wrestler (child i is wrestler
// i + 1) and shows the one of the chosen wrestler: the stored "SelectedPlayer" (the
// secondary model reads "SecondaryPlayer"). On the main menu a locked choice shows
// wrestler 1 instead, without changing what is stored.
class SetupMyPlayerScript : public platform::Behaviour {
public:
    // The looks item numbers the looks shop writes.
    static int beardNo, moustacheNo, hairNo, gloveNo, skinNo, tattooNo, shortNo, shoesNo, shirtNo;

    std::vector<platform::Ref<platform::GameObject>> Players;
    int selectedPlayer = 0;
    // Template values: which choice the model shows, and the wrestler when none is stored.
    std::string choiceKey = "SelectedPlayer";
    int choiceDefault = 1;

    void Start() override;
    void Update() override;

    void SelectPlayer();

    const platform::MethodTable& methods() const override;
    static void resetStatics();
};
