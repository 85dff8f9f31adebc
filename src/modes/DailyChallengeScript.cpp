/*
 * Compares the clock with the stored time of the last accepted challenge and offers or withholds
 * the button accordingly. Awake applies a pending reset, Start reads the dates through dayCheck,
 * and LateUpdate then sets the button and status text from them. Accepting writes a new
 * "PlayDate", sets the mode and two random teams, and replaces this screen with the versus screen.
 */
#include "modes/DailyChallengeScript.hpp"

#include <charconv>

#include "match/SelectEnemyPlayerScript.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/services/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TapCollider.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
// A stored date that cannot be read counts as the default (the challenge is available).
platform::DateTime readDate(const std::string& text, const char* key) {
    if (auto date = platform::DateTime::parse(text)) return *date;
    platform::Log::warning(std::string("The stored \"") + key + "\" \"" + text + "\" is not a date: " +
                           DailyChallengeScript::kDefaultDate + " is used");
    // The result is dereferenced unchecked, so kDefaultDate must stay a text that DateTime::parse
    // accepts.
    return *platform::DateTime::parse(DailyChallengeScript::kDefaultDate);
}
} // namespace

void DailyChallengeScript::Awake() {
    // The request is a static flag, cleared here so that one request gives one reset. It is
    // handled in Awake because Start reads "PlayDate" and must already find the reset value.
    if (SelectEnemyPlayerScript::resetDailyChallenge) {
        resetDailyChallenge();
        SelectEnemyPlayerScript::resetDailyChallenge = false;
    }
}

void DailyChallengeScript::resetDailyChallenge() {
    platform::PlayerPrefs::setString("PlayDate", kDefaultDate);
    platform::Log::info("challenge reset...");
}

void DailyChallengeScript::Start() {
    // The button stays inert until the first LateUpdate has compared the dates.
    setButton(false);
    dayCheck();
}

void DailyChallengeScript::dayCheck() {
    stringDate = platform::PlayerPrefs::getString("PlayDate", kDefaultDate);
    oldDate = readDate(stringDate, "PlayDate");
    // Without a stored "NextDate" the next challenge falls one day after the last accepted one.
    // The fallback is formatted and parsed again like a stored value, so format and parse must
    // agree on the layout.
    stringNextDate = platform::PlayerPrefs::getString("NextDate", oldDate.addDays(1).format());
    nextDate = readDate(stringNextDate, "NextDate");
}

void DailyChallengeScript::setButton(bool available) {
    platform::GameObject* button = dailyChallengeButton.get();
    if (!button) return;
    if (auto* collider = button->getComponent<platform::TapCollider>()) collider->setEnabled(available);
    if (auto* colour = button->getComponent<platform::Button>()) {
        colour->setDefaultColor(available ? platform::Color::white() : platform::Color::grey());
    }
}

void DailyChallengeScript::showStatus(std::string_view text) {
    // Written only when it shows something else: a standing panel costs no text a frame.
    platform::Label* label = remainingTime.get();
    if (label && label->text() != text) label->setText(std::string(text));
}

void DailyChallengeScript::LateUpdate() {
    newDate = platform::DateTime::now();
    // A full 24 hours must pass; a change of calendar date is not enough. Accepted at 10:00:00,
    // the challenge is still closed at 09:59:59 the next day and opens one second later.
    if ((newDate - oldDate).days() >= 1) {
        setButton(true);
        showStatus("new challenge available");
        return;
    }
    const platform::TimeSpan left = nextDate - newDate;
    setButton(false);
    // "Time Left: h:m:s", made in a kept buffer (no allocation once it has grown).
    status_.assign("Time Left: ");
    // The fields are written without leading zeros: 9 hours, 5 minutes and 3 seconds left read
    // "Time Left: 9:5:3".
    const int fields[] = {left.hours(), left.minutes(), left.seconds()};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) status_ += ':';
        // Sixteen characters hold any 32-bit int with its sign, so to_chars cannot run out of room
        // and its error code is not needed.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, fields[i]).ptr;
        status_.append(digits, end);
    }
    showStatus(status_);
}

void DailyChallengeScript::playDailyChallengeButton() {
    challengeAccepted = true;
    // newDate is the clock as LateUpdate last read it. The same method enables the button, so a
    // tap on the enabled button finds it filled in.
    platform::PlayerPrefs::setString("PlayDate", newDate.format());
    showStatus("Challenge Accepted...");
    GameConstants::mode = GameConstants::GameMode::DAILY_CHALLENGE;
    ControllerScript::team2 = platform::Random::range(1, 10);
    ControllerScript::secTeam2 = platform::Random::range(1, 10);
    if (PrefabsContainer* prefabs = PrefabsContainer::registry("the daily challenge's versus screen")) {
        platform::instantiate(prefabs->VersusMenuPrefab);
    }
    ScreenHandover::closeRoot(*this);
}

const platform::MethodTable& DailyChallengeScript::methods() const {
    static const auto table = platform::MethodTable::of<DailyChallengeScript>({
        {"playDailyChallengeButton", &DailyChallengeScript::playDailyChallengeButton},
        {"resetDailyChallenge", &DailyChallengeScript::resetDailyChallenge},
        {"dayCheck", &DailyChallengeScript::dayCheck},
    });
    return table;
}
