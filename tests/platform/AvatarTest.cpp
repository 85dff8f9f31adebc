#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "AnimationSupport.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;
using namespace animation_support;

namespace {

class AvatarTest : public AnimationFixture {
protected:
    // A bench model: a root with its own animator and avatar, and its hips bone below.
    GameObject* makeModel(const std::string& name, Transform* parent) {
        GameObject* model = GameObject::create(name, parent);
        hips[name] = GameObject::create("mixamorig:Hips", model->transform())->transform();
        GameObject::create("mixamorig:Spine", hips[name]);
        auto* own = model->addComponent<Animator>();
        own->setAvatar(Avatar::create(name + "_Avatar", "mixamorig:Hips"));
        EXPECT_TRUE(own->loadController("TestFighter"));
        return model;
    }

    // What the wrestlers do on enabling and after a tag: the active model goes under the
    // wrestler, the others into the container, and the wrestler's animator takes the avatar
    // of the model's own animator, switches that one off and rebinds.
    void assignAvatar(GameObject* wrestler, GameObject* container, const std::vector<GameObject*>& models) {
        for (GameObject* m : models) {
            if (!m->activeSelf()) {
                m->transform()->setParent(container->transform());
            } else {
                m->transform()->setParent(wrestler->transform());
                m->transform()->setLocalPosition(vec3::zero);
                m->transform()->setLocalRotation(identityRotation);
            }
        }
        auto* main = wrestler->getComponent<Animator>();
        for (Animator* a : wrestler->getComponentsInChildren<Animator>()) {
            if (a == main || !a->gameObject()->activeInHierarchy()) continue;
            main->setAvatar(a->avatar());
            a->setEnabled(false);
            main->rebind();
        }
    }

    std::map<std::string, Transform*> hips;
};

TEST_F(AvatarTest, OneAnimatorDrivesWhicheverModelIsInTheRing) {
    GameObject* wrestler = GameObject::create("Wrestler");
    wrestler->setTag("MyPlayer");
    auto* main = wrestler->addComponent<Animator>();
    ASSERT_TRUE(main->loadController("TestFighter"));
    GameObject* container = GameObject::create("playerContainer");
    GameObject* first = makeModel("Model_1", wrestler->transform());
    GameObject* second = makeModel("Model_2", container->transform());
    second->setActive(false);
    Animator* firstOwn = first->getComponent<Animator>();
    Animator* secondOwn = second->getComponent<Animator>();

    // Before any binding the wrestler's animator drives its own object.
    EXPECT_EQ(main->boundRoot(), wrestler->transform());
    assignAvatar(wrestler, container, {first, second});
    EXPECT_EQ(main->avatar(), firstOwn->avatar());
    EXPECT_EQ(main->boundRoot(), hips["Model_1"]);
    EXPECT_FALSE(firstOwn->enabled());

    // The lent animator plays; the model's own stays where it was.
    main->setFloat("Walk", 1.0f);
    main->setInteger("Round", 3);
    engine.run(40);
    ASSERT_TRUE(main->getCurrentAnimatorStateInfo(0).isName("walk"));
    const float ownTime = firstOwn->getCurrentAnimatorStateInfo(0).normalizedTime;
    engine.run(10);
    EXPECT_EQ(firstOwn->getCurrentAnimatorStateInfo(0).normalizedTime, ownTime);

    // The tag: the partner comes into the ring and the same animator takes his skeleton,
    // starting again from its default state with the parameters it had.
    stateJournal().clear();
    main->setFloat("Walk", 0.0f);
    first->setActive(false);
    second->setActive(true);
    assignAvatar(wrestler, container, {first, second});
    EXPECT_EQ(first->transform()->parent(), container->transform());
    EXPECT_EQ(second->transform()->parent(), wrestler->transform());
    EXPECT_EQ(main->avatar(), secondOwn->avatar());
    EXPECT_EQ(main->boundRoot(), hips["Model_2"]);
    EXPECT_FALSE(secondOwn->enabled());
    AnimatorStateInfo reset = main->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(reset.isName("idle"));
    EXPECT_EQ(reset.normalizedTime, 0.0f);
    EXPECT_EQ(main->getInteger("Round"), 3);
    // The state left at the rebind was exited; the default state enters at the next update.
    EXPECT_TRUE(std::find(stateJournal().begin(), stateJournal().end(), "exit walk") != stateJournal().end());
    stateJournal().clear();
    engine.step();
    ASSERT_FALSE(stateJournal().empty());
    EXPECT_EQ(stateJournal().front(), "enter idle");
    engine.run(30);
    EXPECT_NEAR(main->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);
}

TEST_F(AvatarTest, AvatarWhoseBonesAreNotBelowBindsNothingAndSaysSo) {
    GameObject* wrestler = GameObject::create("Wrestler");
    auto* main = wrestler->addComponent<Animator>();
    ASSERT_TRUE(main->loadController("TestFighter"));
    GameObject* elsewhere = makeModel("Model_3", nullptr);
    LogCapture log;
    main->setAvatar(elsewhere->getComponent<Animator>()->avatar());
    main->rebind();
    EXPECT_EQ(main->boundRoot(), nullptr);
    EXPECT_TRUE(log.contains("Animator on \"Wrestler\": no bone \"mixamorig:Hips\" of the avatar \"Model_3_Avatar\" "
                             "on or below it; nothing is bound"));
    // It still runs its state machine.
    engine.run(31);
    EXPECT_NEAR(main->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4f);

    // Bones of an inactive model are not taken either.
    elsewhere->transform()->setParent(wrestler->transform());
    elsewhere->setActive(false);
    main->rebind();
    EXPECT_EQ(main->boundRoot(), nullptr);
    elsewhere->setActive(true);
    main->rebind();
    EXPECT_EQ(main->boundRoot(), hips["Model_3"]);
}

} // namespace
