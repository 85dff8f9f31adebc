#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class GameObject;

// A template (the engine's prefab): builds an object tree with its components and their
// template values under a root already named after the template. Instances wake only
// after the whole tree is built, so Awake sees every template value.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

} // namespace platform
