#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Guard.hpp"
#include "platform/core/Object.hpp"

namespace platform {

// The listener list of a canvas widget (a canvas button's onClick, a carousel's onSelected):
// functions called in the order they were added. add() returns an id for remove(); a
// listener added with an owner is skipped and dropped once that owner is destroyed, so a
// screen that is gone is never called. Invoking works on a copy, so a listener may add or
// remove listeners; an exception in one is logged and the next one still runs.
template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    int add(Fn fn, const Object* owner = nullptr) {
        entries_.push_back({++lastId_, std::move(fn), owner, owner ? owner->life() : nullptr});
        return lastId_;
    }
    void remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void removeAll() { entries_.clear(); }
    int count() const { return static_cast<int>(entries_.size()); }

    void invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owner && (!e.life || !e.life->alive); });
        const std::vector<Entry> copy = entries_;
        for (const Entry& e : copy) {
            if (e.owner && (!e.life || !e.life->alive)) continue;
            guarded(e.owner, "listener", [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
        const Object* owner;
        std::shared_ptr<LifeToken> life;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

} // namespace platform
