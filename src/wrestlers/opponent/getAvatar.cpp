/*
 * Leaves its own animator unchanged unless both animators are found; rebind follows setAvatar so
 * that the bindings are rebuilt for the new skeleton.
 */
#include "wrestlers/opponent/getAvatar.hpp"

void getAvatar::Start() {
    thisAnimator = getComponent<platform::Animator>();
    platform::GameObject* source = platform::GameObject::findWithTag("EnemyAnimator");
    if (!source) return;
    childAnimator = source->getComponent<platform::Animator>();
    platform::Animator* child = childAnimator.get();
    platform::Animator* own = thisAnimator.get();
    if (!child || !own) return;
    enemyAvatar = child->avatar();
    own->setAvatar(enemyAvatar);
    own->rebind();
}
