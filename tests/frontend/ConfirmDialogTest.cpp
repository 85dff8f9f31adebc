// The confirm, not-enough-coins, entry-fee and no-video dialogs as a player meets them.
#include <string>

#include "MenuFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"
#include "platform/ui/Ease.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Text.hpp"
#include "screens/AdConstants.hpp"
#include "screens/AlertDialogManager.hpp"
#include "screens/InsufficientAmountDialogListener.hpp"
#include "screens/MatchFeeDialogListener.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace frontend_testing {
namespace {

using platform::GameObject;

// A screen that asks a question through one of the dialogs, as the screens of the game do:
// its handler counts the answer and removes itself.
template <class Dialog>
class Asker : public platform::Behaviour {
public:
    // Runs on over the asker's whole life and is not reset between dialogs, so a second answered
    // question reads 2.
    int answers = 0;
    // Some screens (the pause screen) remove their handler only when they are destroyed.
    bool removesItself = true;
    // Subscribes to the dialog type's static event, which needs no open dialog, so a screen can
    // ask first and open the dialog afterwards. A second call adds a second subscription.
    void ask() { Dialog::AlertDialogConfirmButtonClicked.add(this, &Asker::onConfirm); }
    // Takes its own subscription off while the event is still being raised, so the event has to
    // cope with a list that changes during the call.
    void onConfirm() {
        ++answers;
        if (removesItself) Dialog::AlertDialogConfirmButtonClicked.remove(this, &Asker::onConfirm);
    }
};

// Fixture for the dialogs over the main menu. A dialog is set up through static fields of its
// class and answers through a static event, so values and subscribers outlive the dialog itself;
// tests set the fields before opening and subscribe before tapping.
class ConfirmDialog : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenuScene(MenuManager::MenuState::MAIN_MENU);
    }
    // Puts the handler on an object of its own, so that a test can destroy one asking screen and
    // leave the others standing.
    template <class Dialog>
    Asker<Dialog>* asker(const std::string& name) {
        return GameObject::create(name)->addComponent<Asker<Dialog>>();
    }
    GameObject* openAlert() {
        GameObject* d = platform::instantiate(PrefabsContainer::instance->AlertDialogue);
        // The body grows from nothing for 0.6 s; after this it has its full size and the test can
        // tap its buttons.
        run(0.6f);
        return d;
    }
    // Opens a dialog by resource path instead of through the prefabs container, with the same wait
    // for the pop-in.
    void open(const std::string& path) {
        platform::instantiate(platform::Resources::loadTemplate(path));
        run(0.6f);
    }
    // Two screens ask, the player closes the dialog: neither is answered then or later, and
    // the next question is answered only by who asks it.
    template <class Dialog>
    void closeDropsEverySubscriber(const std::string& path, const std::string& root) {
        // Names the dialog in failure messages, since this body runs for more than one dialog
        // type.
        SCOPED_TRACE(root);
        auto* screen = asker<Dialog>(root + "Screen");
        auto* other = asker<Dialog>(root + "OtherScreen");
        screen->ask();
        other->ask();
        // Set before opening, because a dialog opened without the flag has no close button to tap.
        Dialog::enableCloseButton = true;
        open(path);
        tap(root + "/Body/CloseButton");
        EXPECT_FALSE(exists(root));
        EXPECT_FALSE(Dialog::AlertDialogConfirmButtonClicked.hasSubscribers());
        // A new asker after the close shows that the event still works, and that the first two
        // were dropped for good and not just passed over once.
        auto* third = asker<Dialog>(root + "ThirdScreen");
        third->ask();
        open(path);
        tap(root + "/Body/OkButton");
        EXPECT_EQ(screen->answers + other->answers, 0);
        EXPECT_EQ(third->answers, 1);
    }
};

// The time scale is 0 throughout, so the growth must run on real time; on game time the dialog
// would stay at scale zero in a paused match.
TEST_F(ConfirmDialog, PopsInOverSixTenthsOfASecondWithABounceAlsoWhenPaused) {
    platform::Time::setTimeScale(0.0f);
    AlertDialogManager::descriptionText = "Reset?";
    AlertDialogManager::enableCloseButton = true;
    platform::instantiate(PrefabsContainer::instance->AlertDialogue);
    GameObject* body = GameObject::find("AlertDialog/Body");
    ASSERT_NE(body, nullptr);
    engine->step();
    const float early = body->transform()->localScale().x;
    EXPECT_LT(early, 0.3f) << "it starts from nothing";
    // One frame has already passed in the step above, so this brings the total to 0.3 s, half of
    // the 0.6 s. That is the 0.5 given to the ease function below.
    run(0.3f - 1.0f / 60.0f);
    EXPECT_NEAR(body->transform()->localScale().y, platform::evaluateEase(platform::Ease::EaseOutBounce, 0.5f), 0.05f);
    // Reaches the end of the animation, where the scale must be exactly 1 and not just close to
    // it.
    run(0.3f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().z, 1.0f);
    EXPECT_EQ(GameObject::find("AlertDialog/Body/Message")->getComponent<platform::Label>()->text(), "Reset?");
}

TEST_F(ConfirmDialog, OkAnswersOnceAndCloses) {
    auto* screen = asker<AlertDialogManager>("Screen");
    screen->ask();
    openAlert();
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(screen->answers, 1);
    EXPECT_FALSE(exists("AlertDialog"));
    EXPECT_FALSE(AlertDialogManager::AlertDialogConfirmButtonClicked.hasSubscribers());

    // Two taps before the dialog is gone (it goes at the end of the frame): one answer, also
    // for a handler that stays subscribed.
    screen->removesItself = false;
    screen->ask();
    openAlert();
    // Uses tapPath twice with no frame in between, so the second tap meets a dialog that is
    // closing but still there.
    platform::UIInput::tapPath("AlertDialog/Body/OkButton");
    platform::UIInput::tapPath("AlertDialog/Body/OkButton");
    engine->step();
    EXPECT_EQ(screen->answers, 2);
    EXPECT_FALSE(exists("AlertDialog"));
}

// Subscriptions are not merged. Both calls arrive although the handler removes itself during the
// first, so the raise goes by the subscribers present when it began.
TEST_F(ConfirmDialog, OneHandlerAddedTwiceAnswersTwiceOnOneOk) {
    auto* screen = asker<AlertDialogManager>("Screen");
    screen->ask();
    screen->ask();
    openAlert();
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(screen->answers, 2);
}

// Run for two dialog types, as each has its own static event and its own flags.
TEST_F(ConfirmDialog, CloseDropsEverySubscriberAndNobodyAnswers) {
    closeDropsEverySubscriber<AlertDialogManager>("SubMenus/AlertDialog", "AlertDialog");
    closeDropsEverySubscriber<MatchFeeDialogListener>("SubMenus/EntryFeeDialog", "EntryFeeDialog");
}

// The destroyed screen's handler does not run, so it cannot take itself off the list; the event
// must still end up empty, and the other asker gets its one answer.
TEST_F(ConfirmDialog, AScreenDestroyedWhileAskingNeverAnswers) {
    auto* gone = asker<AlertDialogManager>("GoneScreen");
    auto* stays = asker<AlertDialogManager>("Screen");
    gone->ask();
    stays->ask();
    platform::destroy(gone->gameObject());
    engine->step();
    openAlert();
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(stays->answers, 1);
    EXPECT_FALSE(AlertDialogManager::AlertDialogConfirmButtonClicked.hasSubscribers());
}

// The static fields are not reset when a dialog closes. An opener that leaves one out gets the
// value of the opener before it, and the coin widget goes away only once the flag is set to false.
TEST_F(ConfirmDialog, FlagsShapeTheDialogAndKeepThePreviousOpenersValues) {
    AlertDialogManager::enableCloseButton = false;
    AlertDialogManager::shouldShowCoinWidget = true;
    AlertDialogManager::coinText = "150";
    openAlert();
    EXPECT_FALSE(exists("AlertDialog/Body/CloseButton")) << "no close button when not enabled";
    ASSERT_TRUE(exists("AlertDialog/Body/CoinWidget"));
    EXPECT_EQ(GameObject::find("AlertDialog/Body/CoinWidget/Coins")->getComponent<platform::Label>()->text(), "150");
    // tapPath gives back nullptr when it finds nothing to tap at the path.
    EXPECT_EQ(platform::UIInput::tapPath("AlertDialog/Body/CloseButton"), nullptr);
    tap("AlertDialog/Body/OkButton");

    // The next opener sets no coin flag: the widget shows as the last one left it.
    AlertDialogManager::enableCloseButton = true;
    openAlert();
    EXPECT_TRUE(exists("AlertDialog/Body/CoinWidget"));
    EXPECT_TRUE(exists("AlertDialog/Body/CloseButton"));
    tap("AlertDialog/Body/CloseButton");
    AlertDialogManager::shouldShowCoinWidget = false;
    openAlert();
    EXPECT_FALSE(exists("AlertDialog/Body/CoinWidget"));
}

// Both ways of opening share the same static event, so a subscriber is answered whichever one made
// the dialog.
TEST_F(ConfirmDialog, TheResourcePathGivesTheSameDialog) {
    auto* screen = asker<AlertDialogManager>("Screen");
    screen->ask();
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/AlertDialog"));
    run(0.6f);
    tap("AlertDialog/Body/OkButton");
    EXPECT_EQ(screen->answers, 1);
}

TEST_F(ConfirmDialog, NotEnoughCoinsShowsTheShortfallAndAlwaysHasItsCloseButton) {
    using Coins = InsufficientAmountDialogListener;
    Coins::descriptionText = "Not enough coins to unlock";
    Coins::enableCloseButton = false; // read by nobody
    GameConstants::neededCoins = 35;
    // Started before the OK tap, whose log line is checked further down.
    platform::LogCapture log;
    auto* screen = asker<Coins>("Screen");
    screen->ask();
    platform::instantiate(PrefabsContainer::instance->InsufficientAmountDialogue);
    run(0.6f);
    const std::string dialog = "InsufficientAmoutDialog/Body/";
    EXPECT_EQ(GameObject::find(dialog + "NeededCoins")->getComponent<platform::Text>()->text(), "35");
    EXPECT_EQ(GameObject::find(dialog + "Message")->getComponent<platform::Text>()->text(), "Not enough coins to unlock");

    // The video button asks for a reward and leaves the dialog open.
    tap(dialog + "WatchVideoButton");
    // Records what the reward is for, so that it can be told apart from rewards asked for
    // elsewhere. The dialog stays open, as the question itself has not been answered yet.
    EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::Insufficient);
    EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnRewarded) << "the menu scene has its UI root";
    EXPECT_TRUE(exists("InsufficientAmoutDialog"));

    tap(dialog + "OkButton");
    EXPECT_EQ(screen->answers, 1);
    EXPECT_TRUE(log.contains("ok button taped on alertbox"));
    EXPECT_FALSE(exists("InsufficientAmoutDialog"));

    // A second opener that sets only the shortfall shows the last message; close drops all.
    screen->ask();
    GameConstants::neededCoins = 100;
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/InsufficientAmoutDialog"));
    run(0.6f);
    EXPECT_EQ(GameObject::find(dialog + "NeededCoins")->getComponent<platform::Text>()->text(), "100");
    EXPECT_EQ(GameObject::find(dialog + "Message")->getComponent<platform::Text>()->text(), "Not enough coins to unlock");
    tap(dialog + "CloseButton");
    EXPECT_FALSE(exists("InsufficientAmoutDialog"));
    EXPECT_FALSE(Coins::AlertDialogConfirmButtonClicked.hasSubscribers());
    // Still 1 from the earlier OK: the close button gave no answer.
    EXPECT_EQ(screen->answers, 1);
}

TEST_F(ConfirmDialog, EntryFeeShowsFeePrizeAndReward) {
    using Fee = MatchFeeDialogListener;
    // The fee travels in descriptionText, while prize and reward have fields of their own. All
    // three are texts and are shown as they were given.
    Fee::descriptionText = "150";
    Fee::winningPrizeValue = "300";
    Fee::rewardValue = "20";
    Fee::enableCloseButton = false;
    auto* screen = asker<Fee>("Screen");
    screen->ask();
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/EntryFeeDialog"));
    run(0.6f);
    EXPECT_EQ(GameObject::find("EntryFeeDialog/Body/Fee")->getComponent<platform::Label>()->text(), "150");
    EXPECT_EQ(GameObject::find("EntryFeeDialog/Body/Prize")->getComponent<platform::Label>()->text(), "300");
    EXPECT_EQ(GameObject::find("EntryFeeDialog/Body/Reward")->getComponent<platform::Label>()->text(), "20");
    EXPECT_FALSE(exists("EntryFeeDialog/Body/CloseButton"));
    tap("EntryFeeDialog/Body/OkButton");
    EXPECT_EQ(screen->answers, 1);
    EXPECT_FALSE(exists("EntryFeeDialog"));
}

// The five seconds are game time, unlike the pop-in of the confirm dialog. Eight seconds at scale
// 0 count for nothing, and the notice goes once the clock has run for 5.1 s more.
TEST_F(ConfirmDialog, NoVideoNoticeClosesItselfAfterFiveSecondsOfGameTime) {
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/NoAdsAvailable"));
    engine->step();
    EXPECT_EQ(GameObject::find("NoAdsAvailable/Body/Message")->getComponent<platform::Label>()->text(),
              "No ads available right now \n Try Again later");
    platform::Time::setTimeScale(0.0f);
    run(8.0f);
    EXPECT_TRUE(exists("NoAdsAvailable")) << "it waits while the game is paused";
    platform::Time::setTimeScale(1.0f);
    run(5.1f);
    EXPECT_FALSE(exists("NoAdsAvailable"));

    // A second notice, closed by its button right after the first frame, shows that the player
    // need not wait for the timer.
    platform::instantiate(platform::Resources::loadTemplate("SubMenus/NoAdsAvailable"));
    engine->step();
    tap("NoAdsAvailable/Body/OkButton");
    EXPECT_FALSE(exists("NoAdsAvailable"));
}

} // namespace
} // namespace frontend_testing
