/*
 * Keeps a list of levels read from the progress store, and moves a character along it by timer.
 * selectLevel records the choice and raises levelSelected; walkTo then sets a target and a time,
 * at once or after confirmSelection, and Update counts that time down until it raises
 * levelReached. The static progress calls work on the store and refresh the current view if there
 * is one.
 */
#include "platform/levelmap/LevelMapView.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/core/Statics.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/PlayerPrefs.hpp"

namespace platform {
namespace {
// Initialising this constant registers resetStatics, which drops the listeners and the current
// view.
const bool registered = Statics::add(&LevelMapView::resetStatics);

Ref<LevelMapView>& currentView() {
    static Ref<LevelMapView> view;
    return view;
}

// Tolerance for rounding left over from subtracting frame times, so that a walk does not last one
// frame longer.
constexpr float kArrivalEpsilon = 1e-4f;
constexpr int kMaxStars = 3;
} // namespace

Event<LevelMapView*, const LevelEventArgs&> LevelMapView::levelSelected;
Event<LevelMapView*, const LevelEventArgs&> LevelMapView::levelReached;

void LevelMapView::resetStatics() {
    levelSelected.clear();
    levelReached.clear();
    currentView().reset();
}

LevelMapView* LevelMapView::current() { return currentView().get(); }

MapProgressStore& LevelMapView::progress() {
    static MapProgressStore store;
    return store;
}

bool LevelMapView::isLevelLocked(int number) {
    // Level 1 is never locked; level 5 is locked while level 4 has 0 stars, whatever level 5
    // itself has stored.
    return number >= 2 && progress().loadLevelStars(number - 1) == 0;
}

void LevelMapView::completeLevel(int number) { completeLevel(number, 1); }

void LevelMapView::completeLevel(int number, int stars) {
    if (number < 1) {
        Log::error("LevelMapView: there is no level " + std::to_string(number) + " to complete");
        return;
    }
    if (stars > kMaxStars) {
        Log::warning("LevelMapView: level " + std::to_string(number) + " cannot have " + std::to_string(stars) +
                     " stars; storing 3");
        stars = kMaxStars;
    }
    if (stars < 1) stars = 1; // completed without stars: marked done all the same
    // A replay with fewer stars never takes away what the level already has.
    const int best = std::max(progress().loadLevelStars(number), stars);
    progress().saveLevelStars(number, best);
    PlayerPrefs::save();
    if (LevelMapView* view = current()) view->refresh();
}

void LevelMapView::clearAllProgress() {
    // The end of the range is found before anything is deleted. With 10 levels on the map and
    // stars stored up to level 12, last grows from 10 to 12.
    int last = 0;
    if (LevelMapView* view = current()) last = view->levelCount;
    while (PlayerPrefs::hasKey(MapProgressStore::starsKey(last + 1))) ++last;
    for (int n = 1; n <= last; ++n) progress().clearLevelStars(n);
    PlayerPrefs::save();
    if (LevelMapView* view = current()) view->refresh();
}

const MapLevel* LevelMapView::level(int number) const {
    if (number < 1 || number > static_cast<int>(levels_.size())) return nullptr;
    return &levels_[static_cast<std::size_t>(number - 1)];
}

void LevelMapView::refresh() {
    const int count = std::max(levelCount, 0);
    // Rebuilds the whole list, so pointers obtained from level() must not be kept across a
    // refresh.
    levels_.assign(static_cast<std::size_t>(count), {});
    for (int n = 1; n <= count; ++n) {
        MapLevel& l = levels_[static_cast<std::size_t>(n - 1)];
        l.number = n;
        l.stars = progress().loadLevelStars(n);
        l.locked = isLevelLocked(n);
    }
}

void LevelMapView::Awake() {
    // The first view to wake stays current; later ones leave it alone.
    if (!currentView()) currentView() = Ref<LevelMapView>(this);
    refresh();
    placeCharacter();
}

void LevelMapView::Start() {
    // Values set after the map was created are in place by now.
    refresh();
    // A selection or walk begun before Start is left as it is.
    if (!selected_ && !target_) placeCharacter();
}

void LevelMapView::placeCharacter() {
    // The character waits on the furthest open level.
    characterLevel_ = 1;
    for (const MapLevel& l : levels_) {
        // The last open level wins, so with stars on levels 1 and 2 the character stands on 3.
        if (!l.locked) characterLevel_ = l.number;
    }
}

void LevelMapView::OnDestroy() {
    // A view that is not the current one must not clear the reference when it goes.
    if (currentView().get() == this) currentView().reset();
}

bool LevelMapView::selectLevel(int number) {
    const MapLevel* l = level(number);
    if (!l || l->locked) return false;
    selected_ = number;
    awaitingConfirmation_ = requireConfirmation;
    // The selection is stored before the event, so listeners that query the view see the new
    // level.
    levelSelected.raise(this, LevelEventArgs{number});
    if (!awaitingConfirmation_) walkTo(number);
    return true;
}

void LevelMapView::confirmSelection() {
    if (!awaitingConfirmation_) return;
    awaitingConfirmation_ = false;
    walkTo(selected_);
}

void LevelMapView::cancelSelection() {
    if (!awaitingConfirmation_) return;
    awaitingConfirmation_ = false;
    selected_ = 0;
}

void LevelMapView::walkTo(int number) {
    target_ = number;
    // From level 3 to level 7 at 0.25 seconds per level the walk takes 1 second. Choosing the
    // character's own level gives 0, and arrival comes with the next Update.
    walkLeft_ = static_cast<float>(std::abs(number - characterLevel_)) * std::max(walkSecondsPerLevel, 0.0f);
}

void LevelMapView::Update() {
    if (!target_) return;
    walkLeft_ -= Time::unscaledDeltaTime();
    if (walkLeft_ > kArrivalEpsilon) return;
    const int arrived = target_;
    characterLevel_ = arrived;
    // The target is cleared before the event, so a listener sees the walk as finished and may
    // start another that is not wiped afterwards.
    target_ = 0;
    levelReached.raise(this, LevelEventArgs{arrived});
}

const MethodTable& LevelMapView::methods() const {
    static const auto table = MethodTable::of<LevelMapView>({
        {"SelectLevel", &LevelMapView::selectByName},
        {"ConfirmSelection", &LevelMapView::confirmSelection},
        {"CancelSelection", &LevelMapView::cancelSelection},
    });
    return table;
}

} // namespace platform
