#pragma once
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/core/Guard.hpp"
#include "platform/core/Object.hpp"

namespace platform {

class Component;

// A static event of the game's dialogs (for example a confirm button's "clicked"): an
// ordered list of (owner component, method). The same handler added twice is called
// twice; remove() takes the last matching entry (with A, B, A added, removing A leaves
// A, B, so the handlers still run in the order they were first added); raising works on a
// copy, so handlers may
// remove themselves; an entry whose owner has been destroyed is skipped and dropped, so a
// screen that is gone never answers a later dialog.
template <class... Args>
class Event {
public:
    template <class T>
    void add(T* owner, void (T::*method)(Args...)) {
        entries_.push_back(makeEntry(owner, method));
    }
    template <class T>
    void remove(T* owner, void (T::*method)(Args...)) {
        Entry probe = makeEntry(owner, method);
        auto it = std::find_if(entries_.rbegin(), entries_.rend(),
                               [&](const Entry& e) { return e.ownerRaw == probe.ownerRaw && e.key == probe.key; });
        if (it != entries_.rend()) entries_.erase(std::next(it).base());
    }
    // Removes every handler of one owner.
    void removeAll(const void* owner) {
        std::erase_if(entries_, [&](const Entry& e) { return e.ownerRaw == owner; });
    }
    void clear() { entries_.clear(); }

    // True when at least one handler with a living owner is subscribed.
    bool hasSubscribers() {
        dropDead();
        return !entries_.empty();
    }
    int count() {
        dropDead();
        return static_cast<int>(entries_.size());
    }

    void raise(Args... args) {
        dropDead();
        std::vector<Entry> copy = entries_;
        for (const Entry& e : copy) {
            if (!e.life || !e.life->alive) continue;
            guarded(static_cast<const Object*>(e.ownerObject), "event handler", [&] { e.call(args...); });
        }
        dropDead();
    }

private:
    struct Key {
        unsigned char bytes[2 * sizeof(void*)] = {};
        friend bool operator==(const Key& a, const Key& b) { return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0; }
    };
    struct Entry {
        const void* ownerRaw;
        const Object* ownerObject;
        std::shared_ptr<LifeToken> life;
        Key key;
        std::function<void(Args...)> call;
    };

    template <class T>
    static Entry makeEntry(T* owner, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key::bytes), "member pointer too large");
        Entry e;
        e.ownerRaw = owner;
        e.ownerObject = owner;
        e.life = owner->life();
        std::memcpy(e.key.bytes, &method, sizeof(method));
        e.call = [owner, method](Args... a) { (owner->*method)(a...); };
        return e;
    }
    void dropDead() {
        std::erase_if(entries_, [](const Entry& e) { return !e.life || !e.life->alive; });
    }

    std::vector<Entry> entries_;
};

} // namespace platform
