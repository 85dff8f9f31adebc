// The entrance selection screen (PrefabsContainer.EntranceSelectionMenu): the three choice
// buttons with the selector, the rendered view of the previews, the done button, the car
// and bike sounds and the rider poses on the two vehicles.
#include "content/Content.hpp"
#include "content/MenuWidgets.hpp"
#include "match/ChangeEntranceMenuTexture.hpp"
#include "match/EntranceMenuManager.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Template.hpp"
#include "platform/services/AudioClip.hpp"
#include "platform/services/AudioSource.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"

namespace content {
namespace {

using platform::GameObject;
using namespace menu;

// Shared by the three choice buttons and the done button. With the choices 320 apart, a width of
// 260 leaves 60 between neighbours.
const platform::Vector2 kChoice{260.0f, 100.0f};

void buildEntranceMenu(GameObject& root) {
    rootPanel(root, kScreenDepth);
    root.addComponent<platform::AudioSource>();
    // Added before the buttons because each of them takes this component as the target of its
    // click.
    auto* screen = root.addComponent<EntranceMenuManager>();
    platform::Transform* t = root.transform();

    // Centred at 60 and 620 high, the view reaches down to -250, which keeps it clear of the
    // buttons, whose top edge is at -330.
    GameObject* view = node("EntranceView", t, {0.0f, 60.0f});
    view->addComponent<platform::RawImage>()->setSize({1100.0f, 620.0f});
    auto* pictures = view->addComponent<ChangeEntranceMenuTexture>();

    screen->danceButton = captioned(button("DanceButton", t, {-320.0f, -380.0f}, kChoice, screen, "SelectDancesEntrance"),
                                    "Dance");
    screen->carButton = captioned(button("CarButton", t, {0.0f, -380.0f}, kChoice, screen, "SelectCarEntrance"), "Car");
    screen->bikeButton = captioned(button("BikeButton", t, {320.0f, -380.0f}, kChoice, screen, "SelectBikeEntrance"), "Bike");
    // A second listener on each choice button: the screen gets the choice through the handler
    // given to button(), while this one switches the preview picture. Handlers are given as
    // strings, so renaming a method of ChangeEntranceMenuTexture means changing its string here
    // too; the compiler won't notice a mismatch.
    screen->danceButton->getComponent<platform::Button>()->onClick.add(pictures, "SetDanceTexture");
    screen->carButton->getComponent<platform::Button>()->onClick.add(pictures, "SetCarTexture");
    screen->bikeButton->getComponent<platform::Button>()->onClick.add(pictures, "SetBikeTexture");
    // Starts at the dance button's position, so that button is the framed one when the screen is
    // built. At 280 by 120 round a 260 by 100 button, the frame shows 10 on each side; a change to
    // kChoice needs the same change here.
    auto* selector = node("Selector", t, {-320.0f, -380.0f})->addComponent<platform::Image>();
    selector->setSize({280.0f, 120.0f});
    selector->setSprite("selector");
    selector->setDepth(-1); // a frame round the chosen button, under it
    screen->selector = selector;
    captioned(button("DoneButton", t, {760.0f, -460.0f}, kChoice, screen, "DoneButton"), "Done");

    // These loads run when the template is built, not when it is registered, and their paths must
    // match the ones registerEntranceMenu adds.
    screen->carSound = platform::Resources::load<platform::AudioClip>("Sounds/EntranceCar");
    screen->bikeSound = platform::Resources::load<platform::AudioClip>("Sounds/EntranceBike");
    // One entry for each of two riders, unturned and at full scale. In the car they sit side by
    // side, 0.8 apart in x at the same height.
    screen->carPlayersTransform = {{{-0.4f, 0.6f, 0.2f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                   {{0.4f, 0.6f, 0.2f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
    // On the bike they share the centre line instead, one behind the other, 0.6 apart in z.
    screen->bikePlayersTransform = {{{0.0f, 0.7f, 0.1f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                                    {{0.0f, 0.7f, -0.5f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
}

} // namespace

void registerEntranceMenu() {
    using Sound = platform::AudioClip::Kind; // how a clip without a file sounds
    platform::Resources::add<platform::AudioClip>("Sounds/EntranceCar",
                                                  platform::makeAudioClip("EntranceCar", 2.5f, Sound::CarEngine));
    platform::Resources::add<platform::AudioClip>("Sounds/EntranceBike",
                                                  platform::makeAudioClip("EntranceBike", 2.2f, Sound::BikeEngine));
    addTemplate("PrefabsContainer/EntranceSelectionMenu", "EntranceSelectionMenu", buildEntranceMenu);
}

} // namespace content
