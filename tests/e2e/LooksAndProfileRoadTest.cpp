// The profile, looks and settings road as a player walks it from a fresh data folder through
// the real menu scene: the header's profile button, a name, an age and a home team, on to
// the wrestler choice, the looks shop (shorts bought and chosen, a shirt only tried on), back
// to the main menu and the settings' language. After a restart the store holds the profile and
// the looks (the language waits for the store's next save).
#include <string>

#include <gtest/gtest.h>

#include "frontend/LooksMaterials.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Localization.hpp"
#include "state/BootFixture.hpp"
#include "state/GameConstants.hpp"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class LooksAndProfileRoad : public state_testing::BootFixture {
protected:
    static std::string shortsTexture() {
        const auto& t = LooksMaterials::get("OwnPlayerShortsMaterial")->mainTexture();
        return t ? t->name : "(none)";
    }
};

TEST_F(LooksAndProfileRoad, AProfileLooksAndALanguageSurviveARestart) {
    boot();
    finishLoad();
    engine->step();
    ASSERT_NE(GameObject::find("MainMenu"), nullptr);
    PlayerPrefs::setInt("COINS_KEY", 300);
    PlayerPrefs::save();

    tapShown("Header/ProfileButton");
    GameObject::find("PlayerProfileMenu/NameField/NameLabel")->getComponent<platform::Label>()->setText("Rey");
    tapShown("PlayerProfileMenu/Ages/Option2");
    tapShown("PlayerProfileMenu/Team/DownArrow"); // team 2
    tapShown("PlayerProfileMenu/OkButton");
    run(0.2f);
    ASSERT_NE(GameObject::find("PlayerCustomizationMenu"), nullptr) << "no tutorial yet: on to the wrestler choice";
    EXPECT_EQ(GameObject::find("MainMenu"), nullptr);

    tapShown("PlayerCustomizationMenu/LooksButton");
    ASSERT_NE(GameObject::find("PostCustomizationMenu"), nullptr);
    tapShown("PostCustomizationMenu/Categories/Shirt");
    tapShown("PostCustomizationMenu/Items/ShirtPack/4"); // tried on, not bought
    tapShown("PostCustomizationMenu/Categories/Shorts");
    tapShown("PostCustomizationMenu/Items/ShortsPack/2");
    tapShown("PostCustomizationMenu/BuyButton");
    EXPECT_EQ(GameObject::find("Header/Coins/CoinsLabel")->getComponent<platform::Label>()->text(), "220");
    tapShown("PostCustomizationMenu/BackButton");
    ASSERT_NE(GameObject::find("PlayerCustomizationMenu"), nullptr);
    EXPECT_EQ(shortsTexture(), "Textures/Shorts/Shorts_2");

    tapShown("PlayerCustomizationMenu/BackButton");
    ASSERT_NE(GameObject::find("MainMenu"), nullptr);
    tapShown("MainMenu/MainPanel/SettingsButton");
    engine->step();
    tapShown("SettingsMenu/Body/Language/LangUp");
    tapShown("SettingsMenu/Body/Language/LangUp");
    EXPECT_EQ(platform::Localization::language(), "CHINESE");
    tapShown("SettingsMenu/Body/CloseButton");
    EXPECT_EQ(PlayerPrefs::getInt("MyLanguage", -1), 2) << "stored when the pop-up closes";

    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getString("playerName", "?"), "Rey");
    EXPECT_EQ(PlayerPrefs::getInt("playerAge", 0), 2);
    EXPECT_EQ(PlayerPrefs::getInt("mySelectedTeam", 0), 2);
    EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 0), 220);
    EXPECT_EQ(PlayerPrefs::getInt("Short_2", 0), 1);
    EXPECT_EQ(PlayerPrefs::getString("Shorts", "?"), "2");
    EXPECT_EQ(PlayerPrefs::getString("Shirt", "?"), "1") << "a shirt only tried on is no choice";
}

} // namespace
