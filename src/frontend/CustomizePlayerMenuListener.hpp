#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/ui/Material.hpp"

// The gloves and body texture picker ("Menus/CustomizePlayerMenu", opened from the looks
// shop): arrows step through five gloves and five body textures on the wrestler's shared
// materials; back stores both numbers ("gloves_", "Body_"). It also carries two arrows over
// the 30 countries (shown nowhere), a button to the main menu and a next button that goes
// on by game mode.
class CustomizePlayerMenuListener : public platform::Behaviour {
public:
    int indexOfTeam1 = 0;
    int selectedGlovesNumber = 1;
    int selectedBodyNumber = 1;
    std::vector<std::string> arrayOfTeamLogo;
    int totalNumberOfGlovesTexture = 5;
    int totalNumberOfBodyTexture = 5;
    std::shared_ptr<platform::Material> glovesMaterial;
    std::shared_ptr<platform::Material> bodyMaterial;

    // Before the first frame: the stored numbers, the countries, the music.
    void Start() override;

    void nextGlovesArrowClicked();
    void backGlovesArrowClicked();
    void nextBodyArrowClicked();
    void backBodyArrowClicked();
    void upArrowClicked();
    void downArrowClicked();
    void backButtonClicked();
    void customizePlayerButtonClicked();
    void nextButtonClicked();

    const platform::MethodTable& methods() const override;

private:
    // Opens the screen at the path in place of this one; false (and the screen stays) when
    // it cannot be made.
    bool handOver(const std::string& path);
};
