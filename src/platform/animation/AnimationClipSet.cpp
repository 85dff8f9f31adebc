/*
 * Reads a list of clip names, lengths and wrap modes from JSON and hands it out as a read-only
 * set. Loading by name goes through Resources, which calls the loader registered here; that loader
 * reads the text and passes it to fromJson. A list is accepted whole or not at all.
 */
#include "platform/animation/AnimationClipSet.hpp"

#include "platform/animation/AssetText.hpp"
#include "platform/animation/JsonCursor.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

namespace platform {
namespace {
// The comma expression runs the registration during static initialisation and yields true merely
// to have a value to store.
const bool loaderRegistered = (AnimationClipSet::registerLoader(), true);
} // namespace

std::shared_ptr<const AnimationClipSet> AnimationClipSet::fromJson(std::string_view text, const std::string& source) {
    std::string syntaxError;
    JsonValue document;
    if (!Json::parse(text, document, syntaxError)) {
        Log::error("Failed to load clip list \"" + source + "\": not valid JSON: " + syntaxError);
        return nullptr;
    }
    auto set = std::make_shared<AnimationClipSet>();
    try {
        JsonCursor root(document);
        root.allowOnly({"clips"});
        JsonCursor list = root.member("clips");
        std::size_t n = list.arraySize();
        for (std::size_t i = 0; i < n; ++i) {
            JsonCursor c = list.element(i);
            c.allowOnly({"name", "length", "wrapMode"});
            Entry e;
            JsonCursor nameCursor = c.member("name");
            e.name = nameCursor.string();
            if (e.name.empty()) nameCursor.fail("a clip needs a name");
            for (const auto& other : set->clips_) {
                // Names must be unique because Animation::addClip treats a repeated name as a
                // change to the earlier clip, so the later entry would silently replace it.
                if (other.name == e.name) nameCursor.fail("a second clip named \"" + e.name + "\"");
            }
            JsonCursor length = c.member("length");
            e.length = length.number();
            if (!(e.length > 0.0f)) length.fail("a clip's length must be above 0 seconds");
            // Without this member the entry keeps its default, once.
            if (auto w = c.optionalMember("wrapMode")) {
                std::string mode = w->string();
                if (mode == "once") {
                    e.wrapMode = WrapMode::Once;
                } else if (mode == "loop") {
                    e.wrapMode = WrapMode::Loop;
                } else {
                    w->fail("unknown wrap mode \"" + mode + "\" (expected once or loop)");
                }
            }
            set->clips_.push_back(std::move(e));
        }
    } catch (const DataError& e) {
        // One bad entry discards the entries read before it too; the pointer tells where in the
        // document reading stopped.
        Log::error("Failed to load clip list \"" + source + "\" at " + e.pointer() + ": " + e.what());
        return nullptr;
    }
    return set;
}

void AnimationClipSet::registerLoader() {
    // An unreadable file and a malformed one both end as nullptr, so callers need a single check.
    Resources::addLoader<AnimationClipSet>([](const std::string& name) -> std::shared_ptr<const AnimationClipSet> {
        auto file = AssetText::read("clips", name, "Clip list");
        return file ? fromJson(file->text, file->path.string()) : nullptr;
    });
}

std::shared_ptr<const AnimationClipSet> AnimationClipSet::load(const std::string& name) {
    (void)loaderRegistered;
    return Resources::load<AnimationClipSet>(name);
}

} // namespace platform
