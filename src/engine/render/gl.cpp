/*
 * Wraps OpenGL ES 3 objects so that their owners can outlive a context. A handle remembers the
 * context it was made in and creates a new, empty object at the first Id() in another; its owner
 * must then fill it again, as Program does by linking in Use. Uniforms go to the program in use,
 * so Use comes before Set.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace velmora::gl {
namespace {

/// Numbers the contexts from 1; 0 while there is none.
int currentContext = 0;
// Never goes back, so a handle made in context 1 cannot pass for one of context 2, even when their
// ids are equal.
int contextsMade = 0;

unsigned Create(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Delete(Kind kind, GLuint id) {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const char* texts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, which lets BuildLog still read its
    // messages.
    glDeleteShader(shader);
}

std::string BuildLog(GLuint program) {
    char text[2048] = "";
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    std::string log = text;

    GLuint shaders[2] = {};
    glGetAttachedShaders(program, 2, nullptr, shaders);
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log += text;
    }
    return log;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

bool IsAvailable() { return currentContext != 0; }

void OnContextCreated() {
    currentContext = ++contextsMade;
    // The world is left-handed, so a triangle that faces the camera winds clockwise on the screen.
    glFrontFace(GL_CW);
    // Equal depth passes, so the full-screen triangle, which lies at depth 1, can still fill
    // pixels where the depth was cleared to 1.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows of pixels are tightly packed; the default of 4 would expect padding after a row of,
    // say, 3 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void OnContextDestroyed() { currentContext = 0; }

bool IsSoftware() {
    // Needs a current context, since glGetString returns null without one.
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

void Finish() { glFinish(); }

bool Handle::Exists() const { return id_ != 0 && context_ == currentContext; }

unsigned Handle::Id() {
    if (!Exists()) {
        id_ = Create(kind_);
        context_ = currentContext;
    }
    return id_;
}

void Handle::Reset() {
    // An id from an earlier context is only forgotten: deleting it could hit a new object that was
    // given the same number.
    if (Exists()) Delete(kind_, id_);
    id_ = 0;
}

// Keeps the sources and touches no OpenGL, so a program can be constructed before there is a
// context and linked again in each new one.
Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

void Program::Use() {
    if (!handle_.Exists()) Link();
    glUseProgram(handle_.Id());
}

void Program::Link() {
    // Uniform locations belong to one linked program and may differ after linking again.
    locations_.clear();
    const GLuint program = handle_.Id();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource_);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(program);

    // A shader that failed to compile also fails the link, so this one check covers both stages.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    const std::string log = BuildLog(program);
    // Comes after the log is read, which the deletion would lose. With the handle empty, the next
    // Use links again.
    handle_.Reset();
    throw Exception("A shader does not compile: " + log);
}

int Program::Location(const char* name) {
    for (const auto& [known, location] : locations_) {
        if (known == name) return location;
    }
    // A name the program lacks is kept as -1, and OpenGL silently ignores values set there.
    return locations_.emplace_back(name, glGetUniformLocation(handle_.Id(), name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

void Program::Set(const char* name, std::span<const Vec4> values) {
    // An empty span has no front element to point at.
    if (!values.empty()) glUniform4fv(Location(name), GLsizei(values.size()), &values.front().x);
}

// Sets every switch each time, so nothing carries over from the previous draw. Colours count as
// premultiplied: (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
void SetState(Blend blend, Depth depth, Cull cull) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Feed(unsigned attribute, int count, Number type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER, so bind that and the
    // vertex array first. ByteFraction maps 255 to 1.0, while plain bytes arrive as 255.0.
    glVertexAttribPointer(attribute, count, type == Number::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          type == Number::ByteFraction, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

// Acts on the texture bound to the active unit.
void SetSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), so one triangle covers the screen and
// uv runs from 0 to 1 across it. It winds counterclockwise, so Cull::Back would drop it.
const char* const FullScreenVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

void DrawFullScreen() {
    // The corners come from gl_VertexID alone; no vertex array that was left bound should be read.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace velmora::gl
