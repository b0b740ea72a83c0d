/*
 * Keeps pictures in main memory as rows of RGBA bytes: decodes them from PNG or JPEG, encodes them
 * to PNG, lays one over another and halves them. The pixel vector gets its memory from the two
 * functions at the top, which choose between heap and mapping by byte count alone. Blending and
 * averaging weight colours by opacity first and undo it when they store the result.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <sys/mman.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <new>

#include "engine/core/error.h"

namespace velmora {
namespace {

constexpr int Channels = 4;
constexpr int LargestSide = 4096;
/// The address sanitizer watches only the heap, so under it every picture stays there.
#if __has_feature(address_sanitizer)
constexpr std::size_t OwnMemoryFrom = std::numeric_limits<std::size_t>::max();
#else
// In bytes: 131072, or 32768 pixels, so a picture of 256 by 128 is the first to be mapped.
constexpr std::size_t OwnMemoryFrom = 128 << 10;
#endif

// stb_image reads other formats too; this test keeps them out of `Decode`.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF"); }

/// Colours mix correctly only when weighted by their opacity.
Vec4 Weighted(Pixel pixel) { return Vec4(Vec3(pixel), 255) * (float(pixel.a) / 255); }
// The added half turns truncation into rounding. At zero opacity there is no colour to recover,
// and the division must not happen.
Pixel Unweighted(Vec4 sum) { return sum.a > 0 ? Pixel(Vec4(Vec3(sum) * 255.f / sum.a, sum.a) + 0.5f) : Pixel(0); }

}  // namespace

void* detail::AllocatePixels(std::size_t bytes) {
    if (bytes < OwnMemoryFrom) return ::operator new(bytes);
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) throw std::bad_alloc();
    return pixels;
}

void detail::FreePixels(void* pixels, std::size_t bytes) {
    // Must test the size just as `AllocatePixels` does, or heap memory would be unmapped and
    // mappings deleted.
    if (bytes < OwnMemoryFrom) return ::operator delete(pixels);
    munmap(pixels, bytes);
}

Pixel ToPixel(Color color) { return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f; }

// `pixels_` is sized from the two clamped members, so it must stay declared after them.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_, ToPixel(fill)) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (!IsPngOrJpeg(bytes) || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(bytes.size());
    int width = 0, height = 0;
    // Reads only the header, so an oversized picture is refused before its pixels take up memory.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr)) return std::nullopt;
    if (width > LargestSide || height > LargestSide) return std::nullopt;

    // Asking for four channels expands grey and RGB files, which is what lets the copy below take
    // four bytes a pixel.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, nullptr, Channels);
    if (!pixels) return std::nullopt;
    Image image(width, height);
    std::memcpy(&image.At(0, 0).r, pixels, image.pixels_.size() * Channels);
    stbi_image_free(pixels);
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (!pixels_.empty()) stbi_write_png_to_func(append, &bytes, width_, height_, Channels, pixels_.data(), 0);
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a failed write could first show in the stream's destructor, where it
    // would be lost.
    if (!(stream << EncodePng()).flush()) throw FileException("Cannot write " + file.string());
}

void Image::Draw(const Image& other, int left, int top) {
    // The bounds clip the other picture: with `left` at -3, drawing starts at x = 0 with its
    // column 3.
    for (int y = std::max(top, 0); y < std::min(top + other.height_, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width_, width_); ++x) {
            const Vec4 over = Weighted(other.At(x - left, y - top));
            // With 128 over an opaque pixel, the new opacity is 128 + 255 * 127 / 255 = 255.
            At(x, y) = Unweighted(over + Weighted(At(x, y)) * (1 - over.a / 255));
        }
    }
}

// An odd last row or column is dropped: 5 wide becomes 2, and 1 wide becomes empty.
Image Image::Halved() const {
    Image half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            Vec4 sum;
            for (int i = 0; i < 4; ++i) sum += Weighted(At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = Unweighted(sum / 4.f);
        }
    }
    return half;
}

}  // namespace velmora
