#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

/// What the painters of this folder share of OpenGL ES. Only `IsAvailable` may be called without a context.
namespace velmora::gl {

/// False until a window is open, and always when the game runs without drawing.
bool IsAvailable();
/// The window calls these. What was made in an earlier context reads as not made, and is made again on next use.
void OnContextCreated();
void OnContextDestroyed();
/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();
/// Waits until everything asked for has been drawn.
void Finish();

enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

/// Owns one GL object, made on first use. A copy starts empty.
class Handle {
public:
    explicit Handle(Kind kind) : kind_(kind) {}
    Handle(const Handle& other) : kind_(other.kind_) {}
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    bool Exists() const;
    unsigned Id();
    void Reset();

private:
    Kind kind_;
    unsigned id_ = 0;
    int context_ = 0;
};

/// A pair of shaders, compiled on first use. The sources come without the version and precision lines.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    /// Throws with the compiler's message when a source is faulty.
    void Use();

    /// These set a uniform of the program in use; one that it lacks is ignored. Names must be string literals.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    void Link();
    int Location(const char* name);

    std::string vertexSource_;
    std::string fragmentSource_;
    Handle handle_{Kind::Program};
    std::vector<std::pair<const char*, int>> locations_;
};

enum class Blend { Off, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back, Front };

/// Every painter sets the state it needs before it draws, and need not put it back.
void SetState(Blend blend, Depth depth, Cull cull = Cull::Off);

enum class Number { Float, Byte, ByteFraction };

/// Feeds an attribute of the bound vertex array from the bound buffer.
void Feed(unsigned attribute, int count, Number type, std::size_t stride, std::size_t offset);

/// Makes the bound texture smooth and clamped at its edges.
void SetSampling(bool mipmaps);

/// Draws one triangle over the whole target with a program whose vertex shader is `FullScreenVertexShader`.
void DrawFullScreen();
/// Lies on the far plane and hands on `vec2 uv`.
extern const char* const FullScreenVertexShader;

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace velmora::gl
