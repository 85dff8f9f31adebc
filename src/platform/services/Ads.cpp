/*
 * Turns ad requests and plug-in messages into closures on one queue, so that no event is raised
 * from inside the call that caused it. load(), show() and sendPluginMessage() add to the queue,
 * and pump() runs it in order. The queue, the set answers and the show counts are one state shared
 * by all ads.
 */
#include "platform/services/Ads.hpp"

#include <array>
#include <optional>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Guard.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/services/AdsSystem.hpp"
#include "platform/services/Config.hpp"

namespace platform {
namespace {

struct State {
    std::vector<std::function<void()>> pending;
    std::array<std::optional<Ads::Answer>, 3> answers;
    std::array<int, 3> shown{};
};

State& state() {
    static State s;
    return s;
}

// Index into State's arrays, which have three places: Banner, the last kind, is 2, so a fourth
// kind needs both enlarged.
std::size_t slot(AdKind kind) { return static_cast<std::size_t>(kind); }

// A relaunch starts with nothing queued and nothing shown; the answers are the test's or
// the setting's, not the run's.
void resetStatics() {
    state().pending.clear();
    state().shown = {};
}
const bool registered = Statics::add(&resetStatics);

} // namespace

void Ad::load() {
    if (destroyed_) {
        return;
    }
    const Ads::Answer answer = Ads::answerFor(kind_);
    // The answer is settled at the request, so a later setAnswer does not alter it. The closure
    // holds a bare this, hence alive is tested before destroyed_ is read.
    Ads::queue([this, answer, alive = std::weak_ptr<bool>(life_)] {
        if (alive.expired() || destroyed_) {
            return;
        }
        if (answer.fill) {
            loaded_ = true;
            loaded.raise();
        } else {
            failedToLoad.raise(answer.failure);
        }
    });
}

void Ad::show() {
    if (destroyed_) {
        return;
    }
    auto alive = std::weak_ptr<bool>(life_);
    if (!loaded_) {
        Ads::queue([this, alive] {
            if (!alive.expired() && !destroyed_) {
                failedToShow.raise("The ad is not loaded");
            }
        });
        return;
    }
    Ads::countShow(kind_);
    showing_ = true;
    if (kind_ == AdKind::Banner) {
        return;
    }
    // Cleared now, not at delivery: a second show() in the same frame gets failedToShow, and
    // shownCount rises by 1 only.
    loaded_ = false; // an interstitial or a video plays once
    const Ads::Answer answer = Ads::answerFor(kind_);
    Ads::queue([this, alive, answer] {
        if (alive.expired() || destroyed_) {
            return;
        }
        opened.raise();
        if (kind_ == AdKind::Rewarded && answer.rewardEarned && !destroyed_) {
            earnedReward.raise(answer.rewardType, answer.rewardAmount);
        }
        showing_ = false;
        // A handler of opened or earnedReward may have called destroy(), after which closed must
        // not follow.
        if (!destroyed_) {
            closed.raise();
        }
    });
}

void Ad::hide() { showing_ = false; }

void Ad::destroy() {
    destroyed_ = true;
    loaded_ = false;
    showing_ = false;
}

AdRef Ads::create(AdKind kind, const std::string& adUnit) { return std::make_shared<Ad>(kind, adUnit); }

void Ads::setAnswer(AdKind kind, const Answer& answer) { state().answers[slot(kind)] = answer; }
void Ads::clearAnswers() { state().answers = {}; }

Ads::Answer Ads::answerFor(AdKind kind) {
    // A set answer is used whole; otherwise the configuration decides only fill, and the rest
    // keeps Answer's defaults.
    if (const auto& a = state().answers[slot(kind)]) {
        return *a;
    }
    Answer answer;
    answer.fill = Config::getBool("adsAvailable");
    return answer;
}

void Ads::sendPluginMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
    queue([objectName, method, argument] {
        // Looked up at delivery, so the object may be created after the message was sent. Without
        // an engine the message is logged and dropped.
        GameObject* target = Engine::currentOrNull() ? GameObject::find(objectName) : nullptr;
        if (target == nullptr) {
            Log::error("Plug-in message \"" + method + "\": no object named \"" + objectName + "\"");
            return;
        }
        target->sendMessage(method, Value(argument));
    });
}

void Ads::queue(std::function<void()> delivery) {
    state().pending.push_back(std::move(delivery));
    if (Engine* engine = Engine::currentOrNull()) {
        engine->system<AdsSystem>(); // makes sure a frame delivers it
    }
}

void Ads::pump() {
    std::vector<std::function<void()>> now;
    // Swapped out first, because a delivery may queue another, and growing the vector being looped
    // over would invalidate the loop.
    now.swap(state().pending);
    for (auto& delivery : now) {
        guarded(nullptr, "ad answer", [&] { delivery(); });
    }
}

bool Ads::hasPending() { return !state().pending.empty(); }

void Ads::countShow(AdKind kind) { ++state().shown[slot(kind)]; }
int Ads::shownCount(AdKind kind) { return state().shown[slot(kind)]; }

} // namespace platform
