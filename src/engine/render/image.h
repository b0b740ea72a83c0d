#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace velmora {

/// sRGB and opacity, not premultiplied.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

namespace detail {

void* AllocatePixels(std::size_t bytes);
void FreePixels(void* pixels, std::size_t bytes);

/// Pictures of a quarter megabyte come and go with every passenger. Taken from the heap, they would leave holes there
/// that longer-lived data settles in, and a long game would keep ever more memory that it no longer uses; so a large
/// picture has memory of its own, which goes back to the system with the picture.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, std::size_t count) { FreePixels(pixels, count * sizeof(T)); }
    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

}  // namespace detail

/// A picture in main memory, top row first.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads the bytes of a PNG or JPEG file. Nothing when they are neither, damaged or absurdly large.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Makes the folder if need be; throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    /// Lays another picture over this one, its top left corner at the given pixel.
    void Draw(const Image& other, int left, int top);
    /// Half as wide and high, each pixel the mean of four.
    Image Halved() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, detail::PixelAllocator<Pixel>> pixels_;
};

}  // namespace velmora
