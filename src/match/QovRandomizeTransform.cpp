/*
 * Start does all the work once: it draws the three angles, then the three scale factors, then a
 * single colour. The order matters to anyone relying on a repeatable random sequence, as each draw
 * takes the next number.
 */
#include "match/QovRandomizeTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Renderer.hpp"

namespace {
float draw(const QovRandomizeTransform::Range& r) { return platform::Random::range(r.min, r.max); }
} // namespace

void QovRandomizeTransform::Start() {
    platform::Transform* t = transform();
    platform::Vector3 angles = t->localEulerAngles();
    angles.x = draw(rotationRangeX);
    t->setLocalEulerAngles(angles);
    angles.y = draw(rotationRangeY);
    t->setLocalEulerAngles(angles);
    angles.z = draw(rotationRangeZ);
    t->setLocalEulerAngles(angles);
    if (uniformScale) {
        // Overwrites the y and z ranges for good, so their own template values are lost once
        // uniformScale is set.
        scaleRangeY = scaleRangeX;
        scaleRangeZ = scaleRangeX;
    }
    t->setLocalScale({draw(scaleRangeX), draw(scaleRangeY), draw(scaleRangeZ)});
    const auto renderers = getComponentsInChildren<platform::Renderer>();
    if (colorList.empty()) {
        // An object without renderers has nothing to colour, so the missing list is reported only
        // when there are some.
        if (!renderers.empty()) platform::Log::warning("QovRandomizeTransform on " + name() + " has no colours: it keeps its own");
        return;
    }
    // Drawn once before the loop, so all renderers of the decoration share one colour. The list
    // has at least one entry here.
    const platform::Color c = colorList[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(colorList.size())))];
    for (platform::Renderer* r : renderers) r->material()->setColor(c);
}
