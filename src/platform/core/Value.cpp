/*
 * Turns a Value into readable text by passing the alternative it holds to the matching overload of
 * a local visitor.
 */
#include "platform/core/Value.hpp"

#include "platform/core/GameObject.hpp"

namespace platform {
std::string describe(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // Prints six decimals: 0.5 gives 0.500000.
        std::string operator()(float f) const { return std::to_string(f); }
        // The quotes tell the string "5" from the int 5.
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const Ref<GameObject>& g) const { return g ? g->name() : "(null object)"; }
    };
    return std::visit(V{}, v);
}
} // namespace platform
