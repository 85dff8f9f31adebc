/*
 * Turns JSON text, given directly or read from an asset file, into a shared read-only controller,
 * and answers name lookups on the result. Both entry points, fromJson and the loader behind load,
 * end in readController, which parses the text, hands the document to an AnimatorControllerReader
 * and converts a thrown DataError into one logged line and a null result. The lookups return an
 * index, or -1 when nothing matches.
 */
#include "platform/animation/AnimatorController.hpp"

#include "platform/animation/AnimatorControllerReader.hpp"
#include "platform/animation/AssetText.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

namespace platform {
namespace {
// Initialising this constant registers the loader; the comma expression turns the void call into a
// bool that can serve as an initialiser.
const bool loaderRegistered = (AnimatorController::registerLoader(), true);

void reportLoadError(const std::string& source, const std::string& place, const std::string& context,
                     const std::string& message) {
    std::string text = "Failed to load animator controller \"" + source + "\" at " + place;
    if (!context.empty()) text += " (" + context + ")";
    text += ": " + message;
    Log::error(text);
}

// Parses and reads a controller; logs the fault and returns nullptr.
std::shared_ptr<const AnimatorController> readController(std::string_view text, const std::string& source,
                                                         const std::string& name) {
    std::string syntaxError;
    JsonValue document;
    if (!Json::parse(text, document, syntaxError)) {
        Log::error("Failed to load animator controller \"" + source + "\": not valid JSON: " + syntaxError);
        return nullptr;
    }
    AnimatorControllerReader reader;
    try {
        return reader.read(document, name);
    } catch (const DataError& e) {
        // The reader is declared outside the try block so that its context, left as it was when
        // the error was thrown, can still be read here.
        reportLoadError(source, e.pointer(), reader.context(), e.what());
    }
    return nullptr;
}
} // namespace

const char* toString(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

std::shared_ptr<const AnimatorController> AnimatorController::fromJson(std::string_view text, const std::string& source) {
    return readController(text, source, source);
}

void AnimatorController::registerLoader() {
    Resources::addLoader<AnimatorController>([](const std::string& name) -> std::shared_ptr<const AnimatorController> {
        auto file = AssetText::read("animators", name, "Animator controller");
        return file ? readController(file->text, file->path.string(), name) : nullptr;
    });
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& name) {
    (void)loaderRegistered;
    return Resources::load<AnimatorController>(name);
}

int AnimatorController::layerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// An out-of-range layer answers -1 just as an unknown state does, so callers can pass an unchecked
// layer index.
int AnimatorController::stateIndex(int layer, std::string_view name) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= stateIndex_.size()) return -1;
    return stateIndex_[static_cast<std::size_t>(layer)].find(name);
}

} // namespace platform
