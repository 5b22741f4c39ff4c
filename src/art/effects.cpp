/*
 * Builds particle effects as plain lists of emitters. Small helpers give a basic emitter, such as
 * a puff, a twinkle, a flash or a ring, and the public functions adjust and combine them. Scaled,
 * Looping and Once take an effect by value and return the changed copy, so they can be chained
 * without touching the original. Meshes and materials come from one stock that is built at first
 * use and kept.
 */
#include "art/effects.h"

#include "art/props/goods.h"

namespace throng {

// `a` is a copy, so neither operand changes and an effect can be added to itself.
Effect operator+(Effect a, const Effect& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace effects {
namespace {

using namespace palette;

/// The meshes and materials that all effects share, so that their particles are drawn together.
struct Stock {
    MeshRef puff = mesh::Sphere(0.5f, 8, 5).Build();
    MeshRef drop = mesh::Sphere(0.5f, 5, 3).Build();
    MeshRef chip = mesh::TaperedBox({1, 0.6f, 0.8f}, {0.5f, 0.6f}).Build();
    MeshRef splinter = mesh::Sphere(0.5f, 3, 2).Scaled({0.3f, 1, 0.3f}).Build();
    MeshRef paper = mesh::Plane({1, 0.6f}).TwoSided().Build();
    MeshRef star = mesh::Polygon(mesh::StarOutline(5, 0.5f, 0.24f)).TwoSided().Build();
    MeshRef twinkle = mesh::Polygon(mesh::StarOutline(4, 0.5f, 0.13f)).TwoSided().Build();
    MeshRef ring = mesh::Shell({{0.5f, 0.01f}, {0.42f, 0.01f}}, 28).Build();
    MeshRef coin = props::PlainCoin().Build();
    MaterialRef soft = NewMaterial({.gloss = 0, .glow = 0.45f});
    MaterialRef shiny = NewMaterial({.gloss = 0.5f, .glow = 0.25f});
    MaterialRef bright = NewMaterial({.shading = Shading::Unlit});
};

const Stock& Shared() {
    static const Stock stock;
    return stock;
}

// Starts at 0.4 of full size, reaches full size a fifth of the way through the particle's life and
// ends at nothing. A puff that lives 0.5 s is largest at 0.1 s. Ending at zero lets particles
// vanish without a fade or a sudden cut.
Curve SwellAndShrink() {
    return {{0, 0.4f}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
}

std::vector<Color> PartyColors() {
    return {kRed, kYellow, kGrass, Color::Hex(0x4FC3FF), Color::Hex(0xB98AFF), kOrange};
}

// The negative gravity makes puffs drift upwards, while the strong drag soon stops their first
// rush. Designated initialisers must follow the order in which Emitter declares its fields, here
// and below.
Emitter Puffs(std::vector<Color> colors, int count, Span speed, Span size) {
    return {.mesh = Shared().puff,
            .material = Shared().soft,
            .colors = std::move(colors),
            .burst = count,
            .area = Vec3(0.12f),
            .speed = speed,
            .life = {0.4f, 0.65f},
            .size = size,
            .gravity = -0.12f,
            .drag = 5,
            .sizeOverLife = SwellAndShrink()};
}

Emitter Twinkles(std::vector<Color> colors, int count, Span speed, Span size) {
    return {.mesh = Shared().twinkle,
            .material = Shared().bright,
            .facesCamera = true,
            .colors = std::move(colors),
            .burst = count,
            .speed = speed,
            .size = size,
            .sizeOverLife = SwellAndShrink()};
}

// One motionless particle that grows from half to full size while it fades out, all within 0.2 s.
// Equal ends of a span leave nothing to chance.
Emitter Flash(Color color, float size) {
    return {.colors = {color},
            .burst = 1,
            .speed = {0, 0},
            .life = {0.2f, 0.2f},
            .size = {size, size},
            .sizeOverLife = {{0, 0.5f}, {1, 1, Ease::OutQuad}},
            .alphaOverLife = {{0, 1}, {1, 0}}};
}

// Widens from 0.15 of `size` to the whole and starts to fade after three tenths of its time. With
// size 5 over 0.4 s, it grows from 0.75 to 5 across and fades from 0.12 s on.
Emitter GroundRing(Color color, float size, float seconds) {
    return {.mesh = Shared().ring,
            .material = Shared().bright,
            .colors = {color},
            .burst = 1,
            .speed = {0, 0},
            .life = {seconds, seconds},
            .size = {size, size},
            .sizeOverLife = {{0, 0.15f}, {1, 1, Ease::OutCubic}},
            .alphaOverLife = {{0.3f, 1}, {1, 0}}};
}

/// Turns a burst into a steady stream, `spread` degrees wide, without end.
Emitter Stream(Emitter emitter, float rate, float spread, Span life) {
    // Replaces the burst count, so callers pass 0 for it. The drag goes too, or slow particles
    // such as smoke would stall near the source instead of rising for their whole life.
    emitter.burst = 0;
    emitter.rate = rate;
    emitter.duration = 1;
    emitter.looping = true;
    emitter.spread = spread;
    emitter.life = life;
    emitter.drag = 0;
    return emitter;
}

}  // namespace

// Lengths, speeds and gravity grow together while life, drag and spin stay, so the motion keeps
// its shape and timing. Sparks at 1.5 fly at 6 to 12 instead of 4 to 8, under gravity 1.5 instead
// of 1.
Effect Scaled(Effect effect, float scale) {
    for (Emitter& emitter : effect) {
        emitter.area *= scale;
        emitter.gravity *= scale;
        for (Span* span : {&emitter.speed, &emitter.size}) *span = {span->min * scale, span->max * scale};
    }
    return effect;
}

// Every emitter gets the same duration, so the parts of a combined effect stay in step from one
// round to the next.
Effect Looping(Effect effect, float seconds) {
    for (Emitter& emitter : effect) {
        emitter.duration = seconds;
        emitter.looping = true;
    }
    return effect;
}

// Rates are left alone: an emitter with a rate goes on emitting until `seconds` are over, and a
// burst is unaffected by the length.
Effect Once(Effect effect, float seconds) {
    for (Emitter& emitter : effect) {
        emitter.duration = seconds;
        emitter.looping = false;
    }
    return effect;
}

Effect Poof(Color color) {
    return {Puffs({color, color.Darker(0.06f)}, 9, {2, 3.5f}, {0.4f, 0.7f})};
}

Effect Splash(Color color) {
    return {{.mesh = Shared().drop,
             .material = Shared().shiny,
             .colors = {color, color.Lighter(0.25f)},
             .burst = 7,
             .area = Vec3(0.1f),
             .spread = 55,
             .speed = {2.5f, 4.5f},
             .life = {0.4f, 0.6f},
             .size = {0.13f, 0.26f},
             .gravity = 1.4f}};
}

Effect Sparks(Color color) {
    return {{.mesh = Shared().splinter,
             .material = Shared().bright,
             .colors = {color, color, kOrange},
             .burst = 12,
             .spread = 100,
             .speed = {4, 8},
             .life = {0.25f, 0.5f},
             .size = {0.3f, 0.5f},
             .spin = {400, 900},
             .gravity = 1,
             .drag = 3}};
}

Effect HitStars() {
    return {Flash(kYellow.Lighter(0.6f), 1.6f),
            {.mesh = Shared().star,
             .material = Shared().bright,
             .facesCamera = true,
             .colors = {kYellow, kGold},
             .burst = 6,
             .spread = 85,
             .speed = {3.5f, 5.5f},
             .life = {0.4f, 0.6f},
             .size = {0.32f, 0.55f},
             .spin = {150, 400},
             .gravity = 0.5f,
             .drag = 4,
             .sizeOverLife = SwellAndShrink()}};
}

Effect Debris(Color color) {
    return {{.mesh = Shared().chip,
             .colors = {color, color.Darker(0.2f)},
             .burst = 10,
             .area = Vec3(0.3f),
             .spread = 60,
             .speed = {3, 6.5f},
             .life = {0.6f, 0.9f},
             .size = {0.15f, 0.36f},
             .spin = {200, 600},
             .gravity = 1.5f}};
}

Effect Explosion() {
    // Smoke starts at no size and is fullest at 0.4 of a life of 0.7 to 1.1 s. The fire, which
    // keeps the 0.4 to 0.65 s of Puffs, is therefore seen first and the smoke outlasts it.
    Emitter smoke = Puffs({kGrey, kDarkSteel}, 7, {2.5f, 5}, {0.7f, 1.1f});
    smoke.life = {0.7f, 1.1f};
    smoke.gravity = -0.5f;
    smoke.sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0, Ease::InQuad}};
    Emitter fire = Puffs({kYellow, kGold, Color::Hex(0xFF6A2B)}, 14, {4, 8}, {0.7f, 1.3f});
    fire.material = Shared().bright;
    return Effect{smoke, fire, Flash(kYellow.Lighter(0.7f), 4.5f), GroundRing(kWhite, 5, 0.4f)} +
           Scaled(Sparks(), 1.5f);
}

Effect Smoke(Color color) {
    // At 5 puffs a second, each living 1.3 to 1.9 s, about 8 are in the air at once.
    return {Stream(Puffs({color, color.Lighter(0.3f)}, 0, {0.6f, 1}, {0.45f, 0.8f}), 5, 15, {1.3f, 1.9f})};
}

Effect Fire() {
    Emitter flames =
        Stream(Puffs({kYellow, kGold, Color::Hex(0xFF6A2B)}, 0, {0.9f, 1.6f}, {0.35f, 0.6f}), 16, 12, {0.4f, 0.7f});
    flames.material = Shared().bright;
    return {flames};
}

Effect Dust(Color color) {
    Emitter puffs = Puffs({color}, 10, {1.5f, 3}, {0.3f, 0.55f});
    // No height in the area, so all puffs start level with the node.
    puffs.area = {0.5f, 0, 0.5f};
    puffs.spread = 90;
    return {puffs, GroundRing(color, 2.6f, 0.4f)};
}

Effect Confetti() {
    return {{.mesh = Shared().paper,
             .material = Shared().soft,
             .colors = PartyColors(),
             .burst = 70,
             .spread = 32,
             .speed = {7, 16},
             .life = {2, 3},
             .size = {0.2f, 0.34f},
             .spin = {200, 700},
             .gravity = 0.45f,
             .drag = 2.2f,
             .sizeOverLife = {{0.85f, 1}, {1, 0}}}};
}

Effect Fireworks() {
    Effect shell{Twinkles(PartyColors(), 48, {10, 12}, {0.7f, 1}),
                 Twinkles({kWhite, kYellow}, 20, {4, 6}, {0.5f, 0.8f})};
    // Both layers of stars share one life, gravity and drag, so they spread and sink together. The
    // flash is added after this loop; inside it, the flash would last as long as the stars instead
    // of 0.2 s.
    for (Emitter& stars : shell) {
        stars.life = {0.9f, 1.4f};
        stars.gravity = 0.25f;
        stars.drag = 2.8f;
    }
    shell.push_back(Flash(kWhite, 5));
    return shell;
}

Effect Sparkle(Color color, Vec3 area) {
    Emitter twinkles = Stream(Twinkles({color, kWhite}, 0, {0.1f, 0.4f}, {0.25f, 0.5f}), 7, 30, {0.5f, 0.9f});
    // The area is set after Stream, which leaves it as it finds it.
    twinkles.area = area;
    return {twinkles};
}

// `seconds` sets how long the coins flow: 10 at once and then 30 a second, so 40 in the default
// second. The twinkles are a single burst at the start, whatever the length.
Effect CoinFountain(float seconds) {
    return {{.mesh = Shared().coin,
             .material = Shared().shiny,
             .burst = 10,
             .rate = 30,
             .duration = seconds,
             .area = {0.3f, 0, 0.2f},
             .spread = 24,
             .speed = {6, 9.5f},
             .life = {1, 1.3f},
             .size = {0.4f, 0.55f},
             .spin = {250, 650},
             .gravity = 1.4f,
             .sizeOverLife = {{0.85f, 1}, {1, 0}}},
            Twinkles({kYellow, kWhite}, 10, {1.5f, 3.5f}, {0.3f, 0.6f})};
}

Effect SummonRing(Color color) {
    Emitter motes = Twinkles({color.Lighter(0.4f), kWhite}, 12, {1.5f, 3.5f}, {0.25f, 0.45f});
    motes.area = {0.7f, 0, 0.7f};
    motes.spread = 8;
    // The paler ring is smaller but takes 0.75 s against 0.6 s, so it is still widening when the
    // outer one has gone.
    return {GroundRing(color, 2.8f, 0.6f), GroundRing(color.Lighter(0.6f), 1.8f, 0.75f), motes};
}

}  // namespace effects
}  // namespace throng
