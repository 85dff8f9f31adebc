#pragma once
#include <memory>
#include <string>

namespace platform {

// A model's skeleton description: its name and the name of its root bone. An animator
// drives the bones it finds below its own object for its avatar; lending a model's avatar
// to another animator and rebinding that animator makes it drive that model:
//
//     main->setAvatar(model->getComponent<Animator>()->avatar());
//     model->getComponent<Animator>()->setEnabled(false);
//     main->rebind();
class Avatar {
public:
    Avatar(std::string name, std::string rootBone) : name_(std::move(name)), rootBone_(std::move(rootBone)) {}
    static std::shared_ptr<const Avatar> create(std::string name, std::string rootBone) {
        return std::make_shared<const Avatar>(std::move(name), std::move(rootBone));
    }

    const std::string& name() const { return name_; }
    const std::string& rootBone() const { return rootBone_; }

private:
    std::string name_;
    std::string rootBone_;
};

using AvatarRef = std::shared_ptr<const Avatar>;

} // namespace platform
