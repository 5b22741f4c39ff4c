/*
 * Wraps the OpenGL ES objects a renderer needs: vertex attributes, textures with their smaller
 * levels, renderbuffers, framebuffers and shader programs. Shader text is read through the assets,
 * its includes pasted in, then compiled and linked, and a failure throws with the driver's log. A
 * texture's levels are averaged on the processor, packed one after another in one block, and
 * uploaded in that same order. The calls share GL's own state: binding a texture or framebuffer
 * leaves it bound, and sampling and uniform calls act on what is current, so their order matters.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/frame_costs.h"

namespace throng::gl {
namespace {

using InfoLog = std::array<char, 1024>;

// Returns the text with each include line replaced by the whole of the file it names, and so on
// down. Only a line that begins exactly with the directive counts; an indented one is passed on as
// it is. For `#include "a.glsl"` the name starts at 10 and the last quote is at 16, which leaves
// the six characters between.
std::string ReadSource(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(assets::Read(fmt::format("shaders/{}", file)));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kInclude))
            line = ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        source += line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, std::string_view file, std::string_view defines) {
    // GLSL wants the version on the very first line, so shader files must not carry their own. The
    // defines come before the source so that its conditionals see them.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, ReadSource(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // Zeroed, so it reads as an empty string if the driver writes nothing; a longer log is cut to
    // fit.
    InfoLog message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("the shader {} does not compile: {}", file, message.data()));
}

/// The next smaller level: each texel the mean of the two by two above it, and of the third row or column where an odd
/// side leaves one over, so that nothing on an edge is lost. `smaller` has room for it.
void HalveInto(uint8_t* smaller, const uint8_t* level, int width, int height) {
    const int newWidth = std::max(width / 2, 1), newHeight = std::max(height / 2, 1);
    // The source columns (or rows) that texel `i` of `count` covers, of `side`.
    const auto span = [](int i, int count, int side) {
        // A side of 5 halves to 2: texel 0 covers 0 to 1, and the last one 2 to 4. A side of 1 has
        // only its column 0 to give.
        const int first = side == 1 ? 0 : i * 2;
        const int last = side == 1 ? 0 : (i == count - 1 ? side - 1 : first + 1);
        return std::pair(first, last);
    };
    const auto average = [&](int x, int y) {
        const auto [top, bottom] = span(y, newHeight, height);
        const auto [left, right] = span(x, newWidth, width);
        std::array<int, 4> sum{};
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const uint8_t* texel = &level[(static_cast<size_t>(row) * width + column) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += texel[c];
            }
        }
        const int count = (bottom - top + 1) * (right - left + 1);
        uint8_t* out = &smaller[(static_cast<size_t>(y) * newWidth + x) * 4];
        // Adding half the count first rounds to the nearest instead of down.
        for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
    };
    // Nearly every texel covers just two by two: those go in one straight pass, the odd edges after.
    const int plainColumns = width == 1 ? 0 : newWidth - width % 2;
    // An odd side leaves its last texel, which covers three, to `average`: a height of 5 gives two
    // rows, one of them plain. At a height of 1 there is no second row to read, so none is plain.
    const int plainRows = height == 1 ? 0 : newHeight - height % 2;
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < plainRows; ++y) {
        const uint8_t* top = level + static_cast<size_t>(y) * 2 * stride;
        const uint8_t* bottom = top + stride;
        uint8_t* out = smaller + static_cast<size_t>(y) * newWidth * 4;
        for (int i = 0; i < plainColumns * 4; ++i) {
            // `i` counts bytes: i >> 2 is the texel, two source texels or 8 bytes apart, and i & 3
            // the channel. Byte 6 is channel 2 of texel 1, and reads bytes 10 and 14 of both rows.
            const int at = (i >> 2) * 8 + (i & 3);
            out[i] = static_cast<uint8_t>((top[at] + top[at + 4] + bottom[at] + bottom[at + 4] + 2) >> 2);
        }
        for (int x = plainColumns; x < newWidth; ++x) average(x, y);
    }
    for (int y = plainRows; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) average(x, y);
    }
}

}  // namespace

// Describes one attribute of the buffer now bound to GL_ARRAY_BUFFER, so that buffer has to be
// bound first.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the offset into it in the place of a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
    // Whole-number types are normalised: an unsigned byte of 255 reaches the shader as 1.0. Floats
    // pass unchanged.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride), start);
    // True becomes a divisor of 1, a step once per instance; false becomes 0, a step per vertex.
    glVertexAttribDivisor(location, perInstance);
}

// With a null `rgba` the storage is made but its contents are undefined until something is
// written.
Texture::Texture(int width, int height, const void* rgba, GLenum filter) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects smaller levels, and without them this texture would
    // count as incomplete.
    SetSampling(filter);
}

// Acts on the texture bound to the active unit, so Bind comes first. The filter serves magnifying
// too, which allows only GL_NEAREST or GL_LINEAR.
void Texture::SetSampling(GLenum filter) const {
    for (GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, name, filter);
    for (GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

// Replaces a rectangle of the full-size level only; smaller levels keep what they had.
void Texture::Update(int x, int y, int width, int height, const void* rgba) const {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Counts the full size too: 8 by 3 has four levels, with long sides of 8, 4, 2 and 1.
int LevelsOf(int width, int height) {
    int levels = 1;
    while ((std::max(width, height) >> levels) > 0) ++levels;
    return levels;
}

// Makes no GL call, so it needs no context. A 5 by 3 picture gets levels of 2 by 1 and 1 by 1,
// packed into 12 bytes. `rgba` is read only during construction.
SmallerCopies::SmallerCopies(int width, int height, const uint8_t* rgba) {
    size_t room = 0;
    for (int depth = 1, w = width, h = height; depth < LevelsOf(width, height); ++depth) {
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        room += static_cast<size_t>(w) * h * 4;
    }
    if (room == 0) return;                                     // A single texel has none.
    texels = std::make_unique_for_overwrite<uint8_t[]>(room);  // Each is written whole, so none is cleared first.
    const uint8_t* above = rgba;
    uint8_t* next = texels.get();
    for (int depth = 1; depth < LevelsOf(width, height); ++depth) {
        // Each level is made from the one just above it, so they have to be made from large to
        // small.
        HalveInto(next, above, std::max(width >> (depth - 1), 1), std::max(height >> (depth - 1), 1));
        above = next;
        next += static_cast<size_t>(std::max(width >> depth, 1)) * std::max(height >> depth, 1) * 4;
    }
}

Texture Texture::Levelled(int width, int height, const uint8_t* rgba, const SmallerCopies* made) {
    // All the levels in one piece of storage from the start: given one by one, the driver would keep each apart until
    // the texture is first drawn, with room to spare round each.
    const int levels = LevelsOf(width, height);
    Texture texture;
    texture.Bind();
    // This fixes size and level count for good, so the texels can only go in through
    // glTexSubImage2D.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    texture.SetSampling(GL_LINEAR);
    // Copies made beforehand must come from a picture of this same size, since the walk below
    // trusts their layout. Otherwise they are made here, and `here` has to outlive `next`, which
    // points into it.
    const std::optional<SmallerCopies> here = made ? std::nullopt : std::optional(SmallerCopies(width, height, rgba));
    const uint8_t* next = (made ? *made : *here).texels.get();
    for (int depth = 1; depth < levels; ++depth) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, depth, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, next);
        next += static_cast<size_t>(width) * height * 4;
    }
    return texture;
}

// Zero samples gives plain storage. Attachments of one framebuffer must agree in their sample
// count for it to be complete.
Renderbuffer::Renderbuffer(GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
}

void Framebuffer::Attach(GLenum attachment, const Texture& texture) const {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
}

void Framebuffer::Attach(GLenum attachment, const Renderbuffer& storage) const {
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Id());
}

// Delegating first means the object counts as constructed before the body runs, so its destructor
// still runs when a shader fails and the body throws.
Program::Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines)
    : Program(glCreateProgram()) {
    const frame_costs::Span built(frame_costs::Kind::Shader);
    AttachShader(id, GL_VERTEX_SHADER, vertexFile, defines);
    AttachShader(id, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{} and {} do not link: {}", vertexFile, fragmentFile, message.data()));
}

// The glUniform calls write to whichever program is in use at that moment. For a sampler the value
// is the texture unit, the number given to Texture::Bind.
void Program::Set(const char* name, int value) const {
    glUniform1i(Find(name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(Find(name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2f(Find(name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3f(Find(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vec4 value) const {
    glUniform4f(Find(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, Color value) const {
    glUniform4f(Find(name), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* name, const Mat4& value) const {
    // Not transposed: glm stores a matrix column by column, as GL reads it.
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, std::span<const Vec4> values) const {
    // The count is in vectors, not floats: three values send twelve floats.
    glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.data()->x);
}

}  // namespace throng::gl
