// The looks shop, its colour picker, the gloves and body texture picker and the close-up
// camera, worked on the menu scene as a player would.
#include <string>

#include "MenuFixture.hpp"
#include "frontend/CustomizePlayerMenuListener.hpp"
#include "frontend/EnvironmentCamera.hpp"
#include "frontend/LooksColorPicker.hpp"
#include "frontend/LooksMaterials.hpp"
#include "frontend/editPlayerMenuListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/services/Texture.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIInput.hpp"
#include "state/GameConstants.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using Category = editPlayerMenuListener::customPlayerMenuState;
using State = MenuManager::MenuState;

// Ends in a slash so that a path inside the shop can be appended; the shop object itself is looked
// up without it.
constexpr const char* kShop = "PostCustomizationMenu/";

// Reads what the player model wears by way of the shared material. A material with no texture
// gives "(none)", so a comparison fails with a readable text instead of a null access.
std::string textureOn(const char* material) {
    const auto& t = LooksMaterials::get(material)->mainTexture();
    return t ? t->name : "(none)";
}

// The tests open the shop straight from its template, tap a category, then an item, then buy, back
// or cancel. The preview goes to shared materials or to a rebuilt model, while purchases and
// choices go to the preferences, so most checks compare these two sides. The chosen category is
// static and outlives a shop, which matters for any test that opens one twice.
class LooksShop : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(State::MAIN_MENU);
        engine->step();
    }
    // Clears the record of opened screens first, so wasOpened() after this speaks of the present
    // shop. The frame lets the shop start before a test taps it.
    void openShop() {
        opened.clear();
        platform::instantiate(platform::Resources::loadTemplate("Menus/PostCustomizationMenu"));
        engine->step();
        ASSERT_TRUE(exists("PostCustomizationMenu"));
    }
    static editPlayerMenuListener* shop() {
        return GameObject::find("PostCustomizationMenu")->getComponent<editPlayerMenuListener>();
    }
    GameObject* tapShop(const std::string& path) { return tap(kShop + path); }
    static bool buyShown() {
        // Uses findAny() because the button may be there but inactive; both a missing and a hidden
        // button count as not shown.
        GameObject* buy = findAny(std::string(kShop) + "BuyButton");
        return buy && buy->activeSelf();
    }
    // Gives nullptr once the tag has been removed, which is how the tests see that an item is
    // bought. The number is the item's name in its pack, counted from 1.
    static GameObject* priceTag(const std::string& pack, int n) {
        return findAny(std::string(kShop) + pack + "/" + std::to_string(n) + "/PriceTag");
    }
    // Written to the preferences and saved at once, so the starting balance is on disk even if the
    // test relaunches later.
    void setCoins(int coins) {
        PlayerPrefs::setInt("COINS_KEY", coins);
        PlayerPrefs::save();
    }
};

// What one category is expected to do with its item 2. The key that marks a purchase and the key
// that holds the choice are separate, and their names follow no common pattern, so each is spelled
// out.
struct CategoryCase {
    const char* button;
    Category category;
    const char* items; // where its item buttons stand under the shop
    // Followed by the item number this is the purchase key, as in "Glove_2", which holds 1 once
    // bought.
    const char* boughtPrefix;
    const char* material; // nullptr: the model is rebuilt instead
    // Texture path without its number. It is nullptr together with the material.
    const char* texture;
    const char* choiceKey;
    // Stored as text. Categories with a material keep the bare number, "2"; beard and hair, which
    // rebuild the model, keep the item's full name, as in "Beard_2".
    const char* choiceOfItem2;
    int priceOfItem2;
    // Whether the picker is visible in this category, not whether the category can be tinted: skin
    // has it hidden and still takes a colour.
    bool colourPicker;
};

// The rows don't match by name throughout. The shirt runs under MOUSTACHE_MENU and marks purchases
// with "Moustache_", yet its choice and material are the shirt's own. Skin buttons stand in
// SkinItems beside the Items container, and hair keeps its choice under "Hairs".
const CategoryCase kCategories[] = {
    {"Gloves", Category::GLOVE_MENU, "Items/GlovePack", "Glove_", "OwnPlayerGlovesMaterial", "Textures/Gloves/gloves_", "Gloves", "2", 60, false},
    {"Shirt", Category::MOUSTACHE_MENU, "Items/ShirtPack", "Moustache_", "OwnPlayerShirtMaterial", "Textures/Shirt/Shirt_", "Shirt", "2", 60, true},
    {"Beard", Category::BEARD_MENU, "Items/BeardPack", "Beard_", nullptr, nullptr, "Beard", "Beard_2", 70, true},
    {"Skin", Category::SKIN_MENU, "SkinItems", "Skin_", "OwnPlayerBodyMaterial", "Textures/SkinColor/Skin_", "Skin", "2", 150, false},
    {"Hair", Category::HAIR_MENU, "Items/HairsPack", "Hair_", nullptr, nullptr, "Hairs", "Hair_2", 70, true},
    {"Shorts", Category::SHORTS_MENU, "Items/ShortsPack", "Short_", "OwnPlayerShortsMaterial", "Textures/Shorts/Shorts_", "Shorts", "2", 80, false},
    {"Tattoo", Category::TATTOO_MENU, "Items/TattooPack", "Tattoo_", "OwnPlayerTattooMaterial", "Textures/BodyTattoos/BodyTattoos_", "Tattoo", "2", 70, false},
    {"Shoes", Category::SHOES_MENU, "Items/ShoesPack", "Shoes_", "OwnPlayerShoesMaterial", "Textures/Shoes/Shoes_", "Shoes", "2", 80, false},
};

// One full round for item 2 of every category. For the gloves: 500 coins less 60 leave 440,
// "Glove_2" becomes 1 at the purchase, and "Gloves" becomes "2" when back is tapped.
TEST_F(LooksShop, EachCategoryPreviewsBuysAndKeepsItsItem) {
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE(c.button);
        // Preferences carry over from one category to the next, so the balance is set anew for
        // each.
        setCoins(500);
        openShop();
        // This holds from the second pass on because back has reset the static category; a
        // leftover one would make the shop open with its pack already in place.
        EXPECT_EQ(findAny(std::string(kShop) + "Items")->transform()->childCount(), 0) << "no pack before a category";
        tapShop(std::string("Categories/") + c.button);
        EXPECT_EQ(editPlayerMenuListener::customMenuState, c.category);
        // Looked up with findAny(), since the picker is inactive in half of the categories.
        EXPECT_EQ(findAny(std::string(kShop) + "ColorPicker")->activeSelf(), c.colourPicker);
        // Checked as a fatal step because the next line reads through the same item.
        ASSERT_NE(GameObject::find(std::string(kShop) + c.items + "/2"), nullptr);
        EXPECT_EQ(GameObject::find(std::string(kShop) + c.items + "/2/PriceTag/Price")->getComponent<platform::Label>()->text(),
                  std::to_string(c.priceOfItem2));

        tapShop(std::string(c.items) + "/2");
        if (c.material) {
            EXPECT_EQ(textureOn(c.material), std::string(c.texture) + "2") << "previewed on the shared material";
        } else {
            // The rebuilt model isn't there at once; 0.2 seconds cover the change.
            run(0.2f);
            EXPECT_NE(GameObject::findWithTag("MyPlayer"), nullptr) << "the model is rebuilt with the item";
        }
        EXPECT_TRUE(buyShown());
        EXPECT_EQ(GameObject::find(std::string(kShop) + "BuyButton/Price")->getComponent<platform::Label>()->text(),
                  std::to_string(c.priceOfItem2));

        tapShop("BuyButton");
        EXPECT_EQ(GameConstants::getCoins(), 500 - c.priceOfItem2);
        EXPECT_EQ(PlayerPrefs::getInt(std::string(c.boughtPrefix) + "2", 0), 1);
        EXPECT_FALSE(buyShown());
        EXPECT_EQ(priceTag(c.items, 2), nullptr) << "the bought item's price tag goes";
        // Item 3 keeps its tag, so the purchase removed one tag and not the whole set.
        EXPECT_NE(priceTag(c.items, 3), nullptr);
        // The choice is written by back. Storing it here would make a purchase impossible to try
        // on and then leave unworn.
        EXPECT_FALSE(PlayerPrefs::hasKey(c.choiceKey)) << "buying does not choose";

        tapShop("BackButton");
        EXPECT_FALSE(exists("PostCustomizationMenu"));
        EXPECT_TRUE(wasOpened("PlayerCustomizationMenu"));
        // Without this reset the next shop would start in the category just left.
        EXPECT_EQ(editPlayerMenuListener::customMenuState, Category::MAIN_CUSTOMMENU_STATE);
        killAndRelaunch(); // what back and buy stored is on disk
        listen();
        // The fallback "?" is no possible choice, so a key that was never saved can't pass.
        EXPECT_EQ(PlayerPrefs::getString(c.choiceKey, "?"), c.choiceOfItem2);
        EXPECT_EQ(PlayerPrefs::getInt(std::string(c.boughtPrefix) + "2", 0), 1);
        EXPECT_EQ(PlayerPrefs::getInt("COINS_KEY", 0), 500 - c.priceOfItem2);
        // After a relaunch there is no menu scene, and the next pass needs its model and screens.
        openMenuScene(State::MAIN_MENU);
        engine->step();
    }
}

TEST_F(LooksShop, TheShopOpensOnACategoryAlreadyChosenWithTheBoughtTagsGone) {
    // Marked as bought before the shop opens, so the tag has to go while the pack is being built
    // and not through a purchase.
    PlayerPrefs::setInt("Short_3", 1);
    // Set before the template is instantiated: the shop reads it at its start and shows the pack
    // with no tap on the category bar.
    editPlayerMenuListener::customMenuState = Category::SHORTS_MENU;
    openShop();
    ASSERT_NE(GameObject::find(std::string(kShop) + "Items/ShortsPack/1"), nullptr);
    EXPECT_EQ(priceTag("Items/ShortsPack", 3), nullptr);
    EXPECT_NE(priceTag("Items/ShortsPack", 2), nullptr);
    // Items from 2 on have a price written into their label; item 1 has none and keeps the text of
    // the template.
    EXPECT_EQ(GameObject::find(std::string(kShop) + "Items/ShortsPack/1/PriceTag/Price")->getComponent<platform::Label>()->text(),
              "Free") << "the first label keeps its own text";

    // The wrestler choice starts with no category: the next shop waits for the bar.
    editPlayerMenuListener::customMenuState = Category::HAIR_MENU;
    // Starting this screen is enough to clear the category; no button is involved.
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayerCustomizationMenu"));
    engine->step();
    EXPECT_EQ(editPlayerMenuListener::customMenuState, Category::MAIN_CUSTOMMENU_STATE);
}

TEST_F(LooksShop, AnUnboughtTapThenBackKeepsTheStoredLook) {
    // No coins are needed, since nothing is bought in this test.
    setCoins(0);
    PlayerPrefs::setString("Shorts", "5");
    // The stored item is also marked as bought, so the look that back returns to is one the player
    // owns.
    PlayerPrefs::setInt("Short_5", 1);
    openShop();
    tapShop("Categories/Shorts");
    tapShop("Items/ShortsPack/3");
    EXPECT_EQ(textureOn("OwnPlayerShortsMaterial"), "Textures/Shorts/Shorts_3");
    // Back decides by ownership: item 3 has no purchase key, so the material returns to the stored
    // 5 and the choice is left alone.
    tapShop("BackButton");
    EXPECT_EQ(PlayerPrefs::getString("Shorts", "?"), "5") << "an item not bought is no choice";
    EXPECT_EQ(textureOn("OwnPlayerShortsMaterial"), "Textures/Shorts/Shorts_5") << "and does not stay on";

    openShop();
    tapShop("Categories/Tattoo");
    // Nothing marks this item as bought and there are no coins, yet back stores it, because item 1
    // counts as owned.
    tapShop("Items/TattooPack/1");
    EXPECT_FALSE(buyShown()) << "item 1 is free in every category, the tattoos too";
    tapShop("BackButton");
    EXPECT_EQ(PlayerPrefs::getString("Tattoo", "?"), "1");
}

TEST_F(LooksShop, TooFewCoinsOpensTheCoinDialogWithTheShortfallOnceAndExactlyThePriceBuys) {
    // The gloves cost 60, so 50 coins are 10 short.
    setCoins(50);
    openShop();
    tapShop("Categories/Gloves");
    tapShop("Items/GlovePack/2");
    tapShop("BuyButton");
    // The second press comes while the first dialog is unanswered. It must not add a second
    // handler, or one OK would be answered twice.
    tapShop("BuyButton");
    EXPECT_TRUE(wasOpened("InsufficientAmoutDialog"));
    EXPECT_EQ(GameConstants::neededCoins, 10);
    EXPECT_EQ(GameConstants::getCoins(), 50);
    EXPECT_EQ(PlayerPrefs::getInt("Glove_2", 0), 0);
    EXPECT_EQ(textureOn("OwnPlayerGlovesMaterial"), "Textures/Gloves/gloves_2") << "the preview stays";
    // Capture begins after both presses, so the count covers what the OK tap logs.
    platform::LogCapture log;
    tap("InsufficientAmoutDialog/Body/OkButton");
    EXPECT_EQ(log.count("onclick Event recieved in button listener"), 1) << "one answer, however often buy was pressed";

    // A shop that is gone answers no later coin dialog.
    tapShop("BuyButton");
    platform::destroy(GameObject::find("PostCustomizationMenu"));
    // The shop has to be really gone, and its handler with it, before the dialog is answered.
    engine->step();
    log.clear();
    // The dialog is an object of its own and outlives the shop. A handler left behind would run on
    // a destroyed listener here and show up in the log.
    tap("InsufficientAmoutDialog/Body/OkButton");
    EXPECT_EQ(log.count("onclick Event recieved in button listener"), 0);

    // A balance of exactly the price buys the item and leaves nothing.
    setCoins(60);
    // This clears the record of opened screens, so the check for no coin dialog below isn't misled
    // by the earlier ones.
    openShop();
    tapShop("Categories/Gloves");
    tapShop("Items/GlovePack/2");
    tapShop("BuyButton");
    EXPECT_FALSE(wasOpened("InsufficientAmoutDialog"));
    // Price and balance are equal, so the comparison must accept 60 for 60; asking for more than
    // the price would open the dialog instead.
    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_EQ(PlayerPrefs::getInt("Glove_2", 0), 1);
    EXPECT_EQ(priceTag("Items/GlovePack", 2), nullptr);
    EXPECT_FALSE(buyShown());
}

// Skin items stand outside the Items container, so the tag to remove has to be found under
// SkinItems. Item 3 costs 200 where item 2 costs 150, which also shows that the price follows the
// item tapped.
TEST_F(LooksShop, ASkinPurchaseTakesTheSkinButtonsOwnPriceTag) {
    setCoins(1000);
    openShop();
    tapShop("Categories/Skin");
    EXPECT_TRUE(findAny(std::string(kShop) + "SkinItems")->activeSelf());
    tapShop("SkinItems/3");
    tapShop("BuyButton");
    EXPECT_EQ(GameConstants::getCoins(), 800);
    EXPECT_EQ(priceTag("SkinItems", 3), nullptr);
    EXPECT_NE(priceTag("SkinItems", 2), nullptr);
}

// Covers two ways out that pass neither back nor cancel: a scene change and the destruction of the
// shop. In both the preview has to be undone by the shop itself as it goes.
TEST_F(LooksShop, LeavingByAnotherWayRestoresTheStoredLooks) {
    PlayerPrefs::setString("Shoes", "4");
    openShop();
    tapShop("Categories/Shoes");
    tapShop("Items/ShoesPack/2");
    EXPECT_EQ(textureOn("OwnPlayerShoesMaterial"), "Textures/Shoes/Shoes_2");
    platform::LogCapture log;
    // Makes the reloaded scene open the main menu, whatever state was left before.
    MenuManager::state = State::MAIN_MENU;
    platform::SceneManager::loadScene("MainMenuScene"); // the scene changes under the shop
    finishLoad();
    engine->step();
    EXPECT_TRUE(log.contains("Disable Function called due to to force exit."));
    // The material is shared and survives the scene change, so without the restore the new scene's
    // model would still wear the previewed shoes.
    EXPECT_EQ(textureOn("OwnPlayerShoesMaterial"), "Textures/Shoes/Shoes_4");
    EXPECT_EQ(PlayerPrefs::getString("Shoes", "?"), "4");

    // Another screen closing the shop in the same scene: the model stays in place.
    openShop();
    tapShop("Categories/Hair");
    tapShop("Items/HairsPack/3");
    // Lets the model be rebuilt with the previewed hair, so that the shop is destroyed with a
    // changed model in the scene.
    run(0.2f);
    platform::destroy(GameObject::find("PostCustomizationMenu"));
    // Undoing a hair preview means another rebuild, which takes some frames after the shop has
    // gone. If it depended on the shop to finish, no model would be left.
    run(0.5f);
    EXPECT_NE(GameObject::findWithTag("MyPlayer"), nullptr) << "the menu model is not left destroyed";
    EXPECT_EQ(PlayerPrefs::getString("Hairs", "?"), "");
}

TEST_F(LooksShop, CancelRestoresAndLeavesAfterAFifthOfASecond) {
    PlayerPrefs::setString("Gloves", "3");
    // Item 4 is owned, so back would have stored it. This shows that cancel drops even a choice
    // the player could keep.
    PlayerPrefs::setInt("Glove_4", 1);
    openShop();
    tapShop("Categories/Gloves");
    auto* animator = GameObject::findWithTag("MyPlayer")->getComponent<platform::Animator>();
    EXPECT_TRUE(animator->getBool("gloves")) << "the model shows its gloves";
    tapShop("Items/GlovePack/4");
    tapShop("CancelButton");
    // The look is restored at the tap itself; just the leaving is delayed.
    EXPECT_EQ(textureOn("OwnPlayerGlovesMaterial"), "Textures/Gloves/gloves_3");
    EXPECT_EQ(PlayerPrefs::getString("Gloves", "?"), "3");
    // At 0.1 seconds the shop must still be there, and at 0.3 it must be gone, which puts the
    // delay of 0.2 between the two checks.
    run(0.1f);
    EXPECT_TRUE(exists("PostCustomizationMenu"));
    run(0.2f);
    EXPECT_FALSE(exists("PostCustomizationMenu"));
    EXPECT_TRUE(wasOpened("PlayerCustomizationMenu"));
}

TEST_F(LooksShop, TheDefaultResetStoresAtOnceAndBackStoresNothingMore) {
    PlayerPrefs::setString("Beard", "Beard_3");
    // An owned item, so that the later back would store it if the reset had not already settled
    // the choice.
    PlayerPrefs::setInt("Beard_4", 1);
    openShop();
    tapShop("Categories/Beard");
    // Gives the model time to stand with its stored beard, so the reset has something to take off.
    run(0.2f);
    platform::LogCapture log;
    tapShop("ResetButton");
    EXPECT_TRUE(log.contains("Default reset"));
    // Stored without waiting for back, unlike an item tap.
    EXPECT_EQ(PlayerPrefs::getString("Beard", "?"), "");
    EXPECT_EQ(GameObject::findWithTag("Beard"), nullptr);
    // The model is changed by the reset too, so time passes before the button is tried again.
    run(0.2f);
    tapShop("ResetButton"); // no beard to take off now: no fault
    // The missing beard is reported in the log and the reset goes on, so pressing it twice is
    // harmless.
    EXPECT_TRUE(log.containsPart("wears no \"Beard\""));
    tapShop("Items/BeardPack/4");
    // Item 4 is owned and was tapped last, but after a reset back writes no choice.
    tapShop("BackButton");
    EXPECT_EQ(PlayerPrefs::getString("Beard", "?"), "") << "the reset's choice stands";

    PlayerPrefs::setString("Tattoo", "");
    openShop();
    tapShop("Categories/Tattoo");
    tapShop("Items/TattooPack/3");
    tapShop("ResetButton");
    // Item 3 was tapped and not bought, so the buy button was up; the reset withdraws that offer.
    EXPECT_FALSE(buyShown());
    EXPECT_EQ(PlayerPrefs::getString("Tattoo", "?"), "") << "an empty stored tattoo is left as it is";
}

// The picker turns the last touch into a pixel of the chart and puts its colour on the material of
// the shown category. UpdateColor() is called directly, which also covers skin, where the picker
// is hidden.
TEST_F(LooksShop, TheColourPickerTintsTheShownCategorysOwnMaterial) {
    struct Case {
        const char* category;
        const char* material; // nullptr: nothing tinted
    };
    const Case cases[] = {
        {"Shirt", "OwnPlayerShirtMaterial"}, {"Beard", "OwnPlayerBeardMaterial"},
        {"Hair", "OwnPlayerHairMaterial"},   {"Skin", "OwnPlayerBodyMaterial"},
    };
    // One shop serves all cases, so switching the category must also switch the material that gets
    // tinted.
    openShop();
    // The same chart the picker shows, loaded here so the expected colours come from its pixels
    // and not from fixed numbers.
    const auto chart = platform::Resources::load<platform::Texture>("Textures/ColorPicker");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        tapShop(std::string("Categories/") + c.category);
        for (const char* m : {"OwnPlayerShirtMaterial", "OwnPlayerBeardMaterial", "OwnPlayerHairMaterial", "OwnPlayerBodyMaterial",
                              "OwnPlayerMoustacheMaterial"}) {
            // White everywhere before each press, so a tint left by the previous category can't
            // pass for a new one.
            LooksMaterials::get(m)->setColor(platform::Color::white());
        }
        GameObject* pickerObject = findAny(std::string(kShop) + "ColorPicker");
        auto* picker = pickerObject->getComponent<LooksColorPicker>();
        // Touches are given relative to the picker's own place on screen, so the test doesn't
        // depend on the layout.
        const platform::Vector2 centre = platform::UIInput::screenPoint(*pickerObject);
        // A press 10 px right of and 20 px above the centre; then one far off the chart.
        platform::UIInput::press(centre + platform::Vector2{10.0f, 20.0f});
        platform::UIInput::release(centre + platform::Vector2{10.0f, 20.0f});
        picker->UpdateColor();
        // The centre of the picker is the centre of the chart, with one screen pixel to one chart
        // pixel and y going up in both. On a chart 200 wide and 100 high the press would read
        // pixel 110, 70.
        EXPECT_EQ(picker->_colorValue, chart->getPixel(chart->width / 2 + 10, chart->height / 2 + 20));
        EXPECT_EQ(LooksMaterials::get(c.material)->color(), picker->_colorValue);
        // The shirt category runs as MOUSTACHE_MENU, so the moustache material is the one a mix-up
        // would tint. It has to stay white.
        EXPECT_EQ(LooksMaterials::get("OwnPlayerMoustacheMaterial")->color(), platform::Color::white());
        platform::UIInput::press(centre + platform::Vector2{5000.0f, -5000.0f});
        platform::UIInput::release(centre);
        // Pressed far off again after the release at the centre, so the far point is the latest
        // touch when the colour is read.
        platform::UIInput::press(centre + platform::Vector2{5000.0f, -5000.0f});
        picker->UpdateColor();
        // Each axis is clamped by itself: too far right gives the last column, width - 1, and too
        // far down gives row 0.
        EXPECT_EQ(picker->_colorValue, chart->getPixel(chart->width - 1, 0)) << "off the chart: its nearest edge";
        // Ends the press so that the next category starts with no touch held.
        platform::UIInput::release(centre + platform::Vector2{5000.0f, -5000.0f});
    }
    tapShop("Categories/Shoes");
    auto* picker = findAny(std::string(kShop) + "ColorPicker")->getComponent<LooksColorPicker>();
    LooksMaterials::get("OwnPlayerShoesMaterial")->setColor(platform::Color::white());
    // The last touch still points at a chart colour, so a tint would show if this category took
    // one.
    picker->UpdateColor();
    EXPECT_EQ(LooksMaterials::get("OwnPlayerShoesMaterial")->color(), platform::Color::white()) << "shoes take no tint";
}

TEST_F(LooksShop, TheTextureButtonOpensTheTexturePicker) {
    openShop();
    tapShop("Categories/Gloves");
    tapShop("TextureButton");
    // The shop closes itself as the picker opens; the two screens don't stand side by side.
    EXPECT_FALSE(exists("PostCustomizationMenu"));
    EXPECT_TRUE(exists("CustomizePlayerMenu"));
}

// Built on the shop's fixture for its menu scene. The picker keeps its numbers under the integer
// keys "gloves_" and "Body_", apart from the shop's text keys, so the tests set and read those.
class TexturePicker : public LooksShop {
protected:
    // Instantiated directly, as the shop is. The stored numbers must be set before this, because
    // the picker reads them at its start.
    void openPicker() {
        opened.clear();
        platform::instantiate(platform::Resources::loadTemplate("Menus/CustomizePlayerMenu"));
        engine->step();
    }
    static CustomizePlayerMenuListener* picker() {
        return GameObject::find("CustomizePlayerMenu")->getComponent<CustomizePlayerMenuListener>();
    }
};

// Numbers run from 1 to 5 and the arrows go round: next from 5 gives 1 and back from 1 gives 5. A
// stored number out of range comes back into it, since back from 9 gives 5 and not 8.
TEST_F(TexturePicker, TheArrowsWrapAndOnlyBackStores) {
    struct Case {
        const char* arrow;
        // The number in the preferences when the picker opens; the arrow works from it.
        int stored;
        int shown;
        const char* material;
        const char* texture;
    };
    const Case cases[] = {
        {"NextGloves", 5, 1, "OwnPlayerGlovesMaterial", "Textures/Gloves/gloves_"},
        {"BackGloves", 1, 5, "OwnPlayerGlovesMaterial", "Textures/Gloves/gloves_"},
        {"NextGloves", 3, 4, "OwnPlayerGlovesMaterial", "Textures/Gloves/gloves_"},
        {"BackGloves", 9, 5, "OwnPlayerGlovesMaterial", "Textures/Gloves/gloves_"},
        {"NextBody", 5, 1, "OwnPlayerBodyMaterial", "Textures/Body/Body_"},
        {"BackBody", 1, 5, "OwnPlayerBodyMaterial", "Textures/Body/Body_"},
        {"BackBody", 4, 3, "OwnPlayerBodyMaterial", "Textures/Body/Body_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.stored));
        // Both keys get the same number, so one case table serves the glove and the body arrows.
        PlayerPrefs::setInt("gloves_", c.stored);
        PlayerPrefs::setInt("Body_", c.stored);
        openPicker();
        tap(std::string("CustomizePlayerMenu/") + c.arrow);
        // The arrow previews on the shared material right away, before anything is stored.
        EXPECT_EQ(textureOn(c.material), c.texture + std::to_string(c.shown));
        // Leaves to the main menu and drops the preview's number; the stored one has to be what
        // the case put there.
        tap("CustomizePlayerMenu/CustomizeButton");
        EXPECT_TRUE(wasOpened("MainMenu"));
        EXPECT_EQ(PlayerPrefs::getInt("gloves_", 0), c.stored) << "the customize button stores nothing";
    }
    // With no key the picker starts at 1, and back writes that down even though no arrow was
    // pressed.
    PlayerPrefs::deleteKey("gloves_");
    PlayerPrefs::deleteKey("Body_");
    openPicker();
    tap("CustomizePlayerMenu/BackButton");
    EXPECT_EQ(PlayerPrefs::getInt("gloves_", 0), 1) << "back with no arrow pressed stores the numbers read at start";
    EXPECT_EQ(PlayerPrefs::getInt("Body_", 0), 1);
    EXPECT_TRUE(wasOpened("PostCustomizationMenu")) << "no team screen: back to the looks shop";
    // The shop opened by back is removed so that it isn't in the way of the next picker.
    platform::destroy(GameObject::find("PostCustomizationMenu"));
    engine->step();

    openPicker();
    // Both numbers are 1 from the back tap above, so one step each makes them 2.
    tap("CustomizePlayerMenu/NextGloves");
    tap("CustomizePlayerMenu/NextBody");
    tap("CustomizePlayerMenu/BackButton");
    // Nothing but back has stored the numbers, so finding them after the relaunch shows that back
    // saved them to disk.
    killAndRelaunch();
    EXPECT_EQ(PlayerPrefs::getInt("gloves_", 0), 2);
    EXPECT_EQ(PlayerPrefs::getInt("Body_", 0), 2);
}

TEST_F(TexturePicker, TheCountryArrowsWrapAndNextGoesOnByMode) {
    openPicker();
    tap("CustomizePlayerMenu/UpArrow");
    // The index starts at 0 and up counts down, so it wraps to 29; down then wraps from 29 to 0.
    // The countries are therefore numbered 0 to 29.
    EXPECT_EQ(picker()->indexOfTeam1, 29);
    tap("CustomizePlayerMenu/DownArrow");
    EXPECT_EQ(picker()->indexOfTeam1, 0);
    platform::destroy(GameObject::find("CustomizePlayerMenu"));
    engine->step();

    // Where next leads is decided by the game mode alone; map match and world cup share one
    // screen.
    struct Case {
        GameConstants::GameMode mode;
        const char* screen;
    };
    const Case cases[] = {
        {GameConstants::GameMode::QUICK_MATCH, "VersusMenu"},
        {GameConstants::GameMode::SUDDEN_DEATH, "SuddenDeathTournament"},
        {GameConstants::GameMode::MAP_MATCH, "PlayerCustomizationMenu"},
        {GameConstants::GameMode::WORLDCUP, "PlayerCustomizationMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The mode is static, so it is set again for every case before the picker opens.
        GameConstants::mode = c.mode;
        openPicker();
        tap("CustomizePlayerMenu/NextButton");
        EXPECT_FALSE(exists("CustomizePlayerMenu"));
        EXPECT_TRUE(wasOpened(c.screen));
        // Next goes on without storing the glove number; that is left to back.
        EXPECT_FALSE(PlayerPrefs::hasKey("gloves_"));
        // Removes the screen just opened, so the next case starts without it. The loop runs over a
        // snapshot because it destroys objects as it goes, and it takes root objects only, so a
        // child of the same name is left to its parent.
        for (GameObject* g : GameObject::activeObjectsSnapshot()) {
            if (!g->transform()->parent() && (g->name() == c.screen || g->name() == "VersusMenu")) platform::destroy(g);
        }
        engine->step();
    }
}

// Adds nothing to the shop's fixture; it gives the camera test its own suite name while keeping
// the menu scene.
class CloseUpCamera : public LooksShop {};

TEST_F(CloseUpCamera, FollowsWithXAtZeroAndGlidesHomeOtherwise) {
    GameObject* camera = GameObject::find("EnvironmentCamera");
    ASSERT_NE(camera, nullptr);
    // Recorded before any category is set, so this is the place the camera has to return to.
    const platform::Vector3 home = camera->transform()->position();
    GameObject* target = GameObject::find("LooksCloseUpTarget");
    // An x well away from 0, so a camera that copied the target's x would fail the check below.
    target->transform()->setPosition({3.5f, 1.6f, 0.2f});
    // These three categories make the camera follow the target. The category is set directly, with
    // no shop open, as the camera reads the static state.
    for (Category c : {Category::MOUSTACHE_MENU, Category::BEARD_MENU, Category::HAIR_MENU}) {
        SCOPED_TRACE(static_cast<int>(c));
        editPlayerMenuListener::customMenuState = c;
        // Half a second of following before the x is checked, so it has to hold while the camera
        // moves and not just at the start.
        run(0.5f);
        EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.0f) << "whatever the target's x";
    }
    // The start of the way home, taken before the category changes, since the first step back is
    // measured from here.
    const platform::Vector3 following = camera->transform()->position();
    const platform::Vector3 startAngles = GameObject::find("EnvironmentCamera")->getComponent<EnvironmentCamera>()->initialCameraAngles;
    editPlayerMenuListener::customMenuState = Category::GLOVE_MENU;
    engine->step();
    // The share of the remaining way covered in one frame. With a frame of 0.02 seconds it is
    // 0.04, so a camera 1 unit from home would move 0.04 in the first frame.
    const float step = 2.0f * platform::Time::deltaTime();
    const platform::Vector3 expected = following + (home - following) * step;
    EXPECT_NEAR(camera->transform()->position().y, expected.y, 1e-3f) << "heightDamping x frame time of the way home";
    EXPECT_NEAR(camera->transform()->position().z, expected.z, 1e-3f);
    const platform::Vector3 angles = camera->transform()->eulerAngles();
    // Position and rotation return differently: after the same single frame the angle is already
    // back while the position has barely moved.
    EXPECT_NEAR(angles.y, startAngles.y, 0.01f) << "the rotation snaps back at once";
    // Every frame covers a share of what is left, so the camera nears home without a fixed arrival
    // time. Ten seconds bring it well inside the tolerance of 0.01.
    run(10.0f);
    EXPECT_NEAR(camera->transform()->position().z, home.z, 1e-2f);
}

} // namespace
} // namespace frontend_testing
