/*
 * Draws what a camera sees: solid batches first, then the sky, then the blended batches over both.
 * BeginFrame first brings the mesh copies up to date; Draw then gathers the batches, uploads all
 * their instances into one buffer and passes the two halves to DrawBatches. That method picks a
 * program for each batch and sets uniforms only when the program or material changes. The viewport
 * must be set before Draw, which reads it back.
 */
#include "engine/render/scene_pass.h"

#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace throng {
namespace {

gl::Program MeshProgram(std::string_view defines) {
    return {"mesh.vert", "mesh.frag", defines};
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The same saturation and value at another hue.
Vec3 HueTurned(Color color, float degrees) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    // A grey has no hue, and its range of 0 would be a divisor below.
    if (degrees == 0 || high == low) return Rgb(color);
    const float range = high - low;
    // The hue in sixths of the colour circle, counted from red: 1, 0.5, 0 gives 0.5, which is 30
    // degrees. It is negative for a red that leans to blue, and glm::mod brings that back into 0
    // to 360.
    const float sixths = high == color.r   ? (color.g - color.b) / range
                         : high == color.g ? (color.b - color.r) / range + 2
                                           : (color.r - color.g) / range + 4;
    return Rgb(Color::Hsv(glm::mod(sixths * 60 + degrees, 360.0f), range / high, high));
}

/// From window coordinates at the near plane to the world, for the viewport now set.
Mat4 FromWindow(const Mat4& viewProjection) {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const auto [left, bottom, width, height] = viewport;
    const Vec2 scale{2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height)};
    // Maps the viewport to -1 to 1: with a left of 0 and a width of 800, x = 400 lands on 0. A
    // depth of 0 becomes -1, the near plane. The product with the inverse is homogeneous, so a
    // result still has to be divided by its w.
    const Mat4 toClip{Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 1, 0),
                      Vec4(-1 - scale.x * static_cast<float>(left), -1 - scale.y * static_cast<float>(bottom), -1, 1)};
    return glm::inverse(viewProjection) * toClip;
}

void SetView(const gl::Program& program, const Viewpoint& view, const Mat4& fromWindow) {
    constexpr double kRipplePeriod = 200;  ///< Seconds; every ripple repeats in this time, so floats stay exact.
    const Environment& environment = view.environment;
    program.Set("viewProjection", view.viewProjection);
    program.Set("fromWindow", fromWindow);
    program.Set("eye", view.eye);
    program.Set("toSun", Normalized(environment.toSun));
    program.Set("sunColor", Rgb(environment.sunColor));
    program.Set("ambient", Rgb(environment.ambient));
    program.Set("fogColor", Rgb(environment.fogColor));
    // The remainder is taken in double and only then narrowed: 1234.5 seconds become 34.5.
    program.Set("time", static_cast<float>(std::fmod(clock::Now(), kRipplePeriod)));
}

/// A darker shade of a paint also deepens its hue, a yellow figure's legs golden rather than olive: at full darkness
/// its colour is multiplied by the hue squared, brightened, as far as the paint is saturated. In rgb and alpha.
Vec4 DeepeningOf(Vec3 paint) {
    // The floor of 0.01 keeps black from dividing by zero. A yellow of 1, 0.8, 0 gives 1.35, 0.86,
    // 0 with an alpha of 1; white has an alpha of 0 and so is not deepened.
    const Vec3 hue = paint / std::max(std::max({paint.x, paint.y, paint.z}), 0.01f);
    return {hue * hue * 1.35f, 1 - std::min({hue.x, hue.y, hue.z})};
}

// Sets the uniforms of the program in use. Both arrays are indexed by Paint::source: white for a
// surface's own colour, then the tint, then the palette.
void SetMaterial(const gl::Program& program, const Material& material, const Environment& environment) {
    std::array<Vec4, Paint::kFirstPaletteSlot + kPaletteSize> paints, deepenings;
    paints[Paint::kOwn] = Vec4(1);
    paints[Paint::kTint] = Vec4(Rgb(material.color), 1);
    for (int i = 0; i < kPaletteSize; ++i) paints[Paint::kFirstPaletteSlot + i] = Vec4(Rgb(material.palette[i]), 1);
    for (size_t i = 0; i < paints.size(); ++i) deepenings[i] = DeepeningOf(Vec3(paints[i]));
    program.Set("paints", paints);
    program.Set("deepenings", deepenings);
    program.Set("opacity", material.color.a);
    // Under the blending set in Draw, an output alpha of 0 leaves the background whole, so the
    // colour is added to it.
    program.Set("coverage", material.additive ? 0.0f : 1.0f);
    program.Set("gloss", material.gloss);
    program.Set("glow", material.shading == Shading::Unlit ? 1 : material.glow);
    program.Set("twoSided", material.twoSided ? 1.0f : 0.0f);
    program.Set("bend", Vec2(material.bends ? environment.bendTurn / 100 : 0, environment.bendOffset));
    // The minimum avoids a division by zero when the fog starts and ends at one distance. Fog from
    // 20 to 60 gives a factor of 1 / 40 = 0.025, and a factor of 0 turns it off.
    const float fogSpan = std::max(environment.fogEnd - environment.fogStart, 0.01f);
    program.Set("fogRange", Vec2(environment.fogStart, material.fogged ? 1 / fogSpan : 0));
}

void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Points the bound vertex array at a batch's part of the bound instance buffer.
void FeedInstances(const Batch& batch) {
    // The draw call has no parameter for a first instance, so the offset is built into the
    // attributes, one for each Vec4 of an Instance. For a batch that starts at instance 5, the
    // second attribute begins at 5 * sizeof(Instance) + 16.
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        const size_t offset = batch.firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        gl::Attribute(GpuMesh::kFirstFreeAttribute + i, 4, GL_FLOAT, sizeof(Instance), offset, true);
    }
}

}  // namespace

// All variants are compiled here, so none is left to compile during a frame; a shader that fails
// makes the constructor throw.
ScenePass::ScenePass()
    : vertexLit(MeshProgram("")),
      pixelLit(MeshProgram("#define PIXEL_LIGHT")),
      water(MeshProgram("#define WATER")),
      glintingWater(MeshProgram("#define WATER\n#define GLINTS")),
      spot(MeshProgram("#define SPOT_CORE 0.05")),
      shadow(MeshProgram("#define SPOT_CORE 0.45")),
      sky("sky.vert", "sky.frag") {}

void ScenePass::BeginFrame() {
    // Must come before the copies below: a mesh at a dead one's address would otherwise be given
    // the dead one's buffers.
    meshes.DropDead();
    // The exchange empties the list, so each request is served once. Meshes that died while
    // waiting fail to lock and are skipped.
    for (const std::weak_ptr<const Mesh>& wanted : std::exchange(PerRun<Stage>().meshesAhead, {})) {
        if (const MeshRef mesh = wanted.lock()) meshes.CopyOf(mesh);
    }
}

void ScenePass::Draw(const Camera& camera, DrawStats& stats) {
    const Viewpoint view(camera);
    fromWindow = FromWindow(view.viewProjection);
    unflushed = 0;
    list.Gather(view, quality::CurrentProfile());
    instances.Upload(GL_ARRAY_BUFFER, list.Instances(), GL_STREAM_DRAW);
    const std::span batches(list.Batches());
    // A binary search, which relies on the batches being sorted by phase.
    const auto firstBlended = std::ranges::lower_bound(batches, Phase::Shadow, {}, &Batch::phase);

    // Below the horizon the sky is plain fog, which a clear paints for nothing.
    const Color fog = view.environment.fogColor;
    glClearColor(fog.r, fog.g, fog.b, 1);
    // glClear obeys the depth mask, and the previous Draw left it off; without this line the old
    // depths would remain.
    glDepthMask(GL_TRUE);
    // A camera without a sky keeps the colours already there and draws over them.
    glClear(GL_DEPTH_BUFFER_BIT | (camera.drawsSky ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawBatches({batches.begin(), firstBlended}, view, stats);

    // Blended surfaces are still tested against the solid ones but write no depth, so they do not
    // cut each other out. The sky goes in before blending is enabled, to lie beneath them.
    glDepthMask(GL_FALSE);
    if (camera.drawsSky) DrawSky(view, stats);
    glEnable(GL_BLEND);
    // The source colour is added as it is, so it must arrive already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches({firstBlended, batches.end()}, view, stats);
}

const gl::Program& ScenePass::ProgramFor(const Batch& batch, const GpuMesh& mesh) const {
    const quality::Profile& profile = quality::CurrentProfile();
    switch (batch.surface) {
        case Surface::Water: return profile.waterGlints ? glintingWater : water;
        case Surface::Spot: return spot;
        case Surface::Shadow: return shadow;
        case Surface::Plain: break;
    }
    // Relies on the order of the PixelLight values: a round mesh is lit per pixel from Round
    // upwards, any other only from All. Materials that are not Lit stay with the vertex program.
    const auto needed = mesh.isRound ? quality::PixelLight::Round : quality::PixelLight::All;
    return batch.material->shading == Shading::Lit && profile.pixelLight >= needed ? pixelLit : vertexLit;
}

void ScenePass::DrawBatches(std::span<const Batch> batches, const Viewpoint& view, DrawStats& stats) {
    const gl::Program* program = nullptr;
    const Material* material = nullptr;
    for (const Batch& batch : batches) {
        const GpuMesh& mesh = meshes.CopyOf(*batch.mesh);
        if (const gl::Program* wanted = &ProgramFor(batch, mesh); wanted != program) {
            program = wanted;
            // Uniforms belong to a program, so after a switch the material must be set again even
            // if it is the same one.
            material = nullptr;
            program->Use();
            SetView(*program, view, fromWindow);
        }
        if (batch.material != material) {
            material = batch.material;
            SetMaterial(*program, *material, view.environment);
            SetCapability(GL_CULL_FACE, !material->twoSided);
        }
        // Mirroring reverses the winding of the triangles; without the swap, culling would remove
        // the side that faces the viewer.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        mesh.layout.Bind();
        // Bound anew for every batch, since CopyOf may just have uploaded a mesh and left its
        // vertex buffer bound. The layout has to be bound first, as it is what FeedInstances
        // alters.
        instances.Bind(GL_ARRAY_BUFFER);
        FeedInstances(batch);

        const auto indexCount = static_cast<int>((*batch.mesh)->indices.size());
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3 * batch.instanceCount;
        // The count runs on across batches and across both calls in one Draw. A mesh of 300
        // indices with 50 instances adds 100 * 50 = 5000. The flush hands over the queued commands
        // without waiting for them.
        if ((unflushed += indexCount / 3 * batch.instanceCount) >= kTrianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
    // Culling goes off so that it cannot affect the sky's triangle, and the layout is unbound so
    // that later index buffer bindings do not change it.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void ScenePass::DrawSky(const Viewpoint& view, DrawStats& stats) const {
    // How steeply a ray rises is linear over the screen: `rise` holds its slopes along x and y and its central value.
    const Mat4 projection = view.camera.Projection();
    // Dividing by the projection's diagonal turns a screen edge, at 1, into its slope for a ray
    // one unit forward.
    const Vec3 rise{(view.rotation * kRight).y / projection[0][0], (view.rotation * kUp).y / projection[1][1],
                    view.forward.y};
    // The whole gradient fits between the horizon and the top of the screen, unless that is a mere strip.
    const float gradientHeight = std::clamp(rise.y + rise.z, 0.14f, 0.6f);

    const Environment& environment = view.environment;
    sky.Use();
    // Scaled so that the gradient's top lies at 1. A level camera with projection[1][1] = 2 has a
    // slope of 0.5 at the top centre, hence a height of 0.5 and a scaled rise of 1 there. Looking
    // steeply down makes that slope negative, and the clamp holds the divisor at 0.14.
    sky.Set("rise", rise / gradientHeight);
    sky.Set("fogColor", Rgb(environment.fogColor));
    sky.Set("horizonColor", HueTurned(environment.skyHorizon, environment.skyHue));
    sky.Set("topColor", HueTurned(environment.skyTop, environment.skyHue));
    noVertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

}  // namespace throng
