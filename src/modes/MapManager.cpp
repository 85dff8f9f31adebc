/*
 * Fills the episode map with opponent portraits, opens its levels, marks the last one and scrolls
 * the view into place. Awake builds the mask and portrait lists from Levels and the match tables,
 * and openAllLevels hides the locks and leaves the last index in number. Start uses that index to
 * place the props badge and the pointer. FixedUpdate moves the view step by step until it is close
 * to ScrolValue, then switches itself off.
 */
#include "modes/MapManager.hpp"

#include <string>

#include "modes/CanvasManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Sprite.hpp"
#include "screens/ScreenHandover.hpp"
#include "state/GameConstants.hpp"
#include "state/PrefabsContainer.hpp"

namespace {
// Where the only portrait of a one-wrestler level stands.
const platform::Vector3 kSinglePortrait{0.0f, -31.0f, 0.0f};
} // namespace

void MapManager::Awake() {
    GameConstants::mode = GameConstants::GameMode::MAP_MATCH;
    for (int episode = 0; episode <= 3; ++episode) {
        GameConstants::unlockItem(std::to_string(episode) + "_Level_2");
    }
    // Without the registry the portraits keep the sprites they came with, while the rest of the
    // set-up still runs.
    PrefabsContainer* prefabs = PrefabsContainer::registry("the episode map's portraits");
    Masks.clear();
    characters.clear();
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        platform::GameObject* level = Levels[i].get();
        platform::Transform* mask = level ? level->transform()->child(0) : nullptr;
        // A level without a frame still gets an empty entry here and in characters, so index i
        // means the same level in all three lists.
        Masks.emplace_back(mask ? mask->gameObject() : nullptr);
        characters.emplace_back();
        if (!mask) {
            platform::Log::warning("Map level " + std::to_string(i + 1) + " has no portrait frame: skipped");
            continue;
        }
        // The level tables are read as every career-level table is: past their end, the last row.
        const auto& pair = CanvasManager::Enemies[std::min(i, CanvasManager::Enemies.size() - 1)];
        const int players = GameConstants::LevelPlayers[std::min(i, GameConstants::LevelPlayers.size() - 1)];
        for (int k = 0; k < 2; ++k) {
            platform::Transform* portrait = mask->child(k);
            if (!portrait) continue;
            characters[i][static_cast<std::size_t>(k)] = portrait->gameObject();
            // Avatar numbers in the table start at 1: number 3 reads playerAvatars[2]. A 0 would
            // wrap to a huge index, which the bound check below rejects.
            const auto avatar = static_cast<std::size_t>(pair[static_cast<std::size_t>(k)] - 1);
            auto* image = portrait->gameObject()->getComponent<platform::Sprite>();
            if (image && prefabs && avatar < prefabs->playerAvatars.size()) {
                image->setSpriteName(prefabs->playerAvatars[avatar]);
            }
            // On a level with one opponent, k = 0 stays visible; at k = 1 the second portrait is
            // hidden and the first moves to the single-portrait spot.
            if (k >= players) {
                portrait->gameObject()->setActive(false);
                if (platform::Transform* only = mask->child(0)) only->setLocalPosition(kSinglePortrait);
            }
        }
    }
    openAllLevels();
}

void MapManager::openAllLevels() {
    // Awake and Start both come through here, so the list is emptied first to keep one lock entry
    // per level.
    Locks.clear();
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        platform::GameObject* level = Levels[i].get();
        platform::Transform* lock = level ? level->transform()->child(1) : nullptr;
        Locks.emplace_back(lock ? lock->gameObject() : nullptr);
        if (lock) lock->gameObject()->setActive(false);
        // The loop ends with number on the last index, 9 for ten levels, even if that level's
        // object is missing. With no levels it keeps its earlier value.
        number = static_cast<int>(i);
    }
}

void MapManager::Start() {
    openAllLevels();
    // The empty test comes first because number may be 0 with no element to index; the second test
    // covers a last level whose object is gone.
    if (Levels.empty() || !Levels[static_cast<std::size_t>(number)]) {
        platform::Log::warning("The episode map has no levels: no pointer or badge placed");
        return;
    }
    platform::Transform* current = Levels[static_cast<std::size_t>(number)]->transform();
    // The row is clamped by levelChair alone, so levelTable and levelLadder must be at least as
    // long, and levelChair must not be empty.
    const auto row = std::min(static_cast<std::size_t>(number), GameConstants::levelChair.size() - 1);
    if (platform::GameObject* badge = tlcImage.get()) {
        if (GameConstants::levelChair[row] || GameConstants::levelTable[row] || GameConstants::levelLadder[row]) {
            badge->transform()->setParent(current, false);
            // The zero local position puts the badge on the origin of its new parent, the last
            // level.
            badge->transform()->setLocalPosition({});
        } else {
            badge->setActive(false);
        }
    }
    if (platform::GameObject* pointer = selectionPointer.get()) {
        pointer->transform()->setPosition(current->position());
        pointer->transform()->setParent(current);
    }
}

void MapManager::FixedUpdate() {
    if (!Scroll) return;
    platform::ScrollRect* view = scrolRect.get();
    // With ScrolValue at 1 the view moves until it reaches 0.95. At a fixed step of 0.02 s each
    // call adds 0.01 + 0.5 * 0.02 = 0.02, so a scroll from 0 takes about 48 calls.
    if (view && view->horizontalNormalizedPosition() < ScrolValue - 0.05f) {
        view->setHorizontalNormalizedPosition(view->horizontalNormalizedPosition() + 0.01f +
                                              0.5f * platform::Time::fixedDeltaTime());
        return;
    }
    // The scroll runs once: clearing the flag leaves the view to the player, who could otherwise
    // not drag it back. A missing view ends it too.
    Scroll = false;
}

void MapManager::videoChannelButtonClicked() {
    ScreenHandover::playClick();
    const std::string link = platform::Config::getString("videoChannel");
    if (link.empty()) {
        platform::Log::warning("No \"videoChannel\" is configured: nothing to open");
        return;
    }
    platform::Host::openUrl(link);
}

const platform::MethodTable& MapManager::methods() const {
    static const auto table = platform::MethodTable::of<MapManager>({
        {"videoChannelButtonClicked", &MapManager::videoChannelButtonClicked},
    });
    return table;
}
