#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Material.hpp"

namespace platform {
class GameObject;
class Label;
} // namespace platform

// The looks shop ("Menus/PostCustomizationMenu"): the items of one looks category (gloves,
// shirt, beard, skin colour, hair, shorts, tattoo or shoes) for the player's own wrestler.
// A category bar picks the category (the shop also opens on the one in customMenuState);
// the category's pack of item buttons shows each price, a tap previews the item on the menu
// model (its texture on the shared material of that body part, or a rebuilt model), buy
// pays for it, back keeps a bought (or free) tapped item as the category's choice and puts
// the stored look back on anything else; cancel, and leaving by any other way, restore the
// stored looks. The choice screen ("Menus/PlayerCustomizationMenu") opens it and is where
// it returns.
class editPlayerMenuListener : public platform::Behaviour {
public:
    enum class customPlayerMenuState : int {
        MAIN_CUSTOMMENU_STATE = 0,
        GLOVE_MENU = 1,
        MOUSTACHE_MENU = 2, // shirts
        BEARD_MENU = 3,
        SKIN_MENU = 4,
        HAIR_MENU = 5,
        SHORTS_MENU = 6,
        TATTOO_MENU = 7,
        SHOES_MENU = 8,
    };
    enum class PostMenuState : int { TRUE = 0, FALSE = 1 };

    // The category the next shop opens on (read by the close-up camera and the colour picker).
    static customPlayerMenuState customMenuState;
    static PostMenuState state; // set when a shop starts; nothing reads it

    platform::Ref<platform::GameObject> parentPrefab;
    platform::Ref<platform::GameObject> childPrefab;
    platform::Ref<platform::GameObject> LeftHand, RightHand;
    platform::Ref<platform::GameObject> item, leftGlove, rightGlove; // not used
    platform::Ref<platform::GameObject> PlayerHead;
    platform::Ref<platform::GameObject> Player;
    platform::Ref<platform::GameObject> difference; // not used
    platform::Ref<platform::GameObject> skinMenuItems;
    std::string beard, moustache, hair, gloveTextures, shortTextures, skinTextures, tatoosTextures, shoesTexture,
        shirtTextures;
    std::shared_ptr<platform::Material> OwnPlayerGlovesMaterial, OwnPlayerBodyMaterial, OwnPlayerTattooMaterial,
        OwnPlayerShortsMaterial, OwnPlayerShoesMaterial, OwnPlayerShirtMaterial;
    std::vector<platform::Ref<platform::Label>> itemPrices;
    std::vector<platform::Ref<platform::Label>> skinPrices;
    platform::Ref<platform::Label> buyButtonPriceLabel;
    platform::Ref<platform::GameObject> buyButtonWidget;
    platform::Ref<platform::GameObject> colorPickerWidget;
    bool isCancelButtonClicked = false;
    bool isResetButtonClicked = false;
    std::string key;
    int buttonNumber = 0;
    int currentItemPrice = 0;
    platform::Ref<platform::GameObject> homeButton;

    // On creation: the model and its tags, then the pack of the category already chosen.
    void Awake() override;
    // Before the first frame: the stored choices that cancel puts back.
    void Start() override;
    // Leaving without back or cancel (a scene change, another screen's hand-over) puts the
    // stored looks back.
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The category bar: the category's number (1 to 8).
    void CategoryButtonClicked(int category);
    void ItemButtonClicked(platform::GameObject* buttonClicked);
    void buyButtonClicked();
    void backButtonClicked();
    void cancelButtonClicked();
    void defaultResetButtonClicked();
    void exitButtonClicked();
    // The gloves and body texture picker.
    void textureButtonClicked();
    void makeParent();
    void setBuyButtonValues();
    void reInstantiatePlayer();
    void instantiatePlayer();
    void AlertDialogConfirmButtonClicked();
    void enableButtonFunctionality() {}
    void resetPlayerForPlacement() {}

    const platform::MethodTable& methods() const override;
    static void resetStatics();

    static constexpr const char* kModel = "Prefabs/Player_Menu";

    // One row of the looks catalogue (defined with the catalogue).
    struct Look;

private:
    static const Look* lookOf(customPlayerMenuState category);
    void openCategory(customPlayerMenuState category);
    // The tapped item becomes the choice when it is bought or free; otherwise the stored look
    // comes back.
    void keepOrRestoreTapped();
    // Puts the stored look of the category back on its material and in its preference.
    void restoreStored(const Look& look);
    std::vector<platform::Ref<platform::Label>>& priceLabels();
    void setGlovesPose(bool on);
    void leave(const char* via);
    customPlayerMenuState shown_ = customPlayerMenuState::MAIN_CUSTOMMENU_STATE;
    bool restored_ = false;
};
