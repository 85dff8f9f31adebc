// The looks shop ("Menus/PostCustomizationMenu"): the category bar, the place the category's
// pack goes, the skin buttons, the buy widget with its price, the colour picker and the back,
// cancel, default-reset and texture-picker buttons; the category packs ("SubMenus/GlovePack"
// ...: item buttons named by their numbers, each with its price tag); the menu wrestler
// model of the looks ("Prefabs/Player_Menu", tag "MyPlayer": the chosen wrestler with its
// head and hand marks, its beard and hair as the stored choices have them); and the gloves
// and body texture picker ("Menus/CustomizePlayerMenu").
#include <string>

#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/CustomizePlayerMenuListener.hpp"
#include "frontend/LooksColorPicker.hpp"
#include "frontend/LooksMaterials.hpp"
#include "frontend/changeShirt.hpp"
#include "frontend/editPlayerMenuListener.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RawImage.hpp"
#include "state/GameConstants.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

const platform::Vector2 kIcon{110.0f, 110.0f};
const platform::Vector2 kWide{260.0f, 90.0f};
const platform::Vector2 kItem{150.0f, 150.0f};

// One category pack: the template path it is registered under, the sprite prefix that gets the
// item number appended, and how many item buttons to build. Zero items gives a pack that is only
// its positioned root.
struct Pack {
    const char* path;
    const char* sprite;
    int items;
};
// The skin pack has no items of its own: the skin buttons are built straight into the shop under
// "SkinItems", with their click handlers and price labels already tied to the listener.
constexpr Pack kPacks[] = {
    {"SubMenus/GlovePack", "gloves_", 6}, {"SubMenus/ShirtPack", "shirt_", 6},   {"SubMenus/BeardPack", "beard_", 6},
    {"SubMenus/SkinColorPack", "skin_", 0}, {"SubMenus/HairsPack", "hair_", 6}, {"SubMenus/ShortsPack", "shorts_", 6},
    {"SubMenus/TattooPack", "tattoo_", 6}, {"SubMenus/ShoesPack", "shoes_", 6},
};
// The position in this list plus one is the number passed to CategoryButtonClicked, so "Skin"
// sends 4. Reordering the names changes what each button sends, and the loop that reads them
// counts to a fixed 8.
constexpr const char* kCategories[] = {"Gloves", "Shirt", "Beard", "Skin", "Hair", "Shorts", "Tattoo", "Shoes"};

// An item button named by its number with its price tag; the first item's tag reads "Free",
// the others' their price with the word "coins".
GameObject* itemButton(int n, platform::Transform* parent, platform::Vector2 at, const std::string& sprite) {
    // The number serves as both object name and sprite suffix: item 3 with the prefix "gloves_" is
    // named "3" and shows "gloves_3".
    GameObject* item = picture(std::to_string(n), parent, at, kItem, sprite + std::to_string(n))->gameObject();
    item->addComponent<platform::TapCollider>();
    item->addComponent<platform::Button>();
    GameObject* tag = picture("PriceTag", item->transform(), {0.0f, -90.0f}, {160.0f, 40.0f}, "price_tag")->gameObject();
    // Only item 1 gets its price text here. For the others "Price" is made without text and moved
    // left to leave room for the "coins" label, so the number has to be set on that label later.
    if (n == 1) {
        label("Price", tag->transform(), {}, {150.0f, 36.0f})->setText("Free");
    } else {
        label("Price", tag->transform(), {-35.0f, 0.0f}, {80.0f, 36.0f});
        label("Coins", tag->transform(), {40.0f, 0.0f}, {72.0f, 36.0f})->setText("coins");
    }
    return item;
}

// Lays the items in one row, 180 apart and starting at -450, so six items end at +450 and the row
// is centred on the root. Another item count would leave the row off centre unless the start is
// changed too.
void buildPack(GameObject& root, const Pack& pack) {
    root.transform()->setPosition({kScreenCentreX, kScreenCentreY, 0.0f});
    for (int n = 1; n <= pack.items; ++n) {
        itemButton(n, root.transform(), {-450.0f + 180.0f * static_cast<float>(n - 1), 0.0f}, pack.sprite);
    }
}

// The listener is added before the widgets because the buttons bind to it by method name and its
// fields are filled as the pieces are made. The handler names are plain strings, so renaming a
// listener method means changing them here as well.
void buildLooksShop(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* shop = root.addComponent<editPlayerMenuListener>();
    platform::Transform* t = root.transform();
    // The body and shirt materials are requested again below, under the same names, for the colour
    // picker, so the names must stay in step.
    shop->OwnPlayerGlovesMaterial = LooksMaterials::get("OwnPlayerGlovesMaterial");
    shop->OwnPlayerBodyMaterial = LooksMaterials::get("OwnPlayerBodyMaterial");
    shop->OwnPlayerTattooMaterial = LooksMaterials::get("OwnPlayerTattooMaterial");
    shop->OwnPlayerShortsMaterial = LooksMaterials::get("OwnPlayerShortsMaterial");
    shop->OwnPlayerShoesMaterial = LooksMaterials::get("OwnPlayerShoesMaterial");
    shop->OwnPlayerShirtMaterial = LooksMaterials::get("OwnPlayerShirtMaterial");

    GameObject* bar = node("Categories", t, {0.0f, 350.0f}); // below the header bar
    // Eight buttons 220 apart starting at -770 put the last one at +770, which keeps the bar
    // centred.
    for (int c = 1; c <= 8; ++c) {
        GameObject* b = button(kCategories[c - 1], bar->transform(), {-770.0f + 220.0f * static_cast<float>(c - 1), 0.0f},
                               {200.0f, 90.0f}, shop, "CategoryButtonClicked");
        // The handler given to button() carries no category number, so it is cleared and added
        // again with c as its argument. Without the clear, one click would run both entries.
        b->getComponent<platform::Button>()->onClick.clear();
        b->getComponent<platform::Button>()->onClick.add(shop, "CategoryButtonClicked", platform::Value{c});
        label("Label", b->transform(), {}, {190.0f, 80.0f}, kCategories[c - 1]);
    }
    // Starts empty, at the same spot as "SkinItems" below, so a pack placed here and the skin
    // buttons share one area of the screen.
    shop->parentPrefab = node("Items", t, {0.0f, -180.0f});

    GameObject* skins = node("SkinItems", t, {0.0f, -180.0f});
    for (int n = 1; n <= 3; ++n) {
        GameObject* item = itemButton(n, skins->transform(), {-180.0f + 180.0f * static_cast<float>(n - 1), 0.0f}, "skin_");
        // The click hands over the item's own object, whose name is its number, so the handler can
        // tell which of the three was tapped.
        item->getComponent<platform::Button>()->onClick.add(shop, "ItemButtonClicked", platform::Ref<GameObject>(item));
        // The lookup path depends on the names "PriceTag" and "Price" given in itemButton;
        // renaming either there breaks it. Labels are added in item order, so index 0 belongs to
        // skin 1.
        shop->skinPrices.emplace_back(item->transform()->find("PriceTag/Price")->gameObject()->getComponent<platform::Label>());
    }
    // Hidden until the listener shows it, since it would otherwise lie over whatever is placed in
    // "Items".
    skins->setActive(false);
    shop->skinMenuItems = skins;

    GameObject* buy = button("BuyButton", t, {700.0f, -380.0f}, {320.0f, 90.0f}, shop, "buyButtonClicked");
    // "Buy for N coins": the price of the item tried on.
    label("Label", buy->transform(), {-95.0f, 0.0f}, {110.0f, 56.0f})->setText("Buy for");
    // Only the number in the middle is handed to the listener; the words on both sides are fixed
    // text.
    shop->buyButtonPriceLabel = label("Price", buy->transform(), {20.0f, 0.0f}, {100.0f, 56.0f});
    label("Coins", buy->transform(), {110.0f, 0.0f}, {90.0f, 44.0f})->setText("coins");
    shop->buyButtonWidget = buy;

    GameObject* picker = node("ColorPicker", t, {700.0f, 60.0f});
    auto* chart = picker->addComponent<platform::RawImage>();
    auto* colours = picker->addComponent<LooksColorPicker>();
    colours->ColorTexture = platform::Resources::load<platform::Texture>("Textures/ColorPicker");
    chart->setTexture(colours->ColorTexture);
    // The chart is drawn one unit per texel, as a square with the texture's width as its side: a
    // 64-texel chart gives 64 by 64. The picture and its tap area take the same side, so a touch
    // position maps directly onto a texel. A missing texture falls back to 64 rather than being
    // dereferenced.
    const float side = colours->ColorTexture ? static_cast<float>(colours->ColorTexture->width) : 64.0f;
    chart->setSize({side, side});
    picker->addComponent<platform::TapCollider>()->size = {side, side};
    // The picker's skin colour works on the body material, the same name the shop holds as
    // OwnPlayerBodyMaterial.
    colours->skinMaterial = LooksMaterials::get("OwnPlayerBodyMaterial");
    colours->hairMaterial = LooksMaterials::get("OwnPlayerHairMaterial");
    colours->moustacheMaterial = LooksMaterials::get("OwnPlayerMoustacheMaterial");
    colours->beardMaterial = LooksMaterials::get("OwnPlayerBeardMaterial");
    colours->shirtMaterial = LooksMaterials::get("OwnPlayerShirtMaterial");
    picker->setActive(false);
    shop->colorPickerWidget = picker;

    captioned(button("BackButton", t, {-840.0f, -380.0f}, kIcon, shop, "backButtonClicked"), "Back");
    captioned(button("CancelButton", t, {-560.0f, -380.0f}, kWide, shop, "cancelButtonClicked"), "Cancel");
    captioned(button("ResetButton", t, {-260.0f, -380.0f}, kWide, shop, "defaultResetButtonClicked"), "Reset");
    GameObject* textures = button("TextureButton", t, {100.0f, -380.0f}, kWide, shop, "textureButtonClicked");
    label("Label", textures->transform(), {}, kWide, "Gloves & body");
}

// The looks' wrestler: the chosen wrestler's model, its marks and its stored beard and hair.
void buildLooksModel(GameObject& root) {
    root.setTag("MyPlayer");
    root.addComponent<platform::Animator>()->loadController("LooksMenuController");
    // The selection is read when this builder runs, so a model that is already built does not
    // follow a later change of wrestler.
    const int wrestler = GameConstants::GetSelectedPlayer();
    // Turns the 1-based wrestler number into a 0-based template index that wraps: 1 gives 0, and
    // kWrestlerTemplates + 1 gives 0 again. Adding the count before the modulo makes 0 wrap to the
    // last template instead of yielding -1.
    const std::string model = "PrefabsContainer/Wrestlers/" + std::to_string((wrestler - 1 + kWrestlerTemplates) % kWrestlerTemplates);
    // If the template cannot be loaded, the "Body" child is left out, but the marks below are
    // still made because they hang on the root and not on the body.
    if (auto tmpl = platform::Resources::loadTemplate(model)) platform::instantiate(tmpl, root.transform())->setName("Body");
    // The head and hand marks sit at fixed offsets from the root and carry the tags they are found
    // by. Beard and hair objects are children of the head mark, so they move with it.
    GameObject* head = GameObject::create("Head", root.transform());
    head->setTag("PlayerHead");
    head->transform()->setLocalPosition({0.0f, 1.7f, 0.0f});
    GameObject* left = GameObject::create("LeftHand", root.transform());
    left->setTag("leftHand");
    left->transform()->setLocalPosition({-0.4f, 1.0f, 0.0f});
    GameObject* right = GameObject::create("RightHand", root.transform());
    right->setTag("rightHand");
    right->transform()->setLocalPosition({0.4f, 1.0f, 0.0f});
    // The tagged object exists only when a beard is stored, so a search for the tag "Beard" can
    // come back empty.
    if (!GameConstants::getBeard().empty()) GameObject::create("Beard", head->transform())->setTag("Beard");
    auto* hairs = root.addComponent<changeShirt>();
    // The three variants are made whatever hair is stored, and their order in Hairs is their
    // index, 0 to 2. The tagged "Hair" object below depends on the stored choice.
    for (int v = 0; v < 3; ++v) {
        GameObject* variant = GameObject::create("HairVariant" + std::to_string(v), head->transform());
        hairs->Hairs.emplace_back(variant);
    }
    if (!GameConstants::getHair().empty()) GameObject::create("Hair", head->transform())->setTag("Hair");
}

// Two columns of back and next arrows, gloves on the left and body on the right, with one up and
// down pair shared below them. Every button reports to the one listener, which holds the two
// materials under the same names the shop uses.
void buildTexturePicker(GameObject& root) {
    rootPanel(root, kScreenDepth);
    auto* picker = root.addComponent<CustomizePlayerMenuListener>();
    picker->glovesMaterial = LooksMaterials::get("OwnPlayerGlovesMaterial");
    picker->bodyMaterial = LooksMaterials::get("OwnPlayerBodyMaterial");
    platform::Transform* t = root.transform();
    label("GlovesTitle", t, {-400.0f, 200.0f}, {300.0f, 60.0f}, "Gloves");
    captioned(button("BackGloves", t, {-600.0f, 100.0f}, kIcon, picker, "backGlovesArrowClicked"), "◀");
    captioned(button("NextGloves", t, {-200.0f, 100.0f}, kIcon, picker, "nextGlovesArrowClicked"), "▶");
    label("BodyTitle", t, {400.0f, 200.0f}, {300.0f, 60.0f}, "Body");
    captioned(button("BackBody", t, {200.0f, 100.0f}, kIcon, picker, "backBodyArrowClicked"), "◀");
    captioned(button("NextBody", t, {600.0f, 100.0f}, kIcon, picker, "nextBodyArrowClicked"), "▶");
    captioned(button("UpArrow", t, {-200.0f, -120.0f}, kIcon, picker, "upArrowClicked"), "▲");
    captioned(button("DownArrow", t, {200.0f, -120.0f}, kIcon, picker, "downArrowClicked"), "▼");
    captioned(button("BackButton", t, {-840.0f, 350.0f}, kIcon, picker, "backButtonClicked"), "Back");
    captioned(button("CustomizeButton", t, {-300.0f, -380.0f}, kWide, picker, "customizePlayerButtonClicked"), "Main Menu");
    captioned(button("NextButton", t, {700.0f, -380.0f}, kWide, picker, "nextButtonClicked"), "Next");
}

} // namespace

void registerLooksShop() {
    addTemplate("Menus/PostCustomizationMenu", "PostCustomizationMenu", buildLooksShop);
    for (const Pack& pack : kPacks) {
        // The template name is the path without its folder: "SubMenus/GlovePack" becomes
        // "GlovePack". The cut is by length alone, so each path in kPacks must begin with
        // "SubMenus/".
        const std::string name = std::string(pack.path).substr(std::string("SubMenus/").size());
        // Each builder keeps its own copy of the Pack; the strings it points to are literals and
        // live as long as the program.
        addTemplate(pack.path, name, [pack](GameObject& root) { buildPack(root, pack); });
    }
    // The path comes from the listener's own constant, so the shop and this registration cannot
    // drift apart.
    addTemplate(editPlayerMenuListener::kModel, "Player_Menu", buildLooksModel);
    addTemplate("Menus/CustomizePlayerMenu", "CustomizePlayerMenu", buildTexturePicker);
}

} // namespace content
