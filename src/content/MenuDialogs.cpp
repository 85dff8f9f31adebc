// The confirm, not-enough-coins, entry-fee and no-video dialogs. Each is a root of its own
// above the current screen: a body that pops in, its texts, OK and close. The confirm and
// not-enough-coins dialogs are registered for the template registry and by resource path
// (one template under both).
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "frontend/NoAdsAvailableManager.hpp"
#include "platform/core/Template.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/MatchFeeDialogListener.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

// Higher than kDialogDepth (20), so a notice can open over a dialog that is already up, such as
// the entry-fee dialog.
constexpr int kNoticeDepth = 25;
const platform::Vector2 kBodySize{900.0f, 560.0f};
const platform::Vector2 kButtonSize{240.0f, 90.0f};
const platform::Vector2 kCloseSize{80.0f, 80.0f};
const platform::Vector2 kOkAt{0.0f, -190.0f};
// With its 80 x 80 size the close button reaches 460 and 290, so it overhangs the body's top right
// corner (450, 280) by 10 each way.
const platform::Vector2 kCloseAt{420.0f, 250.0f};

// The questions and notices stand over any screen or dialog that asks them.
GameObject* body(GameObject& root, int depth = kNoticeDepth) {
    // The depth goes to the root's panel, so it applies to the backdrop and body together.
    rootPanel(root, depth, kDialogBackdrop);
    GameObject* b = node("Body", root.transform());
    b->addComponent<platform::Sprite>()->setSize(kBodySize);
    return b;
}

// Message and coin figure are made without words and handed to the manager, which makes one dialog
// usable for different questions.
void buildAlertDialog(GameObject& root) {
    auto* dialog = root.addComponent<AlertDialogManager>();
    GameObject* b = body(root);
    dialog->alertBoxBody = b;
    dialog->descriptionLabel = label("Message", b->transform(), {0.0f, 80.0f}, {780.0f, 200.0f});
    // Icon and figure share this parent, so a question without a price can drop both by hiding
    // coinWidget.
    GameObject* coins = node("CoinWidget", b->transform(), {0.0f, -60.0f});
    picture("CoinIcon", coins->transform(), {-80.0f, 0.0f}, {64.0f, 64.0f}, "coin");
    dialog->coinLabel = label("Coins", coins->transform(), {40.0f, 0.0f}, {160.0f, 60.0f});
    dialog->coinWidget = coins;
    GameObject* ok = button("OkButton", b->transform(), kOkAt, kButtonSize, dialog, "okButtonClicked");
    // Uses the full button area, where captioned() would make the text 234 x 72.
    label("Label", ok->transform(), {}, kButtonSize, "OK");
    dialog->closeButton = captioned(button("CloseButton", b->transform(), kCloseAt, kCloseSize, dialog, "closeButtonClicked"), "✕");
}

// Unlike the other dialogs here, its message and figure are canvas texts.
void buildInsufficientAmountDialog(GameObject& root) {
    auto* dialog = root.addComponent<InsufficientAmountDialogListener>();
    GameObject* b = body(root);
    dialog->alertBoxBody = b;
    // These words are also the localization key, so correcting their spelling would change which
    // entry is looked up.
    label("Title", b->transform(), {0.0f, 210.0f}, {780.0f, 60.0f}, "InSufficient Coins");
    // Not passed through canvasTwin(), because no label shows the same message: disabling this
    // text would leave the dialog without it.
    dialog->descriptionLabel = text("Message", b->transform(), {0.0f, 90.0f}, {780.0f, 140.0f});
    dialog->neededCoinsLabel = text("NeededCoins", b->transform(), {0.0f, -30.0f}, {240.0f, 60.0f});
    // OK moves left of its usual place to make room for a second button. At 240 wide and centred
    // on -150 and 150, the two leave a gap of 60.
    captioned(button("OkButton", b->transform(), {-150.0f, -190.0f}, kButtonSize, dialog, "okButtonClicked"), "OK");
    captioned(button("WatchVideoButton", b->transform(), {150.0f, -190.0f}, kButtonSize, dialog, "Watch_Video"), "Watch Video");
    dialog->closeButton = captioned(button("CloseButton", b->transform(), kCloseAt, kCloseSize, dialog, "closeButtonClicked"), "✕");
}

void buildEntryFeeDialog(GameObject& root) {
    auto* dialog = root.addComponent<MatchFeeDialogListener>();
    // Takes the ordinary dialog depth instead of the default, which keeps it below the notices at
    // 25.
    GameObject* b = body(root, kDialogDepth);
    dialog->alertBoxBody = b;
    // Three figures in coins, each after the word for it: what entering costs, the
    // tournament's prize and what its matches reward.
    label("CoinsHeading", b->transform(), {150.0f, 210.0f}, {220.0f, 50.0f}, "Coins");
    // The first string of a pair names the object and the second is the visible word and its key.
    const char* rows[][2] = {{"FeeTitle", "Entry fee"}, {"PrizeTitle", "Prize"}, {"RewardTitle", "Reward"}};
    // Gives y 130, 40 and -50. The three figures below repeat these heights by hand, so a change
    // to the step or the order has to be made in both places.
    for (int i = 0; i < 3; ++i) {
        label(rows[i][0], b->transform(), {-130.0f, 130.0f - 90.0f * static_cast<float>(i)}, {300.0f, 60.0f}, rows[i][1]);
    }
    // The entry fee goes into the field called descriptionLabel; the two below have fields named
    // for their figures.
    dialog->descriptionLabel = label("Fee", b->transform(), {150.0f, 130.0f}, {220.0f, 60.0f});
    dialog->winningPrize = label("Prize", b->transform(), {150.0f, 40.0f}, {220.0f, 60.0f});
    dialog->rewardLabel = label("Reward", b->transform(), {150.0f, -50.0f}, {220.0f, 60.0f});
    captioned(button("OkButton", b->transform(), kOkAt, kButtonSize, dialog, "okButtonClicked"), "OK");
    dialog->closeButton = captioned(button("CloseButton", b->transform(), kCloseAt, kCloseSize, dialog, "closeButtonClicked"), "✕");
}

// The smallest of the four: the manager gets only the message label, and neither button is kept in
// a field.
void buildNoAdsAvailable(GameObject& root) {
    auto* notice = root.addComponent<NoAdsAvailableManager>();
    GameObject* b = body(root);
    notice->descriptionLabel = label("Message", b->transform(), {0.0f, 60.0f}, {780.0f, 200.0f});
    captioned(button("OkButton", b->transform(), kOkAt, kButtonSize, notice, "okButtonClicked"), "OK");
    captioned(button("CloseButton", b->transform(), kCloseAt, kCloseSize, notice, "closeButtonClicked"), "✕");
}

} // namespace

// The alert and coin templates are made once and added under two paths each, so both paths lead to
// the same template.
void registerMenuDialogs() {
    const platform::TemplateRef alert = platform::makeTemplate("AlertDialog", buildAlertDialog);
    addTemplate("PrefabsContainer/AlertDialogue", alert);
    addTemplate("SubMenus/AlertDialog", alert);
    // The spelling differs between the template name and the first path below. These are lookup
    // strings, so each must stay as its callers write it.
    const platform::TemplateRef coins = platform::makeTemplate("InsufficientAmoutDialog", buildInsufficientAmountDialog);
    addTemplate("PrefabsContainer/InsufficientAmountDialogue", coins);
    addTemplate("SubMenus/InsufficientAmoutDialog", coins);
    addTemplate("SubMenus/EntryFeeDialog", "EntryFeeDialog", buildEntryFeeDialog);
    addTemplate("SubMenus/NoAdsAvailable", "NoAdsAvailable", buildNoAdsAvailable);
}

} // namespace content
