// The blows of a whole fight as a person sees and hears them: the game booted, a quick match
// fought by the pilot through the touch controls against the computer opponent, two a side
// with their tag-outs and the ring props. The events of the clips that the wrestlers'
// animators play reach the combo effects: each side's blows sound and burst at the grip of
// the wrestler who strikes (the one in the ring, after a tag too), the weapon blows with
// their own sound.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FightPilot.hpp"
#include "match/LevelManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/Transform.hpp"
#include "platform/services/AudioRecord.hpp"
#include "state/BootFixture.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "wrestlers/player/playerCombat.hpp"

namespace {

using platform::GameObject;
using platform::Vector3;
using Kind = platform::AudioRecord::Kind;

// An effect as it was made: its name, where the two grips stood and whose blow it was.
struct Made {
    std::string name;
    platform::Ref<GameObject> effect;
    std::optional<Vector3> humanGrip;
    std::optional<Vector3> opponentGrip;
    bool humanAttacks = false;
};

std::optional<Vector3> gripAt(const char* tag) {
    GameObject* grip = GameObject::findWithTag(tag);
    if (!grip) return std::nullopt;
    return grip->transform()->position();
}

bool at(const Vector3& where, const std::optional<Vector3>& grip) {
    return grip && glm::length(where - *grip) < 1e-3f;
}

class FightEffects : public state_testing::BootFixture {
protected:
    static constexpr std::uint64_t kSeed = 11;

    // The game started as `wrestling --seed` starts it: the game's random source and the
    // pilot's on one seed.
    void SetUp() override {
        BootFixture::SetUp();
        engine.reset();
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{kSeed, folder.path()});
        engine->addInstantiatedListener([this](const platform::Template& t, GameObject& g) {
            if (t.name.rfind("HitEffect", 0) != 0 && t.name != "CashExplode") return;
            made.push_back({t.name, platform::Ref<GameObject>(&g), gripAt("ChairGrip"), gripAt("EnemyChairGrip"),
                            playerCombat::currentState == playerCombat::myPlayerState::attack});
        });
    }

    // The effects are placed right after they are made, in the same call: read where they
    // stand after the frame, while they last.
    void placeTheNewOnes() {
        for (; placed < made.size(); ++placed) {
            Made& m = made[placed];
            if (m.effect) where.push_back(m.effect->transform()->position());
            else where.push_back(Vector3(1e9f));
        }
    }


    std::vector<Made> made;
    std::vector<Vector3> where;
    std::size_t placed = 0;
};

TEST_F(FightEffects, EachSidesBlowsSoundAndBurstAtTheStrikersGrip) {
    boot();
    finishLoad();
    engine->step();
    GameConstants::mode = GameConstants::GameMode::QUICK_MATCH;
    GameConstants::MapLevelNo = 3; // the last career level chosen: its row stands all three props
    platform::LogCapture log;
    platform::AudioRecord::clear();
    ControllerScript::LoadGamePlayScene();
    finishLoad();
    ASSERT_EQ(platform::SceneManager::activeSceneName(), "Wrestling_Match");

    LevelManager* driver = LevelManager::lInstance.get();
    ASSERT_NE(driver, nullptr);
    platform::Animator* sides[] = {driver->player->getComponent<platform::Animator>(),
                                   driver->enemy->getComponent<platform::Animator>()};
    ASSERT_TRUE(sides[0] && sides[1]);
    // A weapon blow starts when a side's attack state is entered with a weapon's type.
    const auto swinging = [](platform::Animator* a) {
        const float type = a->getFloat("AttackBlend");
        return a->getCurrentAnimatorStateInfo(0).isName("attack") && (type == 19.0f || type == 59.0f);
    };
    bool swung[] = {false, false};
    int weaponBlows = 0;

    FightPilot pilot(kSeed);
    bool ended = false;
    for (int frame = 0; frame < 60 * 900 && !ended; ++frame) {
        pilot.beforeFrame();
        engine->step();
        placeTheNewOnes();
        for (int side = 0; side < 2; ++side) {
            const bool now = swinging(sides[side]);
            weaponBlows += now && !swung[side];
            swung[side] = now;
        }
        ended = !driver->matchResults.empty();
    }
    ASSERT_TRUE(ended) << "the fight has a result";
    run(3.0f); // a weapon's sound comes a moment after its swing starts
    placeTheNewOnes();

    int humanBlows = 0, opponentBlows = 0;
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const Made& m = made[i];
        EXPECT_NE(m.name, "CashExplode") << "cash only in the daily challenge";
        if (at(where[i], m.humanGrip)) {
            EXPECT_TRUE(m.humanAttacks) << m.name << " at the human's grip while the opponent strikes";
            ++humanBlows;
            kinds.insert(m.name);
        } else if (at(where[i], m.opponentGrip)) {
            EXPECT_FALSE(m.humanAttacks) << m.name << " at the opponent's grip while the human strikes";
            ++opponentBlows;
            kinds.insert(m.name);
        }
    }
    EXPECT_GT(humanBlows, 10) << "the human's blows burst at his grip";
    EXPECT_GT(opponentBlows, 5) << "the opponent's blows burst at its grip";
    EXPECT_GE(kinds.size(), 5u) << "the landed blows' sparks vary";
    ASSERT_GT(weaponBlows, 0) << "a ring prop was swung in this fight";
    EXPECT_EQ(platform::AudioRecord::count(Kind::OneShot, "WeaponHit"), weaponBlows) << "each weapon blow is heard once";
    // Each sound of a blow comes with its burst at the striker's grip, and no burst without it.
    EXPECT_EQ(platform::AudioRecord::count(Kind::OneShot, "Punch") + weaponBlows, humanBlows + opponentBlows);
    EXPECT_GT(pilot.tags(), 0) << "the fight had its tag-outs";
    EXPECT_FALSE(log.containsPart("Resource not found"));
}

} // namespace
