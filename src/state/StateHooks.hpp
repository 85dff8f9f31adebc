#pragma once
#include <functional>
#include <string>

// The calls that the game state makes into parts of the game that do not exist yet: the
// background-music player, the template registry and the localization. Each is one
// replaceable function, so the state's own logic runs and is tested now (tests install
// small fakes); each call is made direct once its target exists.
class StateHooks {
public:
    StateHooks() = delete;

    // play() and stop() on the one background-music player, BackgroundMusicController::mInstance.
    static std::function<void()> playMusic;
    static std::function<void()> stopMusic;
    // An instance of the template held by the registry field of that name
    // (PrefabsContainer::instance, e.g. "PlayerLineUpMenu").
    static std::function<void(const std::string& templateField)> createTemplate;
    // Makes the named language ("ENGLISH", ...) the localization's current one and reloads it.
    static std::function<void(const std::string& language)> applyLanguage;

    // Back to the versions that reach nothing: no music player, no templates, no localization.
    static void resetStatics();
};
