#include "platform/render/Camera.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

namespace {
bool live(const Camera* camera) {
    return camera && camera->enabled() && camera->gameObject()->activeInHierarchy();
}
} // namespace

Camera* Camera::main() {
    GameObject* object = GameObject::findWithTag("MainCamera");
    if (!object) return nullptr;
    Camera* camera = object->getComponent<Camera>();
    return camera && camera->enabled() ? camera : nullptr;
}

Camera* Camera::active() {
    if (Camera* m = main(); live(m)) return m;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    Camera* last = nullptr;
    for (const auto& object : engine->objects()) {
        if (!object->activeInHierarchy() || !object->life()->alive) continue;
        if (Camera* c = object->getComponent<Camera>(); live(c)) last = c;
    }
    return last;
}

Vector3 Camera::worldToScreenPoint(const Vector3& world, float width, float height) const {
    const Transform& t = *transform();
    const Quaternion q = t.rotation();
    const Vector3 d = world - t.position();
    const float x = glm::dot(d, q * vec3::right);
    const float y = glm::dot(d, q * vec3::up);
    const float z = glm::dot(d, q * vec3::forward);
    const float aspect = width / height;
    float halfHeight = orthographicSize;
    if (!orthographic) {
        const float depth = z > 1e-6f ? z : 1e-6f;
        halfHeight = depth * std::tan(Mathf::Deg2Rad * fieldOfView * 0.5f);
    }
    const float nx = x / (halfHeight * aspect);
    const float ny = y / halfHeight;
    return {(nx + 1.0f) * 0.5f * width, (ny + 1.0f) * 0.5f * height, z};
}

} // namespace platform
