#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace platform {
class GameObject;
class Label;
class Sprite;
class Toggle;
} // namespace platform

// The profile screen ("Menus/PlayerProfileMenu", also PrefabsContainer.PlayerProfileMenu):
// the player's name, an age bracket (three toggles) and the home team (two arrows over the
// 30 countries). OK stores all three together; a new team or name also resets the world cup
// and the sudden-death ladder. Opened by the router when no name is stored, by the header's
// profile button and by the wrestler-choice screen; without a stored name it cannot be left
// but by OK.
class UserProfileData : public platform::Behaviour {
public:
    int indexOfTeam1 = 1;
    platform::Ref<platform::Label> nameLabel;
    platform::Ref<platform::Label> ageLabel; // not used
    platform::Ref<platform::Label> status;
    platform::Ref<platform::Toggle> option1;
    platform::Ref<platform::Toggle> option2;
    platform::Ref<platform::Toggle> option3;
    std::string name;
    int age = 0;
    platform::Ref<platform::GameObject> closeBtn;
    platform::Ref<platform::Sprite> team1Logo;
    // Optional: the shown team's name, in words under its flag (where no art draws the flag).
    platform::Ref<platform::Label> team1Name;
    std::vector<std::string> arrayOfTeamLogo;

    // Notes the screens the profile stands over (the header opens it over the current one).
    void Awake() override;
    // Before the first frame: the stored team, name and age bracket.
    void Start() override;

    void upArrowClicked();
    void downArrowClicked();
    void okBtnClicked();
    void backButtonClicked();
    void countryClicked();
    void infoUpdateClicked();

    const platform::MethodTable& methods() const override;

private:
    void showTeam(bool bounce);
    void setStatus(const std::string& text, bool localized);
    // Creates the next screen in place of the profile and of the screens below it.
    void handOver(const std::string& path);
    std::vector<platform::Ref<platform::GameObject>> screensBelow_;
};
