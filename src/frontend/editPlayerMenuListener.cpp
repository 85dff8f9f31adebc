/*
 * Runs the looks shop from one table: a row of catalogue() holds a category's key, pack, prices,
 * texture path and the functions that read and write its choice, and the methods work on the row
 * of shown_. Awake finds or builds the menu model and opens customMenuState; a tap previews an
 * item, buying records it as owned, and keepOrRestoreTapped decides on the way out whether it
 * becomes the choice. Item numbers start at 1, and item 1 is free. Shared materials and
 * preferences outlive the shop, so a preview must be kept or undone before the screen goes.
 */
#include "frontend/editPlayerMenuListener.hpp"

#include <array>
#include <span>

#include "frontend/LooksMaterials.hpp"
#include "frontend/SetupMyPlayerScript.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Tween.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/itemsPriceMenu.hpp"

using Category = editPlayerMenuListener::customPlayerMenuState;
using platform::GameObject;

editPlayerMenuListener::customPlayerMenuState editPlayerMenuListener::customMenuState = Category::MAIN_CUSTOMMENU_STATE;
editPlayerMenuListener::PostMenuState editPlayerMenuListener::state = editPlayerMenuListener::PostMenuState::TRUE;

// Has to repeat the initial values above; a static added to the class needs a line here as well.
void editPlayerMenuListener::resetStatics() {
    customMenuState = Category::MAIN_CUSTOMMENU_STATE;
    state = PostMenuState::TRUE;
}

// One looks category: its bought-key prefix, pack, prices, preview and stored choice.
struct editPlayerMenuListener::Look {
    Category category;
    // Prefix of the bought mark: item 4 of the gloves is recorded under "Glove_4".
    const char* key;
    const char* pack;
    bool colorPicker;
    // A view of the price table, not a copy, with item 1 at index 0: item n costs prices[n - 1].
    std::span<const int> prices;
    const char* texture; // nullptr: the model is rebuilt instead
    // Null in the same rows as texture (beard and hair), so it may be followed just where texture
    // is set.
    std::shared_ptr<platform::Material> editPlayerMenuListener::*material;
    // Writing through this pointer changes SetupMyPlayerScript's own number, not a copy in the
    // row.
    int* modelNumber;
    // It is also overwritten when a tapped item is kept or the category is reset, so a later
    // restore returns to that newer choice.
    std::string editPlayerMenuListener::*stored; // the choice read at start
    std::string (*get)();
    void (*set)(const std::string&);
    const char* choicePrefix; // the stored choice is prefix + item number
    // 0 for beard, hair and tattoo, and 1, the free item, for the rest; the default branch of the
    // reset is what reads it.
    int resetNumber;
    const char* resetChoice;

    // Item 3 gives "Hair_3" in the hair row but plain "3" in the glove row, where the texture path
    // supplies the rest of the name.
    std::string choiceOf(int n) const { return choicePrefix + std::to_string(n); }
};

namespace {
// The flag exists for its initializer, which registers resetStatics while the program loads.
const bool registered = platform::Statics::add(&editPlayerMenuListener::resetStatics);

using L = editPlayerMenuListener;
// Maps each category to its data, so a new one needs a row here and an enum value rather than new
// branches. The MOUSTACHE_MENU row sells shirts: its bought marks start with "Moustache_" while
// the texture, material and stored choice are the shirt's. Changing a key would orphan the marks
// of items already bought.
const std::array<L::Look, 8>& catalogue() {
    static const std::array<L::Look, 8> looks = {{
        {Category::GLOVE_MENU, "Glove_", "SubMenus/GlovePack", false, itemsPriceMenu::glovePrice, "Textures/Gloves/gloves_",
         &L::OwnPlayerGlovesMaterial, &SetupMyPlayerScript::gloveNo, &L::gloveTextures, &GameConstants::getGloves,
         &GameConstants::setGloves, "", 1, "1"},
        {Category::MOUSTACHE_MENU, "Moustache_", "SubMenus/ShirtPack", true, itemsPriceMenu::moustachePrice,
         "Textures/Shirt/Shirt_", &L::OwnPlayerShirtMaterial, &SetupMyPlayerScript::shirtNo, &L::shirtTextures,
         &GameConstants::getShirt, &GameConstants::setShirt, "", 1, "1"},
        {Category::BEARD_MENU, "Beard_", "SubMenus/BeardPack", true, itemsPriceMenu::beardPrice, nullptr, nullptr,
         &SetupMyPlayerScript::beardNo, &L::beard, &GameConstants::getBeard, &GameConstants::setBeard, "Beard_", 0, ""},
        {Category::SKIN_MENU, "Skin_", "SubMenus/SkinColorPack", false, itemsPriceMenu::skinPrice,
         "Textures/SkinColor/Skin_", &L::OwnPlayerBodyMaterial, &SetupMyPlayerScript::skinNo, &L::skinTextures,
         &GameConstants::getSkin, &GameConstants::setSkin, "", 1, "1"},
        {Category::HAIR_MENU, "Hair_", "SubMenus/HairsPack", true, itemsPriceMenu::hairPrice, nullptr, nullptr,
         &SetupMyPlayerScript::hairNo, &L::hair, &GameConstants::getHair, &GameConstants::setHair, "Hair_", 0, ""},
        {Category::SHORTS_MENU, "Short_", "SubMenus/ShortsPack", false, itemsPriceMenu::shortsPrice,
         "Textures/Shorts/Shorts_", &L::OwnPlayerShortsMaterial, &SetupMyPlayerScript::shortNo, &L::shortTextures,
         &GameConstants::getShorts, &GameConstants::setShorts, "", 1, "1"},
        {Category::TATTOO_MENU, "Tattoo_", "SubMenus/TattooPack", false, itemsPriceMenu::tattoosPrice,
         "Textures/BodyTattoos/BodyTattoos_", &L::OwnPlayerTattooMaterial, &SetupMyPlayerScript::tattooNo,
         &L::tatoosTextures, &GameConstants::getTattoo, &GameConstants::setTattoo, "", 0, "0"},
        {Category::SHOES_MENU, "Shoes_", "SubMenus/ShoesPack", false, itemsPriceMenu::shoesPrice, "Textures/Shoes/Shoes_",
         &L::OwnPlayerShoesMaterial, &SetupMyPlayerScript::shoesNo, &L::shoesTexture, &GameConstants::getShoes,
         &GameConstants::setShoes, "", 1, "1"},
    }};
    // The rows are static, so the Look pointers that lookOf hands out stay valid for the life of
    // the program.
    return looks;
}

// The item number an item button's name reads as; 0 when it is none.
int itemNumber(const std::string& name) {
    // Three characters at most keep stoi within int: "12" reads as 12, while "Item1", "1000" and
    // "0" all give 0.
    if (name.empty() || name.size() > 3) return 0;
    for (char c : name) {
        if (c < '0' || c > '9') return 0;
    }
    return std::stoi(name);
}

// Destroys the label's parent ("PriceTag" above "Price"), so the whole tag goes and not just its
// digits. A label that is already gone is skipped.
void destroyTag(const platform::Ref<platform::Label>& label) {
    if (!label) return;
    if (GameObject* tag = label->gameObject()->parentObject()) platform::destroy(tag);
}
} // namespace

// Returns null for MAIN_CUSTOMMENU_STATE and for numbers outside 1 to 8; callers use that as the
// test for "no category open".
const editPlayerMenuListener::Look* editPlayerMenuListener::lookOf(Category category) {
    for (const Look& look : catalogue()) {
        if (look.category == category) return &look;
    }
    return nullptr;
}

// Skin colours use the separate skinPrices list, which makeParent does not fill; the other
// categories use the labels it collects from the pack. In both, index 0 belongs to item 1.
std::vector<platform::Ref<platform::Label>>& editPlayerMenuListener::priceLabels() {
    return shown_ == Category::SKIN_MENU ? skinPrices : itemPrices;
}

void editPlayerMenuListener::setGlovesPose(bool on) {
    if (!Player) return;
    if (auto* animator = Player->getComponent<platform::Animator>()) animator->setBool("gloves", on);
}

void editPlayerMenuListener::Awake() {
    PlayerHead = GameObject::findWithTag("PlayerHead");
    LeftHand = GameObject::findWithTag("leftHand");
    RightHand = GameObject::findWithTag("rightHand");
    Player = GameObject::findWithTag("MyPlayer");
    // Called directly rather than after the usual delay, so that Player is set before openCategory
    // may need it for the gloves pose.
    if (!Player) instantiatePlayer(); // the shop brings its model when the scene has none
    openCategory(customMenuState);
}

void editPlayerMenuListener::openCategory(Category category) {
    // Set before the rest because priceLabels and instantiatePlayer both choose by shown_.
    shown_ = category;
    customMenuState = category;
    const Look* look = lookOf(category);
    if (!look) return; // no category yet: the bar offers them
    key = look->key;
    if (colorPickerWidget) colorPickerWidget->setActive(look->colorPicker);
    if (skinMenuItems) skinMenuItems->setActive(category == Category::SKIN_MENU);
    if (childPrefab) platform::destroy(childPrefab);
    // makeParent only appends, so labels of the previous pack must be dropped first or the indexes
    // would no longer match the item numbers.
    itemPrices.clear();
    childPrefab = platform::instantiate(platform::Resources::loadTemplate(look->pack));
    makeParent();
    if (category == Category::GLOVE_MENU) setGlovesPose(true);

    std::vector<platform::Ref<platform::Label>>& labels = priceLabels();
    // Starts at the second label because item 1 is free and its text is left alone. Index 3, for
    // instance, shows prices[3], the price of item 4. The shorter of the two lists ends the loop.
    for (std::size_t i = 1; i < labels.size() && i < look->prices.size(); ++i) {
        if (labels[i]) labels[i]->setText(std::to_string(look->prices[i]));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Index i stands for item i + 1, so with "Glove_4" bought the tag at index 3 is removed.
        // This goes by position and not by button name, so the pack's buttons have to be in number
        // order.
        if (GameConstants::isItemUnlocked(key + std::to_string(i + 1))) destroyTag(labels[i]);
    }
}

// Attaches the pack under the shop and points its item buttons (named by their numbers) and
// their price labels at the shop.
void editPlayerMenuListener::makeParent() {
    GameObject* pack = childPrefab.get();
    if (!pack) return;
    if (GameObject* parent = parentPrefab.get()) pack->transform()->setParent(parent->transform(), false);
    // These are local values, so they are set after the parent: the pack then sits at the parent's
    // origin, unscaled and unturned.
    pack->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    pack->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    pack->transform()->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < pack->transform()->childCount(); ++i) {
        GameObject* itemButton = pack->transform()->child(i)->gameObject();
        // Children whose names are not numbers are not items; they get no click handler and add no
        // price label.
        if (itemNumber(itemButton->name()) == 0) continue;
        if (auto* b = itemButton->getComponent<platform::Button>()) {
            // Cleared first, so a tap calls ItemButtonClicked once even if the template or an
            // earlier call had bound something. The handler is found by name through methods().
            b->onClick.clear();
            b->onClick.add(this, "ItemButtonClicked", platform::Ref<GameObject>(itemButton));
        }
        if (platform::Transform* price = itemButton->transform()->find("PriceTag/Price")) {
            // Added even when the object carries no Label: the empty entry keeps later labels at
            // the index of their item, and users of the list test each entry.
            itemPrices.emplace_back(price->gameObject()->getComponent<platform::Label>());
        }
    }
}

void editPlayerMenuListener::Start() {
    state = PostMenuState::TRUE;
    // Nothing is tapped yet, so there is nothing to sell.
    if (buyButtonWidget) buyButtonWidget->setActive(false);
    homeButton = GameObject::findWithTag("Header");
    // These copies are what restoreStored puts back. They are read before any tap can change a
    // preference; openCategory, which ran earlier in Awake, does not need them.
    beard = GameConstants::getBeard();
    moustache = GameConstants::getMoustache();
    hair = GameConstants::getHair();
    gloveTextures = GameConstants::getGloves();
    shortTextures = GameConstants::getShorts();
    skinTextures = GameConstants::getSkin();
    tatoosTextures = GameConstants::getTattoo();
    shoesTexture = GameConstants::getShoes();
    shirtTextures = GameConstants::getShirt();
    platform::Log::info("Skin Color: " + skinTextures);
}

// Settles the item tried on in the old category, then opens the new one. A number without a row is
// logged and changes nothing, and tapping the open category keeps its preview.
void editPlayerMenuListener::CategoryButtonClicked(int category) {
    const Look* look = lookOf(static_cast<Category>(category));
    if (!look) {
        platform::Log::warning("The looks shop has no category " + std::to_string(category));
        return;
    }
    if (look->category == shown_) return;
    // Must come before openCategory, which replaces shown_ and key: an item tapped under "Glove_"
    // would otherwise be judged and stored under the next category.
    keepOrRestoreTapped();
    if (shown_ == Category::GLOVE_MENU) setGlovesPose(false);
    // 0 means nothing tapped; a number left over from the old category could be bought in the new
    // one at the old price.
    buttonNumber = 0;
    isResetButtonClicked = false;
    if (buyButtonWidget) buyButtonWidget->setActive(false);
    openCategory(look->category);
}

// Previews the tapped item: its texture goes on the shared material, its number into
// SetupMyPlayerScript, and its price to the buy button. The stored choice is not touched here, so
// the preview can still be undone.
void editPlayerMenuListener::ItemButtonClicked(GameObject* buttonClicked) {
    const int n = buttonClicked ? itemNumber(buttonClicked->name()) : 0;
    if (n == 0) {
        platform::Log::warning("The looks shop was tapped with an item button that has no number");
        return;
    }
    buttonNumber = n;
    const Look* look = lookOf(shown_);
    if (!look) return;
    if (static_cast<std::size_t>(n) > look->prices.size()) {
        platform::Log::warning("The looks shop has no item " + std::to_string(n) + " of " + look->key);
        // Back to "nothing tapped", so that buying or leaving does not act on an item without a
        // price.
        buttonNumber = 0;
        return;
    }
    // Item 5 costs prices[4]; the check above keeps this index in range.
    currentItemPrice = look->prices[static_cast<std::size_t>(n - 1)];
    if (look->texture) LooksMaterials::putTexture((this->*look->material).get(), look->texture + std::to_string(n));
    *look->modelNumber = n;
    // Gloves show through the texture alone, so the model and its pose stay. The other categories,
    // textured ones included, get a new model, built after the number above is set.
    if (look->category != Category::GLOVE_MENU) reInstantiatePlayer();
    setBuyButtonValues();
}

void editPlayerMenuListener::setBuyButtonValues() {
    if (buyButtonPriceLabel) buyButtonPriceLabel->setText(std::to_string(currentItemPrice));
    if (!buyButtonWidget) return;
    if (GameConstants::isItemUnlocked(key + std::to_string(buttonNumber))) {
        buyButtonWidget->setActive(false);
    } else {
        // Item 1 never has a bought mark of its own to rely on, so it is excluded by number.
        buyButtonWidget->setActive(buttonNumber != 1);
    }
}

// Sells the tapped item, or opens the coin dialog when the balance is short. Buying does not make
// the item the choice; that happens in keepOrRestoreTapped when the player goes back or changes
// category.
void editPlayerMenuListener::buyButtonClicked() {
    // The first test covers both 0, nothing tapped, and 1, the free item. The bought mark is
    // checked again so that a second click cannot charge twice.
    if (buttonNumber <= 1 || !lookOf(shown_) || GameConstants::isItemUnlocked(key + std::to_string(buttonNumber))) {
        platform::Log::info("The looks shop has nothing to sell: no item tapped, or it is free or bought");
        return;
    }
    const int balance = GameConstants::getCoins();
    // A balance equal to the price is enough. With 320 coins and a price of 500, neededCoins
    // becomes 180.
    if (balance < currentItemPrice) {
        GameConstants::neededCoins = currentItemPrice - balance;
        // One answer per shop: a second refused purchase does not add a second one.
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &editPlayerMenuListener::AlertDialogConfirmButtonClicked);
        InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(this, &editPlayerMenuListener::AlertDialogConfirmButtonClicked);
        // The dialog's static settings are filled in before it is created, so they are in place
        // when it wakes.
        InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
        AlertDialogManager::enableCloseButton = true;
        platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
        return;
    }
    std::vector<platform::Ref<platform::Label>>& labels = priceLabels();
    // The tag goes at once, as it would when the category is next opened with the item bought.
    if (static_cast<std::size_t>(buttonNumber) <= labels.size()) destroyTag(labels[static_cast<std::size_t>(buttonNumber - 1)]);
    // The item and its price reach the disk in one save.
    platform::PlayerPrefs::setInt(key + std::to_string(buttonNumber), 1);
    GameConstants::updateCoins(balance - currentItemPrice);
    ScreenHandover::refreshHeader();
    if (buyButtonWidget) buyButtonWidget->setActive(false);
}

// Takes the shop off the event after one answer; the next refused purchase adds it again.
void editPlayerMenuListener::AlertDialogConfirmButtonClicked() {
    platform::Log::info("onclick Event recieved in button listener");
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &editPlayerMenuListener::AlertDialogConfirmButtonClicked);
}

// Decides what becomes of the tapped item, and needs shown_, key and buttonNumber to still
// describe the same category. Keeping writes both the member copy and the preference; restoring
// puts the member copy back over the preview.
void editPlayerMenuListener::keepOrRestoreTapped() {
    const Look* look = lookOf(shown_);
    if (!look || isResetButtonClicked || buttonNumber == 0) return;
    if (buttonNumber == 1 || GameConstants::isItemUnlocked(key + std::to_string(buttonNumber))) {
        if (look->category == Category::GLOVE_MENU) setGlovesPose(false);
        // The row holds a pointer to member, so this assigns, say, gloveTextures = "3" or hair =
        // "Hair_3"; the next line stores the same text.
        this->*look->stored = look->choiceOf(buttonNumber);
        look->set(this->*look->stored);
        if (look->category == Category::HAIR_MENU) platform::Log::info("Hairs: " + GameConstants::getHair());
        return;
    }
    platform::Log::info("Item " + std::to_string(buttonNumber) + " of " + look->key + " is not bought: the stored look comes back");
    restoreStored(*look);
    // Beard and hair have no texture to swap back, so the previewed part disappears only with a
    // new model.
    if (!look->texture) reInstantiatePlayer();
}

void editPlayerMenuListener::restoreStored(const Look& look) {
    const std::string& stored = this->*look.stored;
    if (look.texture) {
        if (look.category == Category::GLOVE_MENU) setGlovesPose(false);
        // Textured rows store just the item number, so "Textures/Shoes/Shoes_" and "2" join into
        // the full resource path.
        LooksMaterials::putTexture((this->*look.material).get(), look.texture + stored);
    }
    look.set(stored);
}

// The common end of back and cancel; whatever was tried on must be settled before this call.
void editPlayerMenuListener::leave(const char* via) {
    platform::Log::info(std::string("The looks shop closes by ") + via);
    // Otherwise the next shop would open straight on this category instead of waiting for the bar.
    customMenuState = Category::MAIN_CUSTOMMENU_STATE;
    // Set before closeRoot, so that OnDisable takes this as an orderly exit and does not restore
    // over a choice just kept.
    isCancelButtonClicked = true;
    if (Player) platform::destroy(Player); // the choice screen shows its own models
    platform::instantiate(platform::Resources::loadTemplate("Menus/PlayerCustomizationMenu"));
    ScreenHandover::closeRoot(*this);
}

void editPlayerMenuListener::backButtonClicked() {
    keepOrRestoreTapped();
    // Still needed here: with nothing tapped, the call above returns early and leaves the pose on.
    if (shown_ == Category::GLOVE_MENU) setGlovesPose(false);
    leave("its back button");
}

// Puts back the open category's stored look whether or not the tapped item is bought. Categories
// left earlier were already settled by CategoryButtonClicked.
void editPlayerMenuListener::cancelButtonClicked() {
    isCancelButtonClicked = true;
    if (const Look* look = lookOf(shown_)) restoreStored(*look);
    reInstantiatePlayer();
    // Longer than the 0.1 s of the rebuild, so the new model exists and Player points to it when
    // leave destroys it.
    invoke("exitButtonClicked", 0.2f);
}

void editPlayerMenuListener::exitButtonClicked() { leave("cancel"); }

// Returns the open category to its starting look and stores that at once; there is no purchase
// check because the reset looks are free.
void editPlayerMenuListener::defaultResetButtonClicked() {
    platform::Log::info("Default reset");
    isResetButtonClicked = true;
    const Look* look = lookOf(shown_);
    if (!look) return;
    switch (look->category) {
    case Category::BEARD_MENU:
    case Category::HAIR_MENU: {
        *look->modelNumber = 0;
        const char* tag = look->category == Category::BEARD_MENU ? "Beard" : "Hair";
        // The part may be absent, since the model can be bare already; the reset still goes on to
        // store the choice.
        if (GameObject* part = GameObject::findWithTag(tag)) {
            platform::destroy(part);
        } else {
            platform::Log::info(std::string("The menu model wears no \"") + tag + "\" to take off");
        }
        this->*look->stored = look->resetChoice;
        look->set(look->resetChoice);
        reInstantiatePlayer();
        break;
    }
    case Category::TATTOO_MENU:
        if (!tatoosTextures.empty()) {
            LooksMaterials::putTexture(OwnPlayerTattooMaterial.get(), look->texture + std::string("0"));
            tatoosTextures = look->resetChoice;
            look->set(look->resetChoice);
        }
        break;
    // Gloves, shirt, skin, shorts and shoes return to item 1, for example
    // "Textures/Shoes/Shoes_1". The shared material changes in place, so no new model is needed.
    default:
        *look->modelNumber = look->resetNumber;
        LooksMaterials::putTexture((this->*look->material).get(), look->texture + std::to_string(look->resetNumber));
        this->*look->stored = look->resetChoice;
        look->set(look->resetChoice);
        break;
    }
    if (buyButtonWidget) buyButtonWidget->setActive(false);
}

void editPlayerMenuListener::textureButtonClicked() {
    // Whatever was only tried on goes back first, as it does on every way out.
    keepOrRestoreTapped();
    // Tells OnDisable that the looks are settled. Unlike leave, this way out does not destroy the
    // menu model.
    isCancelButtonClicked = true;
    customMenuState = Category::MAIN_CUSTOMMENU_STATE;
    platform::instantiate(platform::Resources::loadTemplate("Menus/CustomizePlayerMenu"));
    ScreenHandover::closeRoot(*this);
}

// Finds the old model by tag, so it works even if Player does not refer to it. Until the delayed
// call there is no menu model, which is why users of Player test it first.
void editPlayerMenuListener::reInstantiatePlayer() {
    if (GameObject* model = GameObject::findWithTag("MyPlayer")) platform::destroy(model);
    invoke("instantiatePlayer", 0.1f);
}

void editPlayerMenuListener::instantiatePlayer() {
    GameObject* model = platform::instantiate(platform::Resources::loadTemplate(kModel));
    if (model) {
        platform::Tween::rotateTo(model, {{"y", 360}, {"Time", 4}});
        Player = model;
        // A new model's animator does not carry over the pose set on the old one.
        if (shown_ == Category::GLOVE_MENU) setGlovesPose(true);
    }
    // Drops rebuilds still waiting: taps at 0 s and 0.05 s schedule calls for 0.1 s and 0.15 s,
    // and without this the second would add another model.
    cancelInvoke("instantiatePlayer");
}

void editPlayerMenuListener::OnDisable() {
    platform::Log::info("Disable Function from Post customization Menu");
    // Runs the restore for exits that settled nothing themselves, and once at most, thanks to
    // restored_.
    if (!isCancelButtonClicked && !restored_) {
        platform::Log::info("Disable Function called due to to force exit.");
        // The looks read at start go back on at once: the model is kept as it is (its shared
        // materials show the restored looks), since the screen may not outlive this frame.
        if (const Look* look = lookOf(shown_)) restoreStored(*look);
        if (shown_ == Category::GLOVE_MENU) setGlovesPose(false);
        restored_ = true;
    }
    isCancelButtonClicked = false;
}

void editPlayerMenuListener::OnDestroy() {
    // The event is static and outlives the shop; a handler left on it would be called on a
    // destroyed object.
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(this, &editPlayerMenuListener::AlertDialogConfirmButtonClicked);
}

void editPlayerMenuListener::OnApplicationPause(bool) { platform::Log::info("Pause Function called ..."); }

// Built once and shared by all instances. Names passed to invoke and onClick.add, such as
// "instantiatePlayer", "exitButtonClicked" and "ItemButtonClicked", are looked up as text, so
// renaming a method means changing its entry and those strings too.
const platform::MethodTable& editPlayerMenuListener::methods() const {
    static const auto table = platform::MethodTable::of<editPlayerMenuListener>({
        {"CategoryButtonClicked", &editPlayerMenuListener::CategoryButtonClicked},
        {"ItemButtonClicked", &editPlayerMenuListener::ItemButtonClicked},
        {"buyButtonClicked", &editPlayerMenuListener::buyButtonClicked},
        {"backButtonClicked", &editPlayerMenuListener::backButtonClicked},
        {"cancelButtonClicked", &editPlayerMenuListener::cancelButtonClicked},
        {"defaultResetButtonClicked", &editPlayerMenuListener::defaultResetButtonClicked},
        {"exitButtonClicked", &editPlayerMenuListener::exitButtonClicked},
        {"textureButtonClicked", &editPlayerMenuListener::textureButtonClicked},
        {"makeParent", &editPlayerMenuListener::makeParent},
        {"setBuyButtonValues", &editPlayerMenuListener::setBuyButtonValues},
        {"reInstantiatePlayer", &editPlayerMenuListener::reInstantiatePlayer},
        {"instantiatePlayer", &editPlayerMenuListener::instantiatePlayer},
        {"AlertDialogConfirmButtonClicked", &editPlayerMenuListener::AlertDialogConfirmButtonClicked},
        {"enableButtonFunctionality", &editPlayerMenuListener::enableButtonFunctionality},
        {"resetPlayerForPlacement", &editPlayerMenuListener::resetPlayerForPlacement},
    });
    return table;
}
