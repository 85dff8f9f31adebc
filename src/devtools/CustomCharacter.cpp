/*
 * Turns a button index into a group of body parts and toggles them. onSelect passes pointers to
 * its Ref members, which lets flip skip an unset part and still handle the rest.
 */
#include "devtools/CustomCharacter.hpp"

#include "platform/core/Log.hpp"

using namespace platform;

// A group is not brought to one common state: with one hand shown and the other hidden, the two
// swap.
void CustomCharacter::flip(std::initializer_list<const Ref<GameObject>*> parts) {
    for (const Ref<GameObject>* part : parts) {
        if (!*part) {
            Log::warning("A body part to show or hide is not set");
            continue;
        }
        (*part)->setActive(!(*part)->activeInHierarchy());
    }
}

void CustomCharacter::onSelect(int index) {
    switch (index) {
    case 0: flip({&HandR, &HandL}); break;
    case 1: flip({&Body}); break;
    case 2: flip({&Belt}); break;
    case 3: flip({&Thigh1, &Thigh2}); break;
    case 4: flip({&Knee1, &Knee2, &Knee3, &Knee4}); break;
    case 10: Log::info("select 1"); break;
    default: break;
    }
}
