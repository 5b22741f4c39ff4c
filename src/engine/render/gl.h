// Owning wrappers of OpenGL ES 3 objects, for the renderer and the canvas pass. All need a current context.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace throng::gl {

/// The name of one GL object, made by `kCreate` and released by `kDelete`.
template <auto kCreate, auto kDelete>
class Name {
public:
    Name() { kCreate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { kDelete(1, &id); }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
public:
    void Bind(GLenum target) const { glBindBuffer(target, Id()); }
    /// Binds it and replaces its contents with those of a vector, an array or a span.
    template <class List>
    void Upload(GLenum target, const List& items, GLenum usage = GL_STATIC_DRAW) const {
        Bind(target);
        glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
    }
};

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

/// Feeds an attribute of the bound vertex array from the bound array buffer. Bytes arrive as 0 to 1.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, bool perInstance = false);

/// The smaller copies of a picture, each the mean of the one above (the first of the picture itself), largest first
/// and end to end; made on any thread, as they need no GL.
struct SmallerCopies {
    SmallerCopies(int width, int height, const uint8_t* rgba);
    std::unique_ptr<uint8_t[]> texels;
};

/// Eight-bit RGBA, clamped at the edges.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    /// `rgba` may be null, for contents that come later. It is left bound.
    Texture(int width, int height, const void* rgba = nullptr, GLenum filter = GL_LINEAR);

    void Bind(int unit = 0) const;
    /// Binds it and replaces a rectangle with tightly packed pixels.
    void Update(int x, int y, int width, int height, const void* rgba) const;
    /// With the smaller copies that keep it smooth when drawn small, each averaged from the one above on the CPU:
    /// the software driver builds them by drawing, which wakes all its threads for each copy, milliseconds even for a
    /// small picture, in whichever frame first asks. `rgba` is premultiplied. It is left bound.
    static Texture Levelled(int width, int height, const uint8_t* rgba, const SmallerCopies* made = nullptr);

private:
    Texture() = default;
    /// Of the bound texture.
    void SetSampling(GLenum filter) const;
};

class Renderbuffer : public Name<glGenRenderbuffers, glDeleteRenderbuffers> {
public:
    Renderbuffer(GLenum format, int width, int height, int samples = 0);
};

class Framebuffer : public Name<glGenFramebuffers, glDeleteFramebuffers> {
public:
    void Bind(GLenum target = GL_FRAMEBUFFER) const { glBindFramebuffer(target, Id()); }
    /// Both leave it bound.
    void Attach(GLenum attachment, const Texture& texture) const;
    void Attach(GLenum attachment, const Renderbuffer& storage) const;
};

/// A vertex and a fragment shader from assets/shaders/. The files hold no `#version` line and no default precision;
/// a line `#include "name.glsl"` pulls in another file of that folder.
class Program {
public:
    /// `defines` is source put ahead of both, as in "#define WATER\n". Throws with the compiler's message.
    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});
    Program(Program&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLuint Id() const { return id; }

    /// These set a uniform of the program in use; one that it does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, Color value) const;  ///< A vec4.
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, std::span<const Vec4> values) const;

private:
    explicit Program(GLuint id) : id(id) {}
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

}  // namespace throng::gl
