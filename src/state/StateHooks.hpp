#pragma once
#include <functional>
#include <string>

// The calls that the game state makes into the running scene and into the other parts of
// the game (the header bar, the music player, screen templates and resources, the device
// language and the localization). Each is one replaceable function, so the state's own
// logic runs and is tested without a scene; the scene-side versions are installed here
// once the objects they reach exist, and tests install small fakes.
class StateHooks {
public:
    StateHooks() = delete;

    // An object tagged "Header" (the menus' top bar) is in the scene.
    static std::function<bool()> headerPresent;
    // "updateCoins" on that header bar: it redraws coins, name and the wrestlers' faces.
    static std::function<void()> refreshHeader;
    // play() and stop() on the one background-music player, BackgroundMusicController::mInstance.
    static std::function<void()> playMusic;
    static std::function<void()> stopMusic;
    // An instance of the template held by the registry field of that name
    // (PrefabsContainer::instance, e.g. "PlayerLineUpMenu").
    static std::function<void(const std::string& templateField)> createTemplate;
    // An instance of the resource at that path (e.g. "SubMenus/HeaderNew").
    static std::function<void(const std::string& path)> createResource;
    // The device language's name as the phone gives it (e.g. "English").
    static std::function<std::string()> systemLanguage;
    // Makes the named language ("ENGLISH", ...) the localization's current one and reloads it.
    static std::function<void(const std::string& language)> applyLanguage;

    // Back to the versions that reach nothing: no header, no music player, no templates,
    // an unknown device language.
    static void resetStatics();
};
