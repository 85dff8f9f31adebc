#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/services/Texture.hpp"

namespace platform {

// A surface look shared by every model part that uses it (std::shared_ptr<Material>): a
// main texture, a tint colour and the offsets of its named textures ("_MainTex"). Changing it changes every user at once, and it keeps the
// last texture and colour put on it.
class Material {
public:
    explicit Material(std::string name = "Material") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const TextureRef& mainTexture() const { return mainTexture_; }
    void setMainTexture(TextureRef t) { mainTexture_ = std::move(t); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    Vector2 textureOffset(const std::string& name) const {
        const auto it = offsets_.find(name);
        return it == offsets_.end() ? Vector2(0.0f) : it->second;
    }
    void setTextureOffset(const std::string& name, const Vector2& offset) { offsets_[name] = offset; }

private:
    std::string name_;
    TextureRef mainTexture_;
    Color color_ = Color::white();
    std::map<std::string, Vector2> offsets_;
};

} // namespace platform
