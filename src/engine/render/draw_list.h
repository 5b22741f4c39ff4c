// What one camera sees, culled, put in drawing order and grouped into instanced draws. No GL here.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/point_grid.h"
#include "engine/render/stage.h"

namespace throng {

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
    std::array<Vec4, 3> rows;  ///< Of its world matrix.
    Color tint;
};

/// In drawing order. Water comes after the solids that hide most of it.
enum class Phase { Solid, Water, Shadow, SeeThrough };

/// Which shader draws a batch.
enum class Surface { Plain, Water, Spot, Shadow };

/// One draw call. Its pointers are good until the scene changes.
struct Batch {
    const MeshRef* mesh;
    const Material* material;
    Phase phase;
    Surface surface;
    bool mirrored;  ///< Its triangles wind the other way round.
    size_t firstInstance = 0;
    int instanceCount = 0;
};

class DrawList {
public:
    /// A mesh that has a lighter form is drawn in it where all of it is this far from the eye, in units of depth.
    static constexpr float kLighterBeyond = 24;
    /// From so many meshes in view that lighten in a crowd (Lighten::FarAndInCrowd), all of those are drawn in their
    /// lighter forms, near ones too. Scenery neither counts towards a crowd nor lightens in one.
    static constexpr int kCrowdedAt = 180;
    /// In a crowd, a figure is packed in, and drawn in its packed form (Mesh::packed), when others stand round it on
    /// the ground within this many of its breadths: at its left and its right, and two in its line of sight, within
    /// three times as far towards the eye. They hide its legs.
    static constexpr float kPackedWithin = 1.1f;

    DrawList();

    /// Replaces the contents.
    void Gather(const Viewpoint& view, const quality::Profile& profile);

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Instance>& Instances() const { return instances; }

private:
    /// All that can share a draw call.
    struct Group {
        Batch batch;
        float nearest = kInfinity;
    };
    using GroupKey = std::tuple<const Mesh*, const Material*, Phase, bool>;

    struct Item {
        Phase phase;
        float order;  ///< Within the phase.
        int group;
        float depth;
        int instance;
    };

    void AddMesh(const Viewpoint& view, const MeshRenderer& renderer);
    void AddShadow(const Viewpoint& view, const MeshRenderer& renderer);
    void AddParticles(const Viewpoint& view, const ParticleSystem& system, float share);
    void Add(const MeshRef& mesh, const Material& material, Surface surface, const Mat4& world, Color tint,
             float depth);
    void SortIntoBatches();

    const MeshRef quad;  ///< One unit across, facing -z.
    const Material plain{};
    const Material unlit{.shading = Shading::Unlit};

    /// Meshes of a crowd, waiting to know whether the view is crowded and which of them stand packed in.
    struct InCrowd {
        const MeshRenderer* renderer;
        float depth;
        bool near;  ///< Nearer than kLighterBeyond.
        bool packed = false;
    };
    void AddCrowd(const Viewpoint& view);
    void FindPacked(const Viewpoint& view);
    std::vector<InCrowd> inCrowd;
    /// Where each of inCrowd stands, and how far it looks for neighbours.
    struct Standing {
        Vec3 feet;
        float reach;
    };
    std::vector<Standing> standing;
    std::vector<Vec3> grounded;  ///< Their feet, or far away for those that stand nowhere.
    PointGrid neighbours;

    std::map<GroupKey, int> groupIndices;
    std::vector<Group> groups;
    std::vector<Item> items;
    std::vector<Instance> unsorted;
    std::vector<Instance> instances;
    std::vector<Batch> batches;
};

}  // namespace throng
