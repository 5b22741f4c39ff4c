// The pinata templates: a round paper star in crepe bands, with four cone points hinged to it and a shell that breaks
// into its body shards. Its origin is the middle of its body; the hinge at the top of its rope joins it to the hook.
#include <fmt/format.h>

#include <numbers>

#include "art/effects.h"
#include "art/mesh/shape.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/pinball_prefab.h"

namespace throng {
namespace {

using namespace pinball;

constexpr float kBodyRadius = 1.6f;
constexpr float kConeLength = 1.5f, kConeRadius = 0.52f;
constexpr float kBodyMass = 6, kLimbMass = 0.3f;
constexpr float kSwing = 35;  ///< Degrees each way on its hinge.
/// The cone points, by their angle in the plane that faces the camera: right, upper right, upper left, left.
constexpr float kLimbAngles[] = {0, 50, 130, 180};

/// The two pinatas differ only in their bands of colour.
struct PinataLook {
    std::string_view name;
    std::array<Color, 5> bands;
};
constexpr PinataLook kPinataLooks[] = {
    {"Fiesta",
     {Color::Hex(0xFF5FA2), Color::Hex(0xFFD23F), Color::Hex(0x3EC8FF), Color::Hex(0x6BD66B), Color::Hex(0xFF8A3D)}},
    {"Berry",
     {Color::Hex(0x9B6BFF), Color::Hex(0xFF7EC8), Color::Hex(0xF7F5FF), Color::Hex(0x5FE3C0), Color::Hex(0xFFC23D)}},
};

Paint Band(const PinataLook& look, float along, float width) {
    // Floor and the double modulo keep the index within 0 to 4 for negative distances too. At -0.1
    // with a width of 0.38 the band is -1, which wraps to 4; at 1.0 it is 2.
    const int band = static_cast<int>(std::floor(along / width));
    return Paint(look.bands[static_cast<size_t>(((band % 5) + 5) % 5)]);
}

/// The body in low-poly crepe bands, with a pair of eyes and a smile on its front.
Shape WholeBody(const PinataLook& look) {
    // Adding the radius measures the height from the bottom of the sphere. Its 3.2 units hold a
    // little over eight bands of 0.38, so the five colours come round again.
    Shape body = mesh::Sphere(kBodyRadius, 18, 12).Faceted().PaintedBy([&](Vec3 center, Vec3) {
        return Band(look, center.y + kBodyRadius, 0.38f);
    });
    const auto onFront = [](Shape part, float x, float y) {
        // Finds the point of the sphere in the given direction, with -z as the front, and lifts it
        // by 0.01 so that the face does not flicker against the body. An eye aimed at (0.42, 0.3)
        // lands at about (0.52, 0.37, -1.48).
        const Vec3 at = glm::normalize(Vec3(x, y, -1.2f)) * (kBodyRadius + 0.01f);
        return part.Rotated({-90, 0, 0}).Moved(at);
    };
    for (const float side : {-1.0f, 1.0f}) {
        body += onFront(mesh::Disc(0.27f, 12).Painted(kWhite), side * 0.42f, 0.3f);
        // The pupil is drawn a further 0.02 toward the front, so that it lies over the white of
        // the eye.
        body += onFront(mesh::Disc(0.15f, 10).Painted(palette::kInk), side * 0.42f, 0.28f).Moved({0, 0, -0.02f});
    }
    body += onFront(mesh::Torus(0.32f, 0.06f, 12, 4).Scaled({1, 1, 0.5f}).Painted(palette::kInk), 0, -0.25f);
    return body;
}

/// Splits the body's triangles into a cap, a ring of eight above the middle and eight below: the 17 shards. Each
/// shard is centred on its own origin; `centers` receives where that lies in the body.
std::vector<Shape> SplitIntoShards(const Shape& whole, std::vector<Vec3>& centers) {
    constexpr int kRing = 8;
    static_assert(1 + 2 * kRing == BodyShardPool::kShardCount);
    std::vector<Shape> shards(BodyShardPool::kShardCount);
    for (size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
        const Vertex* corners[] = {&whole.vertices[whole.indices[i]], &whole.vertices[whole.indices[i + 1]],
                                   &whole.vertices[whole.indices[i + 2]]};
        const Vec3 middle = (corners[0]->position + corners[1]->position + corners[2]->position) / 3.0f;
        // The angle down from the top: 0 at the crown, 90 at the middle, 180 at the bottom. The
        // clamp keeps a rounding error from pushing the cosine out of the range of acos.
        const float polar = glm::degrees(std::acos(std::clamp(middle.y / glm::length(middle), -1.0f, 1.0f)));
        // Maps the angle around the vertical axis from -pi..pi to 0..1.
        const float turn = std::atan2(middle.z, middle.x) / (2 * std::numbers::pi_v<float>)+0.5f;
        int shard = 0;
        // Triangles within 45 degrees of the top stay in shard 0, the cap. From 45 to 100 they
        // belong to the upper ring, and from 100 on to the lower.
        if (polar >= 45) {
            const bool lower = polar >= 100;
            const float stagger = lower ? 0.5f / kRing : 0;
            // The lower ring is shifted by half a sector, so its seams fall between those above.
            // The modulo folds the overrun back: a turn of 0.97 in the lower ring gives 1.0325 * 8
            // = 8.26, sector 8, which wraps to 0 and makes shard 9.
            const int sector = static_cast<int>(std::floor((turn + stagger) * kRing)) % kRing;
            shard = 1 + (lower ? kRing : 0) + sector;
        }
        Shape& piece = shards[static_cast<size_t>(shard)];
        // The corners are copied for each triangle, so a piece shares no vertices with its
        // neighbours and its indices start from 0.
        for (const Vertex* corner : corners) {
            piece.indices.push_back(static_cast<uint32_t>(piece.vertices.size()));
            piece.vertices.push_back(*corner);
        }
    }
    centers.clear();
    for (Shape& piece : shards) {
        Vec3 sum(0);
        for (const Vertex& vertex : piece.vertices) sum += vertex.position;
        // The mean of the corners. The divisor is at least 1, so a piece that received no triangle
        // gets a center of 0 instead of a division by zero.
        const Vec3 center = sum / static_cast<float>(std::max<size_t>(piece.vertices.size(), 1));
        centers.push_back(center);
        // AddShell places the piece at `center` again, which undoes this move. Two-sided, because
        // the inside of a shard shows once the shell is open.
        piece = piece.Moved(-center).TwoSided();
    }
    return shards;
}

Shape Cone(const PinataLook& look) {
    // In rings, so that each band of paper has triangles of its own.
    constexpr int kRings = 5;
    std::vector<Vec2> profile;
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        // Radius and height of each ring, from the full radius at the base to 0 at the tip.
        profile.push_back({kConeRadius * (1 - t), kConeLength * t});
    }
    Shape cone = mesh::Lathe(profile, 10).Faceted().PaintedBy([&](Vec3 center, Vec3) {
        return Band(look, center.y + 0.1f, kConeLength / kRings);
    });
    // Paper streamers from the point.
    for (int i = 0; i < 3; ++i) {
        // In radians: 2.1 is about a third of a turn, which spreads the three streamers evenly
        // around the tip.
        const float a = static_cast<float>(i) * 2.1f;
        cone += mesh::Tube({{0, kConeLength, 0},
                            {0.25f * std::cos(a), kConeLength + 0.35f, 0.25f * std::sin(a)},
                            {0.4f * std::cos(a), kConeLength + 0.75f, 0.4f * std::sin(a)}},
                           0.07f, 0.03f, 4)
                    .Painted(look.bands.at(i + 1));
    }
    return cone;
}

MaterialRef Paper() {
    static const MaterialRef kPaper = NewMaterial({.gloss = 0.2f, .twoSided = true});
    return kPaper;
}

struct PinataMeshes {
    MeshRef whole, rope, cone;
    std::vector<MeshRef> shards;
    std::vector<Vec3> centers;
};

const PinataMeshes& MeshesOf(const PinataLook& look) {
    // Each look is built once and then shared. Entries of a std::map do not move when others are
    // added, so the returned reference stays valid.
    static std::map<std::string_view, PinataMeshes> built;
    auto [found, isNew] = built.try_emplace(look.name);
    PinataMeshes& meshes = found->second;
    if (!isNew) return meshes;
    const Shape whole = WholeBody(look);
    meshes.whole = whole.Build();
    for (const Shape& shard : SplitIntoShards(whole, meshes.centers)) meshes.shards.push_back(shard.Build());
    // Starts 0.1 inside the body, so no gap shows, and ends at the anchor of the hinge that
    // BuildPinata adds.
    meshes.rope = mesh::Rod({0, kBodyRadius - 0.1f, 0}, {0, kHangDepth, 0}, 0.05f, 6).Painted(palette::kWood).Build();
    meshes.cone = Cone(look).Build();
    return meshes;
}

void AddLimb(Node& root, Pinata& pinata, const PinataMeshes& meshes, float degrees, int index) {
    const float radians = glm::radians(degrees);
    const Vec3 out{std::cos(radians), std::sin(radians), 0};
    Node& limb = root.AddChild(fmt::format("Limb{}", index), out * (kBodyRadius - 0.1f));
    // The cone is modelled along +y, which already points at 90 degrees, so only the difference is
    // turned: the limb at 50 degrees is rotated by -40. Its base sits 0.1 inside the body.
    limb.SetLocalEuler({0, 0, degrees - 90});
    mesh::Show(limb, "Cone", meshes.cone, {}, Paper());
    auto& collider = limb.Add<CapsuleCollider>(0.3f, kConeLength, Vec3(0, kConeLength / 2 + 0.15f, 0));
    // The limb starts partly inside the body, so the two must not collide or they would push each
    // other apart.
    collider.meets = ~MaskOf(kPinataLayer);
    auto& body = limb.Add<RigidBody>();
    body.mass = kLimbMass;
    body.drag = 0.5f;
    auto& hinge = limb.Add<HingeJoint>();
    // The root needs its rigid body by now, which is why BuildPinata adds it before the limbs.
    hinge.connectedBody = root.Get<RigidBody>();
    hinge.axis = kForward;
    hinge.limits = Vec2(-8, 8);

    auto& part = limb.Add<Limb>();
    part.limbHingeJoint = hinge;
    Node& puff = limb.AddChild("Pop");
    // Switched off before the particles are added; Detach switches it on, and that is what shows
    // the pop.
    puff.SetActive(false);
    part.limbParticleSystem = puff.Add<ParticleSystem>(effects::Scaled(effects::Confetti(), 0.5f) + effects::Poof());
    part.audioSource = limb.Add<AudioSource>();
    part.audioSource->SetEnabled(false);
    part.popAudioClip = AudioClip("pinata_pop");
    pinata.limbs.emplace_back(part);
}

void AddShell(Node& root, Pinata& pinata, const PinataMeshes& meshes, const PinataLook& look) {
    Node& shell = root.AddChild("BodyShards");
    shell.SetActive(false);
    auto& pool = shell.Add<BodyShardPool>();
    // The whole body hangs from the root, not from the shell, so it is seen while the shell is
    // inactive. Its renderer is what the pool turns off at the first fall.
    pool.bodyMeshRenderer = mesh::Show(root, "Body", meshes.whole, {}, Paper());
    const Prefab vanish = PooledEffect(fmt::format("PinataShardPoof{}", look.name), effects::Poof(look.bands[0]));
    for (size_t i = 0; i < meshes.shards.size(); ++i) {
        Node& piece = shell.AddChild(fmt::format("Shard{}", i), meshes.centers[i]);
        piece.Add<MeshRenderer>(meshes.shards[i], Paper());
        auto& shard = piece.Add<BodyShard>();
        // Read from the pinata while the shell is built, so BuildPinata has to set the material
        // before it calls AddShell.
        shard.bodyShardPhysicMaterial = pinata.bodyShardPhysicMaterial;
        shard.diableFX = {vanish};
        shard.falloutAudioclip = AudioClip("pinata_shard");
        pool.bodyShards.emplace_back(shard);
    }
    pinata.bodyShardTransform = shell;
    pinata.bodyShardPool = pool;
}

void BuildPinata(Node& root, const PinataLook& look) {
    const PinataMeshes& meshes = MeshesOf(look);
    root.layer = kPinataLayer;
    auto& body = root.Add<RigidBody>();
    body.mass = kBodyMass;
    body.drag = 0.6f;
    body.angularDrag = 2;
    auto& hang = root.Add<HingeJoint>();
    // The anchor lies as far above the body's middle as PinataHook hangs the pinata below its
    // hook, so the two points meet. Changing one distance alone would pull the joint apart.
    hang.anchor = {0, kHangDepth, 0};
    hang.axis = kRight;
    hang.limits = Vec2(-kSwing, kSwing);
    auto& surface = root.Add<CapsuleCollider>(kBodyRadius - 0.1f, 2 * kBodyRadius, Vec3(0, 0.05f, 0));
    // The body ignores the layer of the felt, so the table cannot stop its swing.
    surface.meets = ~MaskOf(kPinballFloorLayer);

    auto& pinata = root.Add<Pinata>();
    pinata.hangPointHingeJoint = hang;
    pinata.pinataHitAudioClip = AudioClip("pinata_hit");
    pinata.pinataDieAudioClip = AudioClip("pinata_die");
    pinata.bodyShardPhysicMaterial = {.friction = 0.7f, .bounciness = 0.3f};
    auto& hit = root.Add<Body>();
    hit.pinata = pinata;
    hit.pinataHitFX = PooledEffect("PinataHit", effects::Scaled(effects::HitStars(), 0.6f));

    mesh::Show(root, "Rope", meshes.rope);
    AddShell(root, pinata, meshes, look);
    for (int i = 0; i < std::ssize(kLimbAngles); ++i) AddLimb(root, pinata, meshes, kLimbAngles[i], i);

    Node& stars = root.AddChild("ThreeStars");
    stars.SetActive(false);
    stars.Add<ParticleSystem>(effects::Sparkle(palette::kYellow, Vec3(2, 2, 0.6f)));
    pinata.threeStarFX = stars;
    auto& burst = root.AddChild("Burst").Add<ParticleSystem>(effects::Confetti() + effects::Fireworks() +
                                                             effects::Scaled(effects::CoinFountain(0.6f), 0.8f));
    // Kept quiet when the pinata appears; CalculateDamage plays it at the death.
    burst.playOnEnable = false;
    pinata.burstFX = burst;
}

}  // namespace

std::vector<Prefab> pinball::PinataTemplates() {
    std::vector<Prefab> templates;
    for (const PinataLook& look : kPinataLooks) {
        // A template is a name and a builder, so no node is made yet. The look can be held by
        // reference because the table of looks lasts as long as the program.
        templates.push_back({fmt::format("Pinata{}", look.name), [&look](Node& root) { BuildPinata(root, look); }});
    }
    return templates;
}

}  // namespace throng
