/*
 * Builds an AnimatorController from a parsed JSON document, checking each value as it goes and
 * replacing names by indices. Clips and parameters are read first, because states, blends and
 * conditions look them up in the controller under construction. Each layer then takes two passes,
 * one that registers its state names and one that reads the states with their transitions. A fault
 * leaves through JsonCursor's fail as an exception, so checks need no error return, and context_
 * keeps the layer and state being read for the message.
 */
#include "platform/animation/AnimatorControllerReader.hpp"

#include <algorithm>

#include "platform/animation/StateMachineBehaviour.hpp"

namespace platform {
namespace {
// Names are matched exactly, in lower case. The function ends in fail without a return value, so
// it relies on fail never returning.
AnimatorParameterType parameterType(const JsonCursor& c) {
    std::string t = c.string();
    if (t == "float") return AnimatorParameterType::Float;
    if (t == "int") return AnimatorParameterType::Int;
    if (t == "bool") return AnimatorParameterType::Bool;
    if (t == "trigger") return AnimatorParameterType::Trigger;
    c.fail("unknown parameter type \"" + t + "\" (expected float, int, bool or trigger)");
}

AnimatorConditionMode conditionMode(const JsonCursor& c) {
    std::string m = c.string();
    if (m == "If") return AnimatorConditionMode::If;
    if (m == "IfNot") return AnimatorConditionMode::IfNot;
    if (m == "Greater") return AnimatorConditionMode::Greater;
    if (m == "Less") return AnimatorConditionMode::Less;
    if (m == "Equals") return AnimatorConditionMode::Equals;
    if (m == "NotEquals") return AnimatorConditionMode::NotEquals;
    c.fail("unknown condition mode \"" + m + "\" (expected If, IfNot, Greater, Less, Equals or NotEquals)");
}

// Gives the spelling that conditionMode accepts, so that an error message quotes the mode as the
// data file writes it.
const char* modeName(AnimatorConditionMode m) {
    switch (m) {
    case AnimatorConditionMode::If: return "If";
    case AnimatorConditionMode::IfNot: return "IfNot";
    case AnimatorConditionMode::Greater: return "Greater";
    case AnimatorConditionMode::Less: return "Less";
    case AnimatorConditionMode::Equals: return "Equals";
    case AnimatorConditionMode::NotEquals: return "NotEquals";
    }
    return "?";
}
} // namespace

// Starts a new controller on each call, so one reader can read several documents in turn. If a
// fault is thrown, context_ keeps its last value for the caller to report; it is cleared only at
// the start and after success.
std::shared_ptr<AnimatorController> AnimatorControllerReader::read(const JsonValue& document, std::string name) {
    controller_ = std::make_shared<AnimatorController>();
    controller_->name_ = std::move(name);
    context_.clear();
    JsonCursor root(document);
    root.allowOnly({"clips", "parameters", "layers"});
    // Clips and parameters may be missing. The order of these reads is fixed by the code and does
    // not depend on the order of the keys in the file.
    if (auto clips = root.optionalMember("clips")) readClips(*clips);
    if (auto params = root.optionalMember("parameters")) readParameters(*params);
    JsonCursor layers = root.member("layers");
    std::size_t n = layers.arraySize();
    if (n == 0) layers.fail("a controller needs at least one layer");
    for (std::size_t i = 0; i < n; ++i) {
        readLayer(layers.element(i), static_cast<int>(i));
    }
    context_.clear();
    // Moving the member out leaves the reader without a share in the controller, so the caller
    // becomes its sole owner.
    return std::move(controller_);
}

// ---------------------------------------------------------------- clips

void AnimatorControllerReader::readClips(const JsonCursor& list) {
    std::size_t n = list.arraySize();
    for (std::size_t i = 0; i < n; ++i) {
        JsonCursor c = list.element(i);
        AnimationClip clip = readClip(c);
        // A linear search is enough here, and refusing duplicates means that clipByName can stop
        // at its first match.
        for (const auto& other : controller_->clips_) {
            if (other.name == clip.name) c.member("name").fail("a second clip named \"" + clip.name + "\"");
        }
        controller_->clips_.push_back(std::move(clip));
    }
}

AnimationClip AnimatorControllerReader::readClip(const JsonCursor& c) {
    c.allowOnly({"name", "length", "events", "rootMotion"});
    AnimationClip clip;
    clip.name = c.member("name").string();
    if (clip.name.empty()) c.member("name").fail("a clip needs a name");
    JsonCursor length = c.member("length");
    clip.length = length.number();
    // Written as a negation so that NaN is refused along with zero and negatives. readEvent later
    // divides by this length, so it has to be checked before the events are read.
    if (!(clip.length > 0.0f)) length.fail("a clip's length must be above 0 seconds");
    if (auto events = c.optionalMember("events")) {
        std::size_t n = events->arraySize();
        for (std::size_t i = 0; i < n; ++i) clip.events.push_back(readEvent(events->element(i), clip.length));
        // Events may be listed in any order in the file and are stored by rising time. The stable
        // sort keeps the file's order for events at the same time: 0.4, 0.1, 0.4 becomes 0.1
        // followed by the two at 0.4 as listed.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    }
    if (auto rm = c.optionalMember("rootMotion")) {
        if (rm->arraySize() != 3) rm->fail("root motion is a velocity [x, y, z] in units per second");
        clip.rootMotion = {rm->element(0).number(), rm->element(1).number(), rm->element(2).number()};
    }
    return clip;
}

// Stores the event's time as a fraction of the clip, whichever unit the file uses. The length
// passed in must already be known to be above 0.
AnimationEvent AnimatorControllerReader::readEvent(const JsonCursor& e, float clipLength) {
    e.allowOnly({"function", "time", "normalizedTime", "int", "float", "string"});
    AnimationEvent ev;
    ev.functionName = e.member("function").string();
    if (ev.functionName.empty()) e.member("function").fail("an event needs a function name");
    bool seconds = e.has("time");
    bool normalized = e.has("normalizedTime");
    // The two flags are equal when both keys are given and also when neither is, so one comparison
    // covers both mistakes.
    if (seconds == normalized) e.fail("an event needs exactly one of \"time\" (seconds) and \"normalizedTime\"");
    if (seconds) {
        JsonCursor t = e.member("time");
        float s = t.number();
        if (s < 0.0f || s > clipLength) {
            t.fail("the event time " + std::to_string(s) + " s is outside the clip (0 to " + std::to_string(clipLength) + " s)");
        }
        // Both ends of the clip are allowed. In a clip of 0.8 seconds, a time of 0.32 becomes 0.4
        // and a time of 0.8 becomes 1.
        ev.normalizedTime = s / clipLength;
    } else {
        JsonCursor t = e.member("normalizedTime");
        ev.normalizedTime = t.number();
        if (ev.normalizedTime < 0.0f || ev.normalizedTime > 1.0f) t.fail("a normalised event time is between 0 and 1");
    }
    // The three keys write to the same argument, so a later one would replace an earlier one. The
    // count catches that below, before the event is returned. An event without any of them is
    // valid and keeps the default argument.
    int arguments = 0;
    if (auto a = e.optionalMember("int")) {
        ev.argument = a->integer();
        ++arguments;
    }
    if (auto a = e.optionalMember("float")) {
        ev.argument = a->number();
        ++arguments;
    }
    if (auto a = e.optionalMember("string")) {
        ev.argument = a->string();
        ++arguments;
    }
    if (arguments > 1) e.fail("an event carries at most one argument (\"int\", \"float\" or \"string\")");
    return ev;
}

// ---------------------------------------------------------------- parameters

void AnimatorControllerReader::readParameters(const JsonCursor& list) {
    std::size_t n = list.arraySize();
    for (std::size_t i = 0; i < n; ++i) {
        JsonCursor p = list.element(i);
        p.allowOnly({"name", "type", "default"});
        AnimatorControllerParameter param;
        JsonCursor nameCursor = p.member("name");
        param.name = nameCursor.string();
        if (param.name.empty()) nameCursor.fail("a parameter needs a name");
        // The name table doubles as the duplicate check. It has to run before the name is added
        // further down.
        if (controller_->parameterIndex_.find(param.name) >= 0) {
            nameCursor.fail("a second parameter named \"" + param.name + "\"");
        }
        param.type = parameterType(p.member("type"));
        // The type is read before the default because it decides which JSON type is accepted and
        // which field receives it. Without a default, the parameter keeps the struct's 0 or false.
        if (auto d = p.optionalMember("default")) {
            switch (param.type) {
            case AnimatorParameterType::Float: param.defaultFloat = d->number(); break;
            case AnimatorParameterType::Int: param.defaultInt = d->integer(); break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger: param.defaultBool = d->boolean(); break;
            }
        }
        controller_->parameterIndex_.add(param.name); // at the parameter's index
        // The parameter is moved last, since the table entry above still needs its name. Both
        // containers grow by one per round, which keeps an index from the table valid for this
        // vector.
        controller_->parameters_.push_back(std::move(param));
    }
}

// Resolves a name to the index that conditions, blends and speed parameters store. A negative
// index never gets out, so callers use the result as a subscript without checking it.
int AnimatorControllerReader::parameterByName(const JsonCursor& c) const {
    std::string name = c.string();
    int index = controller_->parameterIndex(name);
    if (index < 0) c.fail("unknown parameter \"" + name + "\"");
    return index;
}

int AnimatorControllerReader::clipByName(const JsonCursor& c) const {
    std::string name = c.string();
    const auto& clips = controller_->clips_;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name) return static_cast<int>(i);
    }
    c.fail("unknown clip \"" + name + "\"");
}

// ---------------------------------------------------------------- layers and states

void AnimatorControllerReader::readLayer(const JsonCursor& l, int index) {
    // The index passed in must be the layer's position in the list: the state table and the layer
    // are appended once per call, and later lookups use the index to find that table.
    l.allowOnly({"name", "weight", "defaultState", "states", "anyStateTransitions"});
    AnimatorControllerLayer layer;
    JsonCursor nameCursor = l.member("name");
    layer.name = nameCursor.string();
    if (layer.name.empty()) nameCursor.fail("a layer needs a name");
    for (const auto& other : controller_->layers_) {
        if (other.name == layer.name) nameCursor.fail("a second layer named \"" + layer.name + "\"");
    }
    context_ = "layer \"" + layer.name + "\"";
    if (auto w = l.optionalMember("weight")) {
        layer.defaultWeight = w->number();
        if (layer.defaultWeight < 0.0f || layer.defaultWeight > 1.0f) w->fail("a layer weight is between 0 and 1");
    }

    // Names first: transitions refer to states listed after them.
    JsonCursor states = l.member("states");
    std::size_t n = states.arraySize();
    if (n == 0) states.fail("a layer needs at least one state");
    NameTable names;
    for (std::size_t i = 0; i < n; ++i) {
        JsonCursor s = states.element(i);
        JsonCursor sn = s.member("name");
        AnimatorState state;
        state.name = sn.string();
        if (state.name.empty()) sn.fail("a state needs a name");
        if (!names.add(state.name)) sn.fail("a second state named \"" + state.name + "\""); // at the state's index
        state.fullPath = layer.name + "." + state.name;
        layer.states.push_back(std::move(state));
    }
    // The table goes into the controller before any state is read, because readState and
    // readTransition resolve state names through stateIndex().
    controller_->stateIndex_.push_back(std::move(names));
    controller_->layers_.push_back(std::move(layer));
    // This reference stays valid for the rest of the method because layers_ does not grow again
    // until the next layer is read.
    AnimatorControllerLayer& stored = controller_->layers_.back();

    // Second pass over the same JSON elements. Every state of the layer now exists, so a
    // transition can name a state further down the list, or its own state.
    for (std::size_t i = 0; i < n; ++i) readState(states.element(i), stored, index);

    // Reading the states left the last state's name in the context; it is set back so that faults
    // below are reported against the layer alone.
    context_ = "layer \"" + stored.name + "\"";
    if (auto d = l.optionalMember("defaultState")) {
        // Without this key the default stays 0, the first state listed. A failed lookup stores -1
        // for a moment, but the next line then abandons the whole load.
        stored.defaultState = controller_->stateIndex(index, d->string());
        if (stored.defaultState < 0) d->fail("unknown default state \"" + d->string() + "\"");
    }
    if (auto any = l.optionalMember("anyStateTransitions")) {
        std::size_t m = any->arraySize();
        for (std::size_t i = 0; i < m; ++i) {
            stored.anyStateTransitions.push_back(readTransition(any->element(i), index, true));
        }
    }
}

void AnimatorControllerReader::readState(const JsonCursor& s, AnimatorControllerLayer& layer, int layerIndex) {
    s.allowOnly({"name", "clip", "blend", "speed", "speedParameter", "loop", "behaviours", "transitions"});
    // The first pass registered this name, so the lookup succeeds and its result can be used as a
    // subscript. The states vector is complete by now, so the reference is not invalidated while
    // the state is filled in.
    AnimatorState& state = layer.states[static_cast<std::size_t>(controller_->stateIndex(layerIndex, s.member("name").string()))];
    context_ = "layer \"" + layer.name + "\", state \"" + state.name + "\"";

    if (s.has("clip") && s.has("blend")) s.fail("a state plays either a \"clip\" or a \"blend\", not both");
    // A plain clip is stored as a single motion with threshold 0, so clips and blends share one
    // list. A state with neither key is accepted and has no motions.
    if (auto clip = s.optionalMember("clip")) state.motions.push_back({clipByName(*clip), 0.0f});
    if (auto blend = s.optionalMember("blend")) {
        blend->allowOnly({"parameter", "motions"});
        JsonCursor param = blend->member("parameter");
        state.blendParameter = parameterByName(param);
        if (controller_->parameters_[static_cast<std::size_t>(state.blendParameter)].type != AnimatorParameterType::Float) {
            param.fail("a blend runs over a float parameter");
        }
        JsonCursor motions = blend->member("motions");
        std::size_t n = motions.arraySize();
        if (n == 0) motions.fail("a blend needs at least one motion");
        for (std::size_t i = 0; i < n; ++i) {
            JsonCursor m = motions.element(i);
            m.allowOnly({"clip", "threshold"});
            AnimatorMotion motion{clipByName(m.member("clip")), m.member("threshold").number()};
            // Thresholds must rise strictly, so equal neighbours are refused: 0, 0.5, 1 passes,
            // while 0, 1, 1 fails at the third motion. The first motion has nothing to be compared
            // with and may have any threshold.
            if (!state.motions.empty() && !(motion.threshold > state.motions.back().threshold)) {
                m.member("threshold").fail("blend thresholds must rise from one motion to the next");
            }
            state.motions.push_back(motion);
        }
    }
    if (auto speed = s.optionalMember("speed")) {
        state.speed = speed->number();
        // Zero is allowed; only negative speeds are refused.
        if (state.speed < 0.0f) speed->fail("a state's speed must not be negative");
    }
    if (auto sp = s.optionalMember("speedParameter")) {
        state.speedParameter = parameterByName(*sp);
        if (controller_->parameters_[static_cast<std::size_t>(state.speedParameter)].type != AnimatorParameterType::Float) {
            sp->fail("a speed parameter is a float parameter");
        }
    }
    state.loop = s.booleanOr("loop", false);
    if (auto list = s.optionalMember("behaviours")) {
        std::size_t n = list->arraySize();
        for (std::size_t i = 0; i < n; ++i) {
            JsonCursor b = list->element(i);
            std::string name = b.string();
            // Only the registered name is checked and stored here. Instances belong to the
            // animators, so an unknown name is caught while loading instead of when an animator
            // needs the behaviour.
            if (!StateMachineBehaviour::isRegistered(name)) b.fail("unknown state behaviour \"" + name + "\"");
            state.behaviours.push_back(std::move(name));
        }
    }
    if (auto list = s.optionalMember("transitions")) {
        std::size_t n = list->arraySize();
        for (std::size_t i = 0; i < n; ++i) state.transitions.push_back(readTransition(list->element(i), layerIndex, false));
    }
}

// Reads a transition of a state or of the any-state list. The destination is looked up in the
// layer given, so a transition cannot lead to another layer.
AnimatorStateTransition AnimatorControllerReader::readTransition(const JsonCursor& t, int layerIndex, bool fromAnyState) {
    if (fromAnyState) {
        // Only an any-state transition may carry canTransitionToSelf. On a state's own transition
        // the key is refused as unknown, so the flag read further down is true there.
        t.allowOnly({"to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"});
    } else {
        t.allowOnly({"to", "conditions", "hasExitTime", "exitTime", "duration", "offset"});
    }
    AnimatorStateTransition tr;
    JsonCursor to = t.member("to");
    tr.destination = controller_->stateIndex(layerIndex, to.string());
    if (tr.destination < 0) to.fail("unknown state \"" + to.string() + "\"");
    if (auto conds = t.optionalMember("conditions")) {
        std::size_t n = conds->arraySize();
        for (std::size_t i = 0; i < n; ++i) tr.conditions.push_back(readCondition(conds->element(i)));
    }
    tr.hasExitTime = t.booleanOr("hasExitTime", false);
    if (auto e = t.optionalMember("exitTime")) {
        // An exit time without hasExitTime would have no effect, so it is reported as a mistake.
        // The flag therefore has to be read first. The reverse is allowed: with hasExitTime alone,
        // the struct's default exit time stays.
        if (!tr.hasExitTime) e->fail("\"exitTime\" is given but \"hasExitTime\" is not true");
        tr.exitTime = e->number();
        // There is no upper limit, so an exit time above 1 is accepted, unlike the offset below,
        // which must lie within 0 to 1.
        if (tr.exitTime < 0.0f) e->fail("an exit time must not be negative");
    }
    if (auto d = t.optionalMember("duration")) {
        tr.duration = d->number();
        if (tr.duration < 0.0f) d->fail("a transition's duration must not be negative");
    }
    if (auto o = t.optionalMember("offset")) {
        tr.offset = o->number();
        if (tr.offset < 0.0f || tr.offset > 1.0f) o->fail("a transition's offset is between 0 and 1");
    }
    tr.canTransitionToSelf = t.booleanOr("canTransitionToSelf", true);
    // With neither a condition nor an exit time, nothing would hold the transition back. An empty
    // conditions list counts as no condition.
    if (tr.conditions.empty() && !tr.hasExitTime) t.fail("a transition needs a condition or an exit time");
    return tr;
}

// Checks the mode against the parameter's type, so that a stored condition only pairs a type with
// a mode that applies to it. The parameters must have been read already.
AnimatorCondition AnimatorControllerReader::readCondition(const JsonCursor& c) {
    c.allowOnly({"parameter", "mode", "threshold"});
    AnimatorCondition cond;
    cond.parameter = parameterByName(c.member("parameter"));
    JsonCursor modeCursor = c.member("mode");
    cond.mode = conditionMode(modeCursor);
    const auto& param = controller_->parameters_[static_cast<std::size_t>(cond.parameter)];
    bool fits = false;
    bool needsThreshold = false;
    switch (param.type) {
    case AnimatorParameterType::Float:
        // Floats get no equality test; Equals and NotEquals are left to ints.
        fits = cond.mode == AnimatorConditionMode::Greater || cond.mode == AnimatorConditionMode::Less;
        needsThreshold = true;
        break;
    case AnimatorParameterType::Int:
        // Excluding the two bool modes leaves Greater, Less, Equals and NotEquals.
        fits = cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot;
        needsThreshold = true;
        break;
    case AnimatorParameterType::Bool:
        fits = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
        break;
    // A trigger can only be tested for being set. IfNot on a trigger named JumpBack fails with:
    // the mode IfNot does not apply to the trigger parameter "JumpBack".
    case AnimatorParameterType::Trigger: fits = cond.mode == AnimatorConditionMode::If; break;
    }
    if (!fits) {
        modeCursor.fail(std::string("the mode ") + modeName(cond.mode) + " does not apply to the " + toString(param.type) +
                        " parameter \"" + param.name + "\"");
    }
    if (needsThreshold) {
        JsonCursor th = c.member("threshold");
        if (param.type == AnimatorParameterType::Int) {
            cond.intThreshold = th.integer();
            // An int condition fills both fields. The integer is the exact one, as a float cannot
            // represent every large int.
            cond.threshold = static_cast<float>(cond.intThreshold);
        } else {
            cond.threshold = th.number();
        }
    } else if (auto th = c.optionalMember("threshold")) {
        // A threshold on a bool or trigger is refused instead of being ignored, since it suggests
        // that the wrong parameter or mode was meant.
        th->fail(std::string("a ") + toString(param.type) + " condition takes no threshold");
    }
    return cond;
}

} // namespace platform
