#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Event.hpp"
#include "platform/levelmap/LevelEventArgs.hpp"
#include "platform/levelmap/MapLevel.hpp"
#include "platform/levelmap/MapProgressStore.hpp"

namespace platform {

// The scrolling level map: a path of level buttons with the stars of each level and a
// character that walks to the chosen level. Headless, nothing is drawn; the levels, the
// selection and the character's place are state that tests and the map's screens read.
//
// Choosing a level (a tap on its button: selectLevel, also callable by name as
// "SelectLevel") raises levelSelected. Without confirmation the character then walks to the
// level; with confirmation it waits for confirmSelection ("ConfirmSelection"; or
// cancelSelection). The walk takes walkSecondsPerLevel for each level it passes, counted in
// unscaled time (the map may be opened while the game is paused), and on arrival
// levelReached is raised once. A locked level cannot be chosen.
//
// Progress lives in the preference store (MapProgressStore): completeLevel stores a
// level's stars, keeping the best result, and saves the store at once, so a completed level
// (and the next one it opens) is never lost; the map on screen shows it at once.
class LevelMapView : public Behaviour {
public:
    // Raised with the view and the level: listeners subscribe while they are enabled.
    static Event<LevelMapView*, const LevelEventArgs&> levelSelected;
    static Event<LevelMapView*, const LevelEventArgs&> levelReached;

    // Template values.
    int levelCount = 10;
    bool requireConfirmation = false;
    bool starsEnabled = true;
    float walkSecondsPerLevel = 0.25f;

    // The map in the scene (the first one awake), or null.
    static LevelMapView* current();

    // Progress, with or without a map in the scene. Stars are 1 to 3 (more count as 3);
    // completing without stars (or with 0) stores one star, which marks the level done and
    // opens the next.
    static void completeLevel(int number, int stars);
    static void completeLevel(int number);
    // Deletes the stars of every level (of the map's levels, and of every level stored in
    // an unbroken run from level 1) and saves the store.
    static void clearAllProgress();
    static MapProgressStore& progress();
    static bool isLevelLocked(int number);

    const std::vector<MapLevel>& levels() const { return levels_; }
    const MapLevel* level(int number) const;
    int selectedLevel() const { return selected_; } // 0 when none
    bool awaitingConfirmation() const { return awaitingConfirmation_; }
    // The level the character stands on (or last left), and whether it is walking.
    int characterLevel() const { return characterLevel_; }
    bool walking() const { return target_ != 0; }

    // Returns false (and does nothing) for a locked level or one not on the map.
    bool selectLevel(int number);
    void confirmSelection();
    void cancelSelection();
    // Reads the stars of every level from the store again.
    void refresh();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    const MethodTable& methods() const override;

    static void resetStatics();

private:
    void walkTo(int number);
    void placeCharacter();
    void selectByName(int number) { selectLevel(number); }

    std::vector<MapLevel> levels_;
    int selected_ = 0;
    bool awaitingConfirmation_ = false;
    int characterLevel_ = 1;
    int target_ = 0;
    float walkLeft_ = 0.0f;
};

} // namespace platform
