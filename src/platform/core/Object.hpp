#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// Thrown when game code uses a handle whose target has been destroyed (or was never set).
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shared by an object and every handle to it; reads false once the object is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in the scene: objects and their components.
// The platform owns them; game code keeps them through Ref<T>.
class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& life() const { return life_; }
    // True from destroy() until the object is really removed at the end of the frame.
    bool isMarkedForDestroy() const { return markedForDestroy_; }

protected:
    friend class Engine;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool markedForDestroy_ = false;
};

// A weak handle: reads empty once its target is destroyed. Dereferencing an empty
// handle throws MissingReference, never undefined behaviour.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Qualified, so that a game class with a field of its own named "life" still works.
    Ref(T* target) : ptr_(target), life_(target ? target->Object::life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->Object::life() : nullptr) {}

    bool valid() const { return ptr_ && life_ && life_->alive; }
    explicit operator bool() const { return valid(); }

    T* get() const { return valid() ? ptr_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Handles compare by target; every empty handle equals every other (and nullptr).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.valid(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        if (!valid()) {
            throw MissingReference("The object of type " + std::string(typeid(T).name()) +
                                   " has been destroyed or was never assigned");
        }
        return ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

} // namespace platform
