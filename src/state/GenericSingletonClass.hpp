#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Statics.hpp"

// Base of a component of which one instance lives across scene loads: the first one
// created becomes the instance; a later one destroys its own object. T derives from
// GenericSingletonClass<T>.
template <class T>
class GenericSingletonClass : public platform::Behaviour {
public:
    // The instance: the recorded one, else any T in the loaded scenes, else a new object
    // named after T with a T added to it. Never empty.
    static T* Instance() {
        if (!instance) {
            instance = platform::GameObject::findObjectOfType<T>();
            if (!instance) {
                platform::GameObject* object = platform::GameObject::create();
                T* created = object->template addComponent<T>(); // its Awake records it
                std::string name = created->typeName();
                object->setName(name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2));
                instance = created;
            }
        }
        return instance.get();
    }

    // Keeps its object across scene loads; a second instance destroys its object.
    void Awake() override {
        static const bool registered = platform::Statics::add(&resetInstance);
        (void)registered;
        platform::dontDestroyOnLoad(gameObject());
        if (instance) {
            platform::destroy(gameObject());
        } else {
            instance = static_cast<T*>(this);
        }
    }

    static void resetInstance() { instance.reset(); }

protected:
    inline static platform::Ref<T> instance;
};
