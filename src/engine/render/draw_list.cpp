#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/per_run.h"
#include "engine/render/particles.h"

namespace throng {
namespace {

/// In units of depth: about three rows of a crowd.
constexpr float kSolidBand = 1;
constexpr Color kShadowColor = Color::Hex(0x2B2A78, 0.24f);
constexpr float kShadowLift = 0.02f;       ///< Keeps a shadow out of the ground.
constexpr float kShadowTolerance = 0.1f;   ///< How far a node may dip under the ground and keep its shadow.
constexpr float kShadowHalvingHeight = 3;  ///< A node this high has a shadow half the size.
constexpr float kShadowBlur = 1.15f;       ///< The soft edge reaches this far beyond the radius.

MeshRef MakeQuad() {
    auto quad = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        quad->vertices.push_back({{corner / 2.0f, 0}, -kForward, {255, 255, 255, Paint::kTint}});
        quad->bounds.Include(quad->vertices.back().position);
    }
    quad->indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

Surface SurfaceOf(const Material& material) {
    return material.shading == Shading::Water ? Surface::Water : Surface::Plain;
}

Phase PhaseOf(Surface surface, const Material& material, Color tint) {
    if (surface == Surface::Shadow) return Phase::Shadow;
    if (surface == Surface::Spot || material.additive || material.color.a * tint.a < 1) return Phase::SeeThrough;
    return surface == Surface::Water ? Phase::Water : Phase::Solid;
}

}  // namespace

DrawList::DrawList() : quad(MakeQuad()) {}

void DrawList::Gather(const Viewpoint& view, const quality::Profile& profile) {
    groupIndices.clear();
    groups.clear();
    items.clear();
    unsorted.clear();
    inCrowd.clear();

    Stage& stage = PerRun<Stage>();
    stage.meshes.ForEach([&](const MeshRenderer& renderer) {
        if (view.Sees(renderer)) AddMesh(view, renderer);
        if (profile.shadows && renderer.shadowRadius > 0) AddShadow(view, renderer);
    });
    AddCrowd(view);
    stage.particleSystems.ForEach([&](const ParticleSystem& system) {
        if (view.SeesLayerOf(system.node())) AddParticles(view, system, profile.particleShare);
    });
    SortIntoBatches();
}

void DrawList::AddMesh(const Viewpoint& view, const MeshRenderer& renderer) {
    const Material& material = renderer.material ? *renderer.material : plain;
    const Mesh& mesh = *renderer.mesh;
    const Mat4& world = renderer.node().WorldMatrix();
    const float depth = view.DepthOf(renderer.node().ToWorld(mesh.bounds.Center()));
    if (!mesh.lighter) {
        Add(renderer.mesh, material, SurfaceOf(material), world, renderer.tint, depth);
        return;
    }
    // By its nearest part: a strip of scenery begins well in front of its middle.
    const float scale =
        std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    const bool near = depth - glm::length(mesh.bounds.Size()) / 2 * scale < kLighterBeyond;
    if (mesh.lighten == Lighten::FarAndInCrowd) {
        inCrowd.push_back({&renderer, depth, near});
        return;
    }
    Add(near ? renderer.mesh : mesh.lighter, material, SurfaceOf(material), world, renderer.tint, depth);
}

void DrawList::AddCrowd(const Viewpoint& view) {
    const bool crowded = std::ssize(inCrowd) >= kCrowdedAt;
    if (crowded) FindPacked(view);
    for (const InCrowd& member : inCrowd) {
        const MeshRenderer& renderer = *member.renderer;
        const Mesh& mesh = *renderer.mesh;
        const MeshRef& drawn = !crowded                       ? (member.near ? renderer.mesh : mesh.lighter)
                               : member.packed && mesh.packed ? mesh.packed
                                                              : mesh.lighter;
        const Material& material = renderer.material ? *renderer.material : plain;
        Add(drawn, material, SurfaceOf(material), renderer.node().WorldMatrix(), renderer.tint, member.depth);
    }
}

void DrawList::FindPacked(const Viewpoint& view) {
    // Each looks for others within its reach, a little over its breadth: the grid's cells are the longest reach wide.
    constexpr float kNowhere = 1e7f;
    standing.clear();
    grounded.clear();
    float cell = 0;
    for (const InCrowd& member : inCrowd) {
        const Mat4& world = member.renderer->node().WorldMatrix();
        const float breadth = glm::length(Vec3(world[0])) * member.renderer->mesh->bounds.Size().x;
        const Vec3 feet(world[3]);
        const bool stands = std::isfinite(feet.x + feet.y + feet.z + breadth) && breadth > 0;
        standing.push_back({feet, stands ? breadth * kPackedWithin : 0});
        grounded.push_back(stands ? feet : Vec3(kNowhere));
        if (stands) cell = std::max(cell, standing.back().reach);
    }
    if (cell <= 0) return;
    neighbours.Build(grounded, cell);

    // What is low on a figure shows between two that stand before it, towards the eye, unless two more stand in the
    // line of sight. Neighbours at the sides may stand a little further back, as in a close-packed crowd. The grid
    // may also offer figures far off, which no test below lets count.
    constexpr float kInLine = 0.25f, kLineLength = 3, kAside = 0.45f, kBehind = -0.75f;
    const auto packedIn = [&](int i) {
        const Vec3 feet = standing[i].feet;
        const float reach = standing[i].reach;
        const Vec2 place{feet.x, feet.z}, toEye{view.eye.x - feet.x, view.eye.z - feet.z};
        if (reach <= 0 || glm::length(toEye) < kLineLength * reach) return false;
        const Vec2 ahead = glm::normalize(toEye), lineEnd = place + ahead * (kLineLength * reach);
        const Vec2 low = glm::min(place - reach, lineEnd - kInLine * reach);
        const Vec2 high = glm::max(place + reach, lineEnd + kInLine * reach);
        int inLine = 0;
        bool left = false, right = false;
        neighbours.Search({{low.x, 0, low.y}, {high.x, 0, high.y}}, [&](int other) {
            const Vec3 offset = standing[other].feet - feet;
            const Vec2 apart{offset.x, offset.z};
            const float towards = glm::dot(apart, ahead), aside = ahead.x * apart.y - ahead.y * apart.x;
            if (other == i || standing[other].reach <= 0 || std::abs(offset.y) > reach) return true;
            if (std::abs(aside) <= kInLine * reach) {
                inLine += towards > 0 && towards <= kLineLength * reach;
            } else if (towards < kAside * reach && towards > kBehind * reach &&
                       glm::dot(apart, apart) <= reach * reach) {
                (aside > 0 ? left : right) = true;
            }
            return inLine < 2 || !left || !right;
        });
        return inLine >= 2 && left && right;
    };
    for (int i = 0; i < std::ssize(standing); ++i) inCrowd[i].packed = packedIn(i);
}

void DrawList::AddShadow(const Viewpoint& view, const MeshRenderer& renderer) {
    const Mat4& world = renderer.node().WorldMatrix();
    const float height = world[3].y - renderer.shadowHeight;
    if (height < -kShadowTolerance || !view.SeesLayerOf(renderer.node())) return;

    // The radius is in the world's units, but a thing that shrinks away takes its shadow with it.
    constexpr float kVanishingScale = 0.3f;
    const float presence = Clamp01(glm::length(Vec3(world[0])) / kVanishingScale);
    const float radius = renderer.shadowRadius * kShadowBlur * presence / (1 + height / kShadowHalvingHeight);
    const Vec3 center{world[3].x, renderer.shadowHeight + kShadowLift, world[3].z};
    if (!view.Sees(center, {radius, 0, radius}, true)) return;

    const Mat4 lying{Vec4(kRight * 2.0f * radius, 0), Vec4(kForward * 2.0f * radius, 0), Vec4(-kUp, 0),
                     Vec4(center, 1)};
    Add(quad, unlit, Surface::Shadow, lying, kShadowColor * kWhite.WithAlpha(renderer.tint.a), 0);
}

void DrawList::AddParticles(const Viewpoint& view, const ParticleSystem& system, float share) {
    // One depth for them all keeps a system in one draw.
    const float depth = view.DepthOf(system.node().Position());
    system.ForEachParticle(share, [&](const ParticleSystem::Sample& particle) {
        const Emitter& emitter = particle.emitter;
        const bool isSpot = !emitter.mesh;
        const Material& material = emitter.material ? *emitter.material : isSpot ? unlit : plain;
        if (!view.Sees(particle.position, Vec3(particle.size), material.bends)) return;

        const bool facesCamera = isSpot || emitter.facesCamera;
        const Quat rotation = facesCamera ? view.rotation * AngleAxis(particle.roll, kForward) : particle.rotation;
        Add(isSpot ? quad : emitter.mesh, material, isSpot ? Surface::Spot : Surface::Plain,
            Compose(particle.position, rotation, Vec3(particle.size)), particle.color, depth);
    });
}

void DrawList::Add(const MeshRef& mesh, const Material& material, Surface surface, const Mat4& world, Color tint,
                   float depth) {
    const float volume = glm::determinant(glm::mat3(world));
    if (material.color.a * tint.a <= 0 || std::isnan(volume + depth)) return;
    const Phase phase = PhaseOf(surface, material, tint);
    const bool mirrored = volume < 0;

    const auto [entry, isNew] = groupIndices.try_emplace({mesh.get(), &material, phase, mirrored}, groups.size());
    if (isNew) groups.push_back({{&mesh, &material, phase, surface, mirrored}});
    Group& group = groups[entry->second];
    group.nearest = std::min(group.nearest, depth);

    items.push_back({phase, 0, entry->second, depth, static_cast<int>(unsorted.size())});
    unsorted.push_back({{glm::row(world, 0), glm::row(world, 1), glm::row(world, 2)}, tint});
}

void DrawList::SortIntoBatches() {
    // Solids go from front to back, so that the depth test turns away what is hidden before it is shaded: taken group
    // by group, the figures of a crowd, a group for each step of their run, were shaded over one another. Taken one by
    // one, they were a draw each, which costs the driver more than their triangles. So they go in bands of depth, and
    // group by group within a band. What is see-through has to go from back to front, whatever that costs in draws;
    // water and shadows, which hide little, go group by group.
    for (Item& item : items) {
        item.order = item.phase == Phase::SeeThrough ? -item.depth
                     : item.phase == Phase::Solid    ? std::floor(item.depth / kSolidBand)
                                                     : groups[item.group].nearest;
    }
    std::ranges::sort(items, {},
                      [](const Item& i) { return std::tie(i.phase, i.order, i.group, i.depth, i.instance); });

    instances.clear();
    batches.clear();
    int openGroup = -1;
    for (const Item& item : items) {
        if (std::exchange(openGroup, item.group) != item.group) {
            batches.push_back(groups[item.group].batch);
            batches.back().firstInstance = instances.size();
        }
        ++batches.back().instanceCount;
        instances.push_back(unsorted[item.instance]);
    }
}

}  // namespace throng
