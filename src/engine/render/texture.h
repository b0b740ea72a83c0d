#pragma once

#include <memory>

#include "engine/render/gl.h"
#include "engine/render/image.h"

namespace velmora {

/// A picture for materials and the interface, held by `std::shared_ptr`. The coordinate (0, 0) is its bottom left.
/// It reaches the graphics card when it is first drawn, so it can be made and changed without one.
class Texture {
public:
    /// Transparent.
    Texture(int width, int height) : Texture(Image(width, height)) {}
    explicit Texture(Image image) : image_(std::move(image)) {}
    Texture(const Texture&) = delete;
    virtual ~Texture() = default;

    /// From the bytes of a PNG or JPEG file; null when they cannot be read.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }

    virtual Image ReadPixels() const { return image_; }
    /// The texture takes the size of the image.
    void SetPixels(Image image);

    /// For painters. What a shader samples is sRGB, premultiplied by alpha and clamped at the edges.
    void Bind(int unit = 0) const;

    /// Added to the level of detail that the interface samples it at: below 0 it is drawn sharper when it is small.
    float mipMapBias = 0;

protected:
    gl::Handle& Uploaded() const;

private:
    Image image_;
    mutable gl::Handle handle_{gl::Kind::Texture};
    mutable bool changed_ = true;
};

/// A texture that a camera draws into. To keep a shot: `photo->SetPixels(target->ReadPixels())`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    Image ReadPixels() const override;

    /// For painters: the framebuffer whose colour is this texture, and what to call once it has been drawn into.
    unsigned Framebuffer() const;
    void OnDrawn();

private:
    mutable gl::Handle framebuffer_{gl::Kind::Framebuffer};
};

/// For painters: the premultiplied pixels of a framebuffer as an image.
Image ReadFramebuffer(unsigned framebuffer, int width, int height);

}  // namespace velmora
