/*
 * Converts between images, which keep the top row first and plain alpha, and GL's copies, which
 * are bottom row first and premultiplied. SetPixels only marks a change; the next Bind or
 * Framebuffer goes through Uploaded, which sends the pixels. What is drawn into a render texture
 * exists only on the card, so ReadPixels fetches it from there, and OnDrawn has to follow the
 * drawing to renew the smaller mip levels.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace velmora {
namespace {

// Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
Pixel Premultiplied(Pixel pixel) { return {(glm::uvec3(pixel) * unsigned(pixel.a) + 127u) / 255u, pixel.a}; }

Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    // Additive light can exceed its alpha: 200 at alpha 100 would give 510, so it is capped.
    return {glm::min(glm::uvec3(pixel) * 255u / unsigned(pixel.a), 255u), pixel.a};
}

/// GL keeps the bottom row first.
Image Flipped(const Image& image, Pixel (*convert)(Pixel)) {
    Image flipped(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) flipped.At(x, image.Height() - 1 - y) = convert(image.At(x, y));
    }
    return flipped;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    auto image = Image::Decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Texture::SetPixels(Image image) {
    image_ = std::move(image);
    changed_ = true;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Uploaded().Id());
}

gl::Handle& Texture::Uploaded() const {
    if (handle_.Exists() && !changed_) return handle_;
    changed_ = false;

    // An empty image is sent as a single pixel, because At(0, 0) below needs one to point to.
    const Image pixels = Width() > 0 && Height() > 0 ? Flipped(image_, Premultiplied) : Image(1, 1);
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 &pixels.At(0, 0));
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetSampling(true);
    return handle_;
}

Image RenderTexture::ReadPixels() const {
    // Without a framebuffer nothing has been drawn into the texture, so the image in memory still
    // holds.
    return framebuffer_.Exists() ? ReadFramebuffer(Framebuffer(), Width(), Height()) : Texture::ReadPixels();
}

unsigned RenderTexture::Framebuffer() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Uploaded().Id(), 0);
    return framebuffer_.Id();
}

void RenderTexture::OnDrawn() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

Image ReadFramebuffer(unsigned framebuffer, int width, int height) {
    Image pixels(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &pixels.At(0, 0));
    return Flipped(pixels, Unpremultiplied);
}

}  // namespace velmora
