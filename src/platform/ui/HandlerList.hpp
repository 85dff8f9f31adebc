#pragma once
#include <vector>

#include "platform/ui/Handler.hpp"

namespace platform {

// An ordered list of bound handlers (a button's onClick, a tween's onFinished). The same
// handler added twice is called twice; remove() takes the first matching entry; calling
// works on a copy, so a handler may change the list; an entry whose target has been
// destroyed is skipped and dropped.
class HandlerList {
public:
    void add(Handler handler) { entries_.push_back(std::move(handler)); }
    void add(Behaviour* component, std::string method, Value argument = {}) {
        add(Handler::to(component, std::move(method), std::move(argument)));
    }
    void add(GameObject* object, std::string method, Value argument = {}) {
        add(Handler::message(object, std::move(method), std::move(argument)));
    }
    void remove(const Handler& handler);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<Handler>& entries() const { return entries_; }

    void call(const Value& eventArgument = {});

private:
    std::vector<Handler> entries_;
};

} // namespace platform
