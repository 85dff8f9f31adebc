// The frame calls each behaviour only for the per-frame callbacks its class overrides, in
// creation order, following enable, disable, activation and destroy as they happen; the
// finders follow names, tags, activation and destroys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Recorder.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Transform.hpp"

using namespace platform;
using testing_support::journal;

namespace {

// Writes "label:Fixed", "label:Update", "label:Late" to the journal for the callbacks it has.
class Ticks : public Behaviour {
public:
    std::string label;
    void note(const char* what) { journal().push_back(label + ":" + what); }
};
class UpdateTicks : public Ticks {
public:
    void Update() override { note("Update"); }
};
class LateTicks : public Ticks {
public:
    void LateUpdate() override { note("Late"); }
};
class FixedTicks : public Ticks {
public:
    void FixedUpdate() override { note("Fixed"); }
};
// Inherits its Update from a game base class.
class DerivedUpdate : public UpdateTicks {};
// Overrides in its private part, where the check cannot look.
class PrivateUpdate : public Ticks {
    void Update() override { note("Update"); }
};
// Physics callbacks, one of a kind each.
class LeavesOnly : public Behaviour {
public:
    void OnTriggerExit(Collider&) override {}
};
class StaysOnly : public Behaviour {
public:
    void OnCollisionStay(const Collision&) override {}
};
class HitsOnly : public Behaviour {
public:
    void OnControllerColliderHit(const ControllerColliderHit&) override {}
};
// Does something to another behaviour in its Update.
class Switcher : public Ticks {
public:
    std::function<void()> action;
    void Update() override {
        note("Update");
        if (action) action();
    }
};

template <class T> T* make(const std::string& label, Transform* parent = nullptr) {
    T* t = GameObject::create(label, parent)->addComponent<T>();
    t->label = label;
    return t;
}

std::vector<std::string> frame(Engine& engine) {
    journal().clear();
    engine.step(1.0f / 60.0f);
    return journal();
}

using Strings = std::vector<std::string>;

TEST(FrameDispatch, EachClassGetsTheCallbacksItOverridesAndNoOthers) {
    Log::setEcho(false);
    Engine engine;
    EXPECT_EQ(frame_callbacks::of<Ticks>(), 0);
    EXPECT_EQ(frame_callbacks::of<UpdateTicks>(), frame_callbacks::Update);
    EXPECT_EQ(frame_callbacks::of<DerivedUpdate>(), frame_callbacks::Update);
    EXPECT_EQ(frame_callbacks::of<PrivateUpdate>() & frame_callbacks::Update, frame_callbacks::Update);
    EXPECT_EQ(frame_callbacks::of<Transform>(), 0);
    EXPECT_EQ(frame_callbacks::of<LeavesOnly>(), frame_callbacks::Triggers);
    EXPECT_EQ(frame_callbacks::of<StaysOnly>(), frame_callbacks::Collisions);
    EXPECT_EQ(frame_callbacks::of<HitsOnly>(), frame_callbacks::ControllerHits);

    make<UpdateTicks>("u");
    make<LateTicks>("l");
    make<DerivedUpdate>("d");
    make<PrivateUpdate>("p");
    make<FixedTicks>("f");
    engine.setFixedDeltaTime(1.0f / 60.0f);
    engine.step();
    EXPECT_EQ(frame(engine), (Strings{"f:Fixed", "u:Update", "d:Update", "p:Update", "l:Late"}));
}

// A table of changes to the middle one of three behaviours, and the Updates of the next frame.
TEST(FrameDispatch, TheListsFollowEnableActivationAndDestroyInCreationOrder) {
    Log::setEcho(false);
    struct Case {
        const char* what;
        std::function<void(UpdateTicks& b, GameObject& parentOfB)> change;
        Strings after;
        std::function<void(UpdateTicks& b, GameObject& parentOfB)> undo; // then all three again
    };
    const std::vector<Case> cases = {
        {"disabled, enabled", [](UpdateTicks& b, GameObject&) { b.setEnabled(false); }, {"a:Update", "c:Update"},
         [](UpdateTicks& b, GameObject&) { b.setEnabled(true); }},
        {"its object inactive, active", [](UpdateTicks& b, GameObject&) { b.gameObject()->setActive(false); },
         {"a:Update", "c:Update"}, [](UpdateTicks& b, GameObject&) { b.gameObject()->setActive(true); }},
        {"its parent inactive, active", [](UpdateTicks&, GameObject& p) { p.setActive(false); }, {"a:Update", "c:Update"},
         [](UpdateTicks&, GameObject& p) { p.setActive(true); }},
        {"disabled while inactive, then both back",
         [](UpdateTicks& b, GameObject& p) {
             p.setActive(false);
             b.setEnabled(false);
         },
         {"a:Update", "c:Update"},
         [](UpdateTicks& b, GameObject& p) {
             b.setEnabled(true);
             p.setActive(true);
         }},
        {"destroyed", [](UpdateTicks& b, GameObject&) { destroy(&b); }, {"a:Update", "c:Update"}, nullptr},
        {"its object destroyed", [](UpdateTicks& b, GameObject&) { destroy(b.gameObject()); }, {"a:Update", "c:Update"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        make<UpdateTicks>("a");
        GameObject* parent = GameObject::create("P");
        UpdateTicks* b = make<UpdateTicks>("b", parent->transform());
        make<UpdateTicks>("c");
        EXPECT_EQ(frame(engine), (Strings{"a:Update", "b:Update", "c:Update"}));
        c.change(*b, *parent);
        if (!c.undo) frame(engine); // a destroy takes effect at the end of its frame
        EXPECT_EQ(frame(engine), c.after);
        EXPECT_EQ(frame(engine), c.after);
        if (c.undo) {
            c.undo(*b, *parent);
            EXPECT_EQ(frame(engine), (Strings{"a:Update", "b:Update", "c:Update"})) << "back in its own place";
        }
    }
}

TEST(FrameDispatch, ChangesDuringTheLoopCountWhereTheLoopHasNotYetBeen) {
    Log::setEcho(false);
    Engine engine;
    auto* first = make<Switcher>("first");
    auto* early = make<UpdateTicks>("early");
    auto* late = make<UpdateTicks>("late");
    auto* last = make<Switcher>("last");
    engine.step();
    late->setEnabled(false);
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "early:Update", "last:Update"}));

    // The first one brings back a later one (called in this very frame) and switches off
    // another later one (not called).
    first->action = [&] {
        late->setEnabled(true);
        early->setEnabled(false);
        first->action = nullptr;
    };
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "late:Update", "last:Update"}));

    // The last one brings back an earlier one: its turn has passed for this frame. One made in
    // the loop starts in the next frame.
    last->action = [&] {
        early->setEnabled(true);
        make<UpdateTicks>("new");
        last->action = nullptr;
    };
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "late:Update", "last:Update"}));
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "early:Update", "late:Update", "last:Update", "new:Update"}));
}

// Takes its Update out of the frame and back when told to.
class Rester : public UpdateTicks {
public:
    void rest(bool on) { restUpdate(on); }
};

// A resting behaviour is not called; back, it is called in its place, within the frame when
// the loop has not reached it yet. Its other callbacks and its enabled state are its own.
TEST(FrameDispatch, ARestingBehaviourLeavesTheUpdatesAndComesBackToItsPlace) {
    Log::setEcho(false);
    Engine engine;
    auto* first = make<Switcher>("first");
    auto* rester = make<Rester>("rester");
    auto* last = make<Switcher>("last");
    engine.step();
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "rester:Update", "last:Update"}));
    rester->rest(true);
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "last:Update"}));
    // Disabled and enabled again while resting: it still rests.
    rester->setEnabled(false);
    rester->setEnabled(true);
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "last:Update"}));
    EXPECT_TRUE(rester->isActiveAndEnabled());

    first->action = [&] {
        rester->rest(false);
        first->action = nullptr;
    };
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "rester:Update", "last:Update"}));
    // Woken by one the loop reaches after it: called from the next frame on.
    rester->rest(true);
    last->action = [&] {
        rester->rest(false);
        last->action = nullptr;
    };
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "last:Update"}));
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "rester:Update", "last:Update"}));
    // Resting while disabled, then enabled: it stays out until woken.
    rester->setEnabled(false);
    rester->rest(true);
    rester->setEnabled(true);
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "last:Update"}));
    rester->rest(false);
    EXPECT_EQ(frame(engine), (Strings{"first:Update", "rester:Update", "last:Update"}));
}

TEST(FrameDispatch, ManyComeAndGoAndTheRestKeepTheirOrder) {
    Log::setEcho(false);
    Engine engine;
    std::vector<UpdateTicks*> all;
    for (int i = 0; i < 300; ++i) all.push_back(make<UpdateTicks>(std::to_string(i)));
    engine.step();
    // Every other one goes; every third of those left is switched off and back on in reverse
    // order.
    for (int i = 0; i < 300; i += 2) destroy(all[static_cast<std::size_t>(i)]->gameObject());
    for (int i = 1; i < 300; i += 6) all[static_cast<std::size_t>(i)]->setEnabled(false);
    engine.step();
    for (int i = 295; i >= 1; i -= 6) all[static_cast<std::size_t>(i)]->setEnabled(true);
    Strings expected;
    for (int i = 1; i < 300; i += 2) expected.push_back(std::to_string(i) + ":Update");
    EXPECT_EQ(frame(engine), expected);
    EXPECT_EQ(engine.behaviourCount(), 150);
    for (const auto& g : engine.objects()) {
        EXPECT_TRUE(g->life()->alive || !g->activeInHierarchy()) << "a destroyed object is never active";
    }
}

// Behaviours of several sizes made, destroyed and made again (their memory comes from pools
// by size): every one keeps what it holds.
template <std::size_t N> class Payload : public Behaviour {
public:
    std::array<int, N> words{};
    void fill(int v) { words.fill(v); }
    bool holds(int v) const {
        return std::all_of(words.begin(), words.end(), [v](int w) { return w == v; });
    }
};

TEST(FrameDispatch, BehavioursMadeAndDestroyedKeepWhatTheyHold) {
    Log::setEcho(false);
    Engine engine;
    std::vector<Ref<Payload<3>>> small;
    std::vector<Ref<Payload<40>>> large;
    std::vector<Ref<Payload<400>>> huge; // past the pools' largest size
    int next = 1;
    auto makeSome = [&] {
        for (int i = 0; i < 200; ++i) {
            GameObject* g = GameObject::create("P");
            auto* a = g->addComponent<Payload<3>>();
            auto* b = g->addComponent<Payload<40>>();
            auto* c = g->addComponent<Payload<400>>();
            a->fill(next);
            b->fill(-next);
            c->fill(next * 7);
            ++next;
            small.emplace_back(a);
            large.emplace_back(b);
            huge.emplace_back(c);
        }
    };
    makeSome();
    for (std::size_t i = 0; i < small.size(); i += 2) destroy(small[i]->gameObject());
    engine.step();
    makeSome();
    engine.step();
    int alive = 0;
    for (std::size_t i = 0; i < small.size(); ++i) {
        const bool gone = i < 200 && i % 2 == 0;
        ASSERT_EQ(small[i].valid(), !gone) << i;
        if (gone) continue;
        const int v = static_cast<int>(i) + 1;
        EXPECT_TRUE(small[i]->holds(v)) << i;
        EXPECT_TRUE(large[i]->holds(-v)) << i;
        EXPECT_TRUE(huge[i]->holds(v * 7)) << i;
        ++alive;
    }
    EXPECT_EQ(alive, 300);
    EXPECT_EQ(engine.behaviourCount(), 900);
}

// The frame's loops read a behaviour's class pointer and then its own fields: a class with a
// couple of fields of its own fits in one 64-byte line, and the pools hand such blocks out on
// whole lines.
TEST(FrameDispatch, ASmallBehaviourLiesInOneCacheLine) {
    Log::setEcho(false);
    Engine engine;
    EXPECT_LE(sizeof(Payload<2>), 64u);
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build does not pool behaviours";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer build does not pool behaviours";
#endif
#endif
    for (int i = 0; i < 100; ++i) {
        auto* p = GameObject::create("P")->addComponent<Payload<2>>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u) << i;
    }
}

// Systems that note their frame step in the journal.
template <char Name> class NotingSystem : public EngineSystem {
public:
    void beginFrame() override { journal().push_back(std::string(1, Name)); }
};

// One system of each class per engine, made on first use and found by its class; findSystem
// never makes one; another engine has its own; the frame steps them in the order they were made.
TEST(EngineSystems, OnePerClassAndEngineSteppedInTheOrderMade) {
    Log::setEcho(false);
    Engine first;
    EXPECT_EQ(first.findSystem<NotingSystem<'a'>>(), nullptr);
    auto& a = first.system<NotingSystem<'a'>>();
    EXPECT_EQ(&first.system<NotingSystem<'a'>>(), &a);
    EXPECT_EQ(first.findSystem<NotingSystem<'a'>>(), &a);
    EXPECT_EQ(first.findSystem<NotingSystem<'b'>>(), nullptr);
    {
        Engine second;
        EXPECT_EQ(second.findSystem<NotingSystem<'a'>>(), nullptr) << "the first engine's is not this one's";
        auto& c = second.system<NotingSystem<'c'>>();
        auto& a2 = second.system<NotingSystem<'a'>>();
        EXPECT_NE(&a2, &a);
        EXPECT_EQ(second.findSystem<NotingSystem<'c'>>(), &c);
        EXPECT_EQ(frame(second), (Strings{"c", "a"}));
    }
    EXPECT_EQ(first.findSystem<NotingSystem<'c'>>(), nullptr);
    first.system<NotingSystem<'b'>>();
    EXPECT_EQ(frame(first), (Strings{"a", "b"}));
    Engine third; // after the second one went: nothing of it is left
    EXPECT_EQ(third.findSystem<NotingSystem<'c'>>(), nullptr);
}

// A system is stepped at every frame step its class has, whether it overrides the step
// itself, inherits it from a game base class or keeps it private.
class EndNoting : public EngineSystem {
public:
    void endFrame() override { journal().push_back("end"); }
};
class InheritsEnd : public EndNoting {};
class PrivateSteps : public EngineSystem {
    void afterUpdate() override { journal().push_back("after"); }
    void animate(float, float) override { journal().push_back("animate"); }
};
class FixedNoting : public EngineSystem {
public:
    void fixedStep(float dt) override { journal().push_back("fixed " + std::to_string(static_cast<int>(dt * 1000.0f + 0.5f))); }
};

TEST(EngineSystems, EachIsSteppedAtTheStepsItsClassHas) {
    Log::setEcho(false);
    Engine engine;
    engine.setFixedDeltaTime(1.0f / 60.0f);
    engine.system<InheritsEnd>();
    engine.system<PrivateSteps>();
    engine.system<NotingSystem<'x'>>();
    engine.system<FixedNoting>();
    EXPECT_EQ(frame(engine), (Strings{"x", "fixed 17", "after", "animate", "end"}));
}

// The kept answer of findObjectOfType follows every change that could alter it.
// Interfaces a component may also be (a second base at another offset in the object).
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
class TaggedTicks : public UpdateTicks, public Tagged {};
class OtherTagged : public LateTicks, public Tagged {};

// The finders give what dynamic_cast gives, for every class of component and every kind of
// base asked for, however often the same classes are asked about.
TEST(Finding, ComponentsAreFoundByTheirClassBasesAndInterfaces) {
    Log::setEcho(false);
    Engine engine;
    GameObject* g = GameObject::create("Holder");
    auto* plain = g->addComponent<UpdateTicks>();
    auto* tagged = g->addComponent<TaggedTicks>();
    auto* other = g->addComponent<OtherTagged>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(g->getComponent<UpdateTicks>(), plain);
        EXPECT_EQ(g->getComponent<TaggedTicks>(), tagged);
        EXPECT_EQ(g->getComponent<LateTicks>(), other);
        EXPECT_EQ(g->getComponent<Tagged>(), static_cast<Tagged*>(tagged));
        EXPECT_EQ(g->getComponent<Tagged>()->tag, 7);
        EXPECT_EQ(g->getComponent<FixedTicks>(), nullptr);
        EXPECT_EQ(g->getComponents<Tagged>(), (std::vector<Tagged*>{tagged, other}));
        EXPECT_EQ(g->getComponents<Ticks>(), (std::vector<Ticks*>{plain, tagged, other}));
        EXPECT_EQ(GameObject::findObjectsOfType<Tagged>(), (std::vector<Tagged*>{tagged, other}));
        EXPECT_EQ(g->getComponent<Behaviour>(), static_cast<Behaviour*>(plain));
    }
    auto* late = GameObject::create("Later")->addComponent<OtherTagged>();
    EXPECT_EQ(GameObject::findObjectsOfType<Tagged>(), (std::vector<Tagged*>{tagged, other, late}));
}

TEST(Finding, TheFirstObjectOfATypeFollowsTheWorld) {
    Log::setEcho(false);
    Engine engine;
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), nullptr);
    GameObject* early = GameObject::create("Early");
    GameObject* late = GameObject::create("Late");
    late->setActive(false);
    auto* onLate = late->addComponent<LateTicks>();
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), nullptr) << "inactive";
    late->setActive(true);
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), onLate);
    auto* onEarly = early->addComponent<LateTicks>();
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), onEarly) << "the earlier object comes first";
    destroy(onEarly);
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), onLate) << "marked for destroy: passed over";
    engine.step();
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), onLate);
    GameObject* parent = GameObject::create("Parent");
    late->transform()->setParent(parent->transform());
    parent->setActive(false);
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), nullptr) << "its parent inactive";
    parent->setActive(true);
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), onLate);
    destroy(parent);
    engine.step();
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), nullptr);
    auto* kept = GameObject::create("Kept")->addComponent<LateTicks>();
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), kept);
    {
        Engine next; // another world: nothing of the first one is found
        EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), nullptr);
        auto* fresh = GameObject::create("Fresh")->addComponent<LateTicks>();
        EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), fresh);
    }
    EXPECT_EQ(GameObject::findObjectOfType<LateTicks>(), kept) << "the first world again";
}

// Notes what findObjectsOfType<LateTicks> answers in its Update.
class TypeAsker : public Behaviour {
public:
    std::vector<LateTicks*> seen;
    void Update() override { seen = GameObject::findObjectsOfType<LateTicks>(); }
};

// The kept answer of findObjectsOfType follows every change that could alter it, and each
// engine sees its own world.
TEST(Finding, EveryObjectOfATypeFollowsTheWorld) {
    Log::setEcho(false);
    Engine engine;
    using List = std::vector<LateTicks*>;
    EXPECT_TRUE(GameObject::findObjectsOfType<LateTicks>().empty());
    GameObject* early = GameObject::create("Early");
    GameObject* late = GameObject::create("Late");
    auto* onLate = late->addComponent<LateTicks>();
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), List{onLate});
    auto* onEarly = early->addComponent<LateTicks>();
    auto* second = early->addComponent<LateTicks>();
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), (List{onEarly, second, onLate})) << "objects in creation order";
    late->setActive(false);
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), (List{onEarly, second})) << "inactive";
    late->setActive(true);
    destroy(second);
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), (List{onEarly, onLate})) << "marked for destroy";
    engine.step();
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), (List{onEarly, onLate}));
    onEarly->setEnabled(false);
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), (List{onEarly, onLate})) << "disabled ones count";
    destroy(early);
    engine.step();
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), List{onLate});
    auto* asker = GameObject::create("Asker")->addComponent<TypeAsker>();
    engine.step();
    EXPECT_EQ(asker->seen, List{onLate});
    {
        Engine next;
        auto* fresh = GameObject::create("Fresh")->addComponent<LateTicks>();
        EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), List{fresh});
        engine.step(); // the first engine's frame, with the second one alive and asked last
        EXPECT_EQ(asker->seen, List{onLate});
        EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), List{fresh});
    }
    EXPECT_EQ(GameObject::findObjectsOfType<LateTicks>(), List{onLate}) << "the first world again";
}

TEST(Finding, TheIndexFollowsNamesTagsActivationAndDestroys) {
    Log::setEcho(false);
    Engine engine;
    GameObject* a = GameObject::create("Ring");
    GameObject* b = GameObject::create("Ring");
    GameObject* c = GameObject::create("Corner", b->transform());
    a->setTag("Arena");
    b->setTag("Arena");
    EXPECT_EQ(GameObject::find("Ring"), a) << "the first in creation order";
    EXPECT_EQ(GameObject::findWithTag("Arena"), a);
    EXPECT_EQ(GameObject::find("Ring/Corner"), c);

    a->setActive(false);
    EXPECT_EQ(GameObject::find("Ring"), b);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Arena"), (std::vector<GameObject*>{b}));
    a->setActive(true);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Arena"), (std::vector<GameObject*>{a, b}));

    a->setName("Apron");
    b->setTag("Crowd");
    EXPECT_EQ(GameObject::find("Ring"), b);
    EXPECT_EQ(GameObject::find("Apron"), a);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Arena"), (std::vector<GameObject*>{a}));
    EXPECT_EQ(GameObject::findWithTag("Crowd"), b);
    b->setName("Apron");
    EXPECT_EQ(GameObject::find("Apron"), a) << "a rename keeps the creation order";
    EXPECT_EQ(GameObject::find("Ring"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Untagged"), c);

    destroy(a);
    EXPECT_EQ(GameObject::find("Apron"), a) << "found until the end of the frame";
    engine.step();
    EXPECT_EQ(GameObject::find("Apron"), b);
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Arena").empty());
    destroy(b);
    engine.step();
    EXPECT_EQ(GameObject::find("Apron"), nullptr);
    EXPECT_EQ(GameObject::find("Apron/Corner"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Untagged"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Crowd"), nullptr);
}

// The finders keep their recent answers by the caller's text: an answer counts only while the
// text is the same and no name or tag came or went, whatever buffer the text is in.
TEST(Finding, KeptAnswersFollowTheTextAndTheKeysThatComeAndGo) {
    Log::setEcho(false);
    Engine engine;
    GameObject* red = GameObject::create("RedCorner");
    GameObject* blue = GameObject::create("BlueCorner");
    red->setTag("Team1");
    blue->setTag("Team2");

    std::string text = "Team1"; // one buffer, its text changed in place
    const char* const where = text.data();
    EXPECT_EQ(GameObject::findWithTag(text), red);
    text[4] = '2';
    ASSERT_EQ(text.data(), where);
    EXPECT_EQ(GameObject::findWithTag(text), blue);
    text[4] = '3';
    EXPECT_EQ(GameObject::findWithTag(text), nullptr) << "no such tag (yet)";
    GameObject* green = GameObject::create("GreenCorner");
    green->setTag("Team3");
    EXPECT_EQ(GameObject::findWithTag(text), green) << "the tag came after the miss";

    std::string name = "RedCorner";
    EXPECT_EQ(GameObject::find(name), red);
    destroy(red);
    engine.step();
    EXPECT_EQ(GameObject::find(name), nullptr) << "the name went with its only object";
    EXPECT_EQ(GameObject::findWithTag("Team1"), nullptr);
    GameObject* again = GameObject::create("RedCorner");
    again->setTag("Team1");
    EXPECT_EQ(GameObject::find(name), again) << "the name came back with another object";
    EXPECT_EQ(GameObject::findWithTag("Team1"), again);

    // Many texts looked up in turn, some longer than what is kept, each still finds its own.
    std::vector<GameObject*> made;
    std::vector<std::string> names;
    for (int i = 0; i < 80; ++i) {
        names.push_back((i % 3 == 0 ? "AVeryLongObjectNameForTheTable" : "Obj") + std::to_string(i));
        made.push_back(GameObject::create(names.back()));
    }
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(GameObject::find(names[i]), made[i]) << names[i];
    }
}

} // namespace
