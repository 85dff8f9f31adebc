// The apron slots of both benches in a two-a-side match: the bench model a tag-out brings in
// names the slot whose poses the side's positioner takes, "P1" the first and "P2" the second;
// a model under any other name leaves the positioner where it stood.
#include "wrestlers/FightFixture.hpp"

#include <optional>
#include <vector>

#include "match/SubstituteEnemyManager.hpp"
#include "match/SubstitutePlayerManager.hpp"

namespace fight_testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class ApronSlots : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        loadMatch(GameConstants::GameMode::QUICK_MATCH, 2);
    }
};

void expectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void expectRotation(const GameObject& g, const Vector3& euler, const char* what) {
    EXPECT_LT(platform::angle(g.transform()->localRotation(), platform::euler(euler)), 0.01f) << what;
}

// One side's bench as its tag sequence reaches it, with member 2 (bench model 1) tagged in.
template <class Bench> void expectSlotPoses(Bench& bench, GameObject& positioner, GameObject& partner) {
    const std::vector<apron::SlotPose>& poses = bench.substitutePositions;
    ASSERT_EQ(poses.size(), 2u);
    // The two slots differ in every pose, so the test tells which one was taken.
    ASSERT_NE(poses[0].outgoing, poses[1].outgoing);
    ASSERT_NE(poses[0].outgoingRotation, poses[1].outgoingRotation);
    ASSERT_NE(poses[0].incoming, poses[1].incoming);
    const Vector3 standPosition{9.0f, 0.5f, 9.0f};
    const Vector3 standRotation{0.0f, 10.0f, 0.0f};
    struct Case {
        const char* benchName;
        std::optional<std::size_t> slot;
    };
    for (const Case c : {Case{"P1", 0}, Case{"P2", 1}, Case{"Bench", std::nullopt}}) {
        SCOPED_TRACE(c.benchName);
        positioner.transform()->setLocalPosition(standPosition);
        positioner.transform()->setLocalEulerAngles(standRotation);
        partner.setName(c.benchName);
        const apron::SlotPose* pose = c.slot ? &poses[*c.slot] : nullptr;

        bench.SetPositionForSub();
        EXPECT_EQ(bench.subTo.get(), &partner) << "the partner tagged in";
        expectNear(positioner.transform()->localPosition(), pose ? pose->outgoing : standPosition, "where the outgoing wrestler leaves");
        expectRotation(positioner, pose ? pose->outgoingRotation : standRotation, "his turn there");

        bench.SetPositionForIncoming();
        expectNear(positioner.transform()->localPosition(), pose ? pose->incoming : standPosition, "where the partner steps in");
        expectRotation(positioner, pose ? pose->outgoingRotation : standRotation, "the rotation stays");
    }
}

TEST_F(ApronSlots, TheTaggedInModelsNameChoosesThePositionersSlotPoses) {
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(lm->Player_Substitutes.size(), 2u);
    ASSERT_EQ(lm->Enemy_Substitutes.size(), 2u);
    GameConstants::SelectedSubstitute = 2;
    GameConstants::Enemy_SelectedSubstitute = 2;
    {
        SCOPED_TRACE("player");
        SubstitutePlayerManager& bench = *SubstitutePlayerManager::instance;
        expectSlotPoses(bench, *bench.subPositioner, *lm->Player_Substitutes[1]);
    }
    {
        SCOPED_TRACE("opponent");
        SubstituteEnemyManager& bench = *SubstituteEnemyManager::instance;
        expectSlotPoses(bench, *bench.enemySubPositioner, *lm->Enemy_Substitutes[1]);
    }
}

} // namespace
} // namespace fight_testing
