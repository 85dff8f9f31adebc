// The hit and cash effects ("Effects/HitEffect0" to "Effects/HitEffect8",
// "Effects/CashExplode"): what the wrestlers' animation events, the tag-out and the versus
// screen create where a blow lands, a tag is made or cash flies. Each is one particle burst
// that plays for a moment and then removes itself; none has a collider or draws a random
// number, so a fight runs the same with them as without.
#include <string>

#include "content/Content.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Template.hpp"
#include "platform/render/ParticleBurst.hpp"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using Shape = platform::ParticleBurst::Shape;

struct Look {
    Shape shape;
    Color color;
    float radius; // world units
    float lifetime; // seconds of scaled time
    int pieces;
};

// HitEffect0 to 8: the landed blows' sparks in a few colours and sizes (3, the human's
// blows, the most often seen; 7 the combos; 8 the tag-out's flash).
constexpr Look kHitEffects[] = {
    {Shape::Star, {1.00f, 0.62f, 0.18f}, 0.85f, 0.45f, 10},
    {Shape::Star, {0.55f, 0.80f, 1.00f}, 0.80f, 0.40f, 8},
    {Shape::Star, {1.00f, 0.30f, 0.25f}, 0.90f, 0.45f, 12},
    {Shape::Star, {1.00f, 0.88f, 0.30f}, 1.00f, 0.45f, 10},
    {Shape::Ring, {0.35f, 0.95f, 0.90f}, 0.90f, 0.50f, 8},
    {Shape::Star, {1.00f, 0.50f, 0.10f}, 1.10f, 0.50f, 14},
    {Shape::Ring, {0.95f, 0.40f, 0.90f}, 1.00f, 0.50f, 10},
    {Shape::Star, {1.00f, 0.80f, 0.10f}, 1.30f, 0.60f, 16},
    {Shape::Ring, {0.60f, 0.85f, 1.00f}, 1.40f, 0.60f, 12},
};
// The daily challenge's punches: notes and coins.
constexpr Look kCashExplode{Shape::Coins, {0.35f, 0.78f, 0.35f}, 1.40f, 0.80f, 12};

platform::TemplateRef effect(const std::string& name, const Look& look) {
    return platform::makeTemplate(name, [look](GameObject& root) {
        auto* burst = root.addComponent<platform::ParticleBurst>();
        burst->shape = look.shape;
        burst->color = look.color;
        burst->radius = look.radius;
        burst->lifetime = look.lifetime;
        burst->pieces = look.pieces;
    });
}

} // namespace

void registerHitEffects() {
    int n = 0;
    for (const Look& look : kHitEffects) {
        const std::string name = "HitEffect" + std::to_string(n++);
        addTemplate("Effects/" + name, effect(name, look));
    }
    addTemplate("Effects/CashExplode", effect("CashExplode", kCashExplode));
}

} // namespace content
