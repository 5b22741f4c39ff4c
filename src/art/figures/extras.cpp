// The figures that the player does not wear: enemies, troops and townsfolk. Enemies face the camera, so they have eyes
// even in a crowd.
#include "art/figures/cast.h"
#include "art/figures/tailor.h"
#include "art/palette.h"

namespace throng::cast {
namespace {

using namespace palette;

constexpr Color kBone = Color::Hex(0xFFF3D6), kHood = Color::Hex(0x4A3560), kFlesh = Color::Hex(0xFFD0A6);

// Close figures already have eyes on the bare face and get only the slanted brows. At the other
// details the bare head has no face, so a plain white eye with a slanted top does the work of
// both. One side is modelled and then mirrored.
void Scowl(Tailor& t) {
    const Shape brow = t.Stick({-0.2f, -0.09f, 0}, {0.22f, 0.09f, 0}, 0.06f).Painted(kInk);
    const Shape eye = mesh::Polygon({{-0.2f, 0.04f}, {-0.12f, -0.18f}, {0.2f, -0.14f}, {0.24f, 0.22f}}).Painted(kWhite);
    t.OnHead((t.IsClose() ? Tailor::OnFace(brow, 20, -9) : Tailor::OnFace(eye, 22, 0)).Mirrored());
}

Figure Brawler(Detail detail) {
    Tailor t(detail, {.girth = 1.05f, .shoulders = 1.1f, .limbs = 1.1f});
    Scowl(t);
    t.OnHead(t.Spike({0.5f, 0.7f, 0.1f}, {0.88f, 1.35f, 0.2f}, 0.26f).Mirrored().Painted(kBone));
    // The club thickens from 0.018 at the grip to 0.048 at its far end.
    t.InRightHand(t.Sweep({0, -0.04f, 0}, {0, 0.1f, 0}, {0, 0.24f, 0}, 0.018f, 0.048f).Painted(kDarkWood));
    return t.figure;
}

Figure Archer(Detail detail) {
    Tailor t(detail);
    Scowl(t);
    t.Hat((t.Skullcap() + t.Spike({0, 0.75f, -0.3f}, {0, 1.3f, -1.2f}, 0.5f)).Painted(kHood));
    t.Hat(t.Petal({0.36f, 1.1f}, 0.1f).Rotated({-20, 0, -25}).Moved({0.8f, 0.6f, 0}).Painted(kYellow));
    // Upright, its back to the target, once the arm is raised to aim.
    const Vec3 top{0, 0.27f, -0.12f}, bottom{0, -0.27f, -0.12f};
    // Half of the bow, from the grip to the upper tip. The next line flips it in y for the lower
    // half and runs the string straight between the tips, so `top` and `bottom` must stay mirror
    // images.
    const Shape limb = t.Sweep({}, {0, 0.2f, 0.02f}, top, 0.022f).Painted(kWood);
    t.InLeftHand(limb + limb.Scaled({1, -1, 1}) + t.Stick(top, bottom, 0.005f).Painted(kPaper), 90);
    t.OnTorso(t.Stick({-0.06f, 0.04f, -0.15f}, {0.1f, 0.3f, -0.16f}, 0.04f).Painted(kDarkWood) +
              t.Fine(t.Spike({0.16f, 0.4f, -0.16f}, {0.08f, 0.26f, -0.16f}, 0.04f).Painted(kPaper)));
    return t.figure;
}

Figure Soldier(Detail detail) {
    Tailor t(detail);
    t.Hat(t.Skullcap().Painted(kSteel) + t.Fine(mesh::Torus(1.06f, 0.1f, 20).Moved({0, 0.38f, 0}).Painted(kDarkSteel)));
    // The crest is given no paint of its own, unlike the helmet and the spear.
    t.Hat(t.Sweep({0, 1.05f, 0.4f}, {0, 1.8f, -0.2f}, {0, 0.9f, -1.2f}, 0.3f));
    t.InRightHand(t.Stick({0, -0.22f, 0}, {0, 0.45f, 0}, 0.014f).Painted(kWood) +
                      t.Spike({0, 0.43f, 0}, {0, 0.6f, 0}, 0.042f).Painted(kPaper),
                  40);
    const Shape shield = t.Cutout({{-0.1f, 0.12f}, {-0.1f, -0.04f}, {0, -0.14f}, {0.1f, -0.04f}, {0.1f, 0.12f}}, 0.03f);
    // The inner panel is the same outline at 0.7 of the size, pushed forward by 0.012. Without
    // that push its face would lie behind the thicker plate and not be seen; with it, the pale
    // plate shows as a rim.
    t.InLeftHand((shield.Painted(kPaper) + t.Fine(shield.Scaled(0.7f).Moved({0, 0, 0.012f})))
                     .Moved({0, 0.04f, 0.065f})
                     .Rotated({0, -35, 0}),
                 0);
    return t.figure;
}

Figure Villager(Detail detail) {
    Tailor t(detail, {.headPaint = kFlesh, .legPaint = kDarkWood});
    // The brim is a single sheet with no thickness, so it needs both sides to be seen from below.
    t.Hat(t.Turned({{1.45f, 0.42f}, {0.8f, 0.66f}}).TwoSided().Painted(kYellow.Lighter(0.2f)));
    // The crown starts at height 0.58, a little under the brim, which is at about 0.63 at that
    // radius. The two cut through each other and leave no gap.
    t.Hat(t.Turned({{0.88f, 0.58f}, {0.62f, 1.15f}, {0, 1.28f}}).Smoothed().Painted(kYellow) +
          t.Fine(mesh::Torus(0.82f, 0.09f, 20).Moved({0, 0.72f, 0}).Painted(kRed)));
    t.OnTorso(t.Belt(0.04f, 0.08f).Painted(kDarkWood));
    return t.figure;
}

}  // namespace

Figure Extra(Role role, Detail detail) {
    // The order must match Role: Soldier is 2 and picks the third maker. A role without an entry
    // makes `at` throw std::out_of_range.
    constexpr std::array kMakers{Brawler, Archer, Soldier, Villager};
    return kMakers.at(static_cast<size_t>(role))(detail);
}

}  // namespace throng::cast
