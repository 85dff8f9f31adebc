/*
 * Turns a button index into a model or body-part group and toggles it through
 * CustomCharacter::flip, which also handles unset objects.
 */
#include "devtools/CustomCharacter1.hpp"

#include "devtools/CustomCharacter.hpp"
#include "platform/core/Log.hpp"

using namespace platform;

void CustomCharacter1::onSelect(int index) {
    switch (index) {
    // The three models come first, so the body-part groups sit three places later than in
    // CustomCharacter: the belt is 5 here and 2 there.
    case 0: CustomCharacter::flip({&MMA2}); break;
    case 1: CustomCharacter::flip({&MMA3}); break;
    case 2: CustomCharacter::flip({&MMA4}); break;
    case 3: CustomCharacter::flip({&HandR, &HandL}); break;
    case 4: CustomCharacter::flip({&Body}); break;
    case 5: CustomCharacter::flip({&Belt}); break;
    case 6: CustomCharacter::flip({&Thigh1, &Thigh2}); break;
    case 7: CustomCharacter::flip({&Knee1, &Knee2, &Knee3, &Knee4}); break;
    case 8: Log::info("select 1"); break;
    default: break;
    }
}
