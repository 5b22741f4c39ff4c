// Draws a model with a parallel projection: visibility at four samples a pixel, then light, then the ink line.
#include "art/mesh/portrait.h"
#include "art/palette.h"

namespace throng {
namespace {

// Turns a model into a bitmap without a graphics context. Picture does the heavy work in its
// constructor: it rotates the model into the camera's space, scales it to sample units, finds the
// nearest triangle for each sample and then measures how far empty samples lie from covered ones.
// Pixel only reads those results, shading covered samples through Surface and Lit and inking the
// empty ones close by. Rasterise asks for the pixels row by row and rounds them to bytes.
constexpr int kSamplesAcross = 2;
constexpr int kNoTriangle = -1;

// The light is fixed to the camera, which looks along +z.
constexpr Vec3 kToSun{-0.42f, 0.68f, -0.6f};
// The unit vector midway between kToSun and the direction to the camera, (0, 0, -1). It has to be
// worked out again when the sun moves.
constexpr Vec3 kHalfway{-0.235f, 0.38f, -0.895f};
constexpr Vec3 kShadeColor{0.6f, 0.6f, 0.77f};
constexpr Vec3 kSunColor{1.04f, 1.03f, 1.01f};
constexpr float kGloss = 0.22f, kRim = 0.2f, kSheen = 0.05f;
/// How dark a surface turns just behind the edge of a nearer one.
constexpr float kContourInk = 0.45f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vec3 Lit(Vec3 color, Vec3 normal) {
    // The light wraps past the edge of shadow: a surface side-on to the sun, with a dot of 0,
    // still gets about 0.36.
    const float sun = glm::smoothstep(-0.55f, 0.8f, glm::dot(normal, kToSun));
    float highlight = std::max(glm::dot(normal, kHalfway), 0.0f);
    // Four squarings raise it to the 16th power, so 0.9 falls to about 0.19 and the highlight
    // stays small.
    for (int i = 0; i < 4; ++i) highlight *= highlight;
    // Normals that face the camera have z = -1 and give 0; those seen edge-on give 1. The rim
    // favours +x, the side away from the sun.
    const float grazing = Clamp01(1 + normal.z);
    const float rim = grazing * grazing * grazing * Clamp01(0.6f + normal.x);
    // kSunColor exceeds 1, so the product is capped; a larger value would overflow the byte it
    // ends up in.
    const Vec3 diffuse = glm::min(color * Lerp(kShadeColor, kSunColor, sun), 1.0f);
    return Lerp(diffuse, Vec3(1), highlight * kGloss + rim * kRim + sun * sun * kSheen);
}

// Keeps a reference to the options, which must outlive it.
class Picture {
public:
    Picture(const Shape& model, const PortraitOptions& options, int pixelsAcross, int pixelsDown)
        : options(options),
          width(pixelsAcross * kSamplesAcross),
          height(pixelsDown * kSamplesAcross),
          inkWidth(options.outline * height),
          shape(model.Transformed(glm::mat4_cast(glm::inverse(Euler(options.view))))),
          samples(size_t(width) * height) {
        // The order matters: Cover needs positions in samples, and MeasureGaps needs to know which
        // samples are covered.
        Frame();
        for (int triangle = 0; triangle < shape.TriangleCount(); ++triangle) Cover(triangle);
        if (inkWidth > 0) MeasureGaps();
    }

    /// Premultiplied.
    Vec4 Pixel(int column, int row) const {
        Vec4 sum{0};
        Vec3 color;
        int shaded = kNoTriangle;
        for (int y = row * kSamplesAcross; y < (row + 1) * kSamplesAcross; ++y) {
            for (int x = column * kSamplesAcross; x < (column + 1) * kSamplesAcross; ++x) {
                const Sample& sample = At(x, y);
                if (sample.triangle != kNoTriangle) {
                    // Neighbouring samples of one triangle share the colour of the first, so a
                    // pixel inside a triangle is shaded once, not four times.
                    if (std::exchange(shaded, sample.triangle) != sample.triangle) color = Surface(x, y);
                    sum += Vec4(color, 1);
                } else if (sample.gap < inkWidth + 1) {
                    // The line fades out over its last sample: at a width of 6, a gap of 6 gives
                    // full ink and 6.5 gives half. Without an outline the gaps stay infinite and
                    // nothing is drawn here.
                    sum +=
                        Vec4(Rgb(options.silhouette ? kWhite : palette::kInk), 1) * Clamp01(inkWidth + 1 - sample.gap);
                }
            }
        }
        return sum / float(kSamplesAcross * kSamplesAcross);
    }

private:
    // The defaults mean that nothing is here. A smaller depth is nearer, as the camera looks along
    // +z.
    struct Sample {
        float depth = kInfinity;
        int triangle = kNoTriangle;
        float gap = kInfinity;  ///< To the nearest covered sample.
    };

    Sample& At(int x, int y) { return samples.data()[y * width + x]; }
    const Sample& At(int x, int y) const { return samples.data()[y * width + x]; }
    const Vertex& Corner(int triangle, int corner) const {
        return shape.vertices[shape.indices[triangle * 3 + corner]];
    }

    /// Puts the positions in samples from the top left.
    void Frame() {
        const Bounds extent = shape.Extent();
        // Leaves space on each side for the ink plus four samples. At 256 pixels and an outline of
        // 0.012 that is 512 - 2 * (6.1 + 4), about 492 samples.
        const Vec2 room = glm::max(Vec2(width, height) - 2 * (inkWidth + 2 * kSamplesAcross), 1.0f);
        const Vec2 fit = room / glm::max(Vec2(extent.Size()), 1e-6f);
        const float scale = std::min(fit.x, fit.y) * options.zoom;
        const Vec3 focus{extent.Center().x, Lerp(extent.min.y, extent.max.y, options.focusHeight), 0};
        for (Vertex& vertex : shape.vertices) {
            // Rows count downward, so y is flipped, but normals keep y up to suit the light. Depth
            // takes the same scale, which lets Contour compare it with distances across the
            // picture.
            vertex.position = (vertex.position - focus) * Vec3(scale, -scale, scale) + Vec3(width, height, 0) / 2.0f;
        }
    }

    void Cover(int triangle) {
        const Vec3 a = Corner(triangle, 0).position;
        const Vec3 ab = Corner(triangle, 1).position - a, ac = Corner(triangle, 2).position - a;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // With y flipped, a positive area means the triangle faces the camera. Those turned away,
        // those seen edge-on and those with NaN corners all stop here.
        if (!(area > 1e-6f)) return;
        const Vec3 low = a + glm::min(glm::min(ab, ac), 0.0f), high = a + glm::max(glm::max(ab, ac), 0.0f);
        const int left = std::max(int(low.x), 0), right = std::min(int(high.x), width - 1);
        const float stepB = ac.y / area, stepC = -ab.y / area;
        for (int y = std::max(int(low.y), 0); y <= std::min(int(high.y), height - 1); ++y) {
            const float dx = left + 0.5f - a.x, dy = y + 0.5f - a.y;
            // The shares of the second and third corner at the centre of the row's first sample.
            // They change by a fixed step along x and are worked out afresh for each row, so
            // rounding cannot pile up.
            float b = (dx * ac.y - dy * ac.x) / area, c = (ab.x * dy - ab.y * dx) / area;
            for (int x = left; x <= right; ++x, b += stepB, c += stepC) {
                constexpr float kOverlap = 1e-4f;  // Rounding must open no pinhole between neighbours.
                if (b < -kOverlap || c < -kOverlap || b + c > 1 + kOverlap) continue;
                const float depth = a.z + b * ab.z + c * ac.z;
                // On equal depth the earlier triangle stays. A gap of 0 marks the sample as
                // covered for MeasureGaps.
                if (depth < At(x, y).depth) At(x, y) = {depth, triangle, 0};
            }
        }
    }

    /// A distance transform in two sweeps.
    void MeasureGaps() {
        const Bounds extent = shape.Extent();
        // Both limits stay one sample inside the picture, because the sweep reads the columns on
        // either side.
        const int inkLeft = static_cast<int>(std::clamp(extent.min.x - inkWidth - 2, 1.0f, float(width)));
        const int inkRight = static_cast<int>(std::clamp(extent.max.x + inkWidth + 2, 0.0f, width - 2.0f));
        const auto sweep = [&](int x, int y, int step) {
            float& gap = At(x, y).gap;
            if (gap == 0) return;
            // The first sweep carries distances right and down, the second left and up, each
            // reading only neighbours it has already settled. Three across and one down costs 1.37
            // + 2 * 0.96 = 3.29, against a true 3.16.
            const float straight = std::min(At(x - step, y).gap, At(x, y - step).gap) + 0.96f;
            const float diagonal = std::min(At(x - 1, y - step).gap, At(x + 1, y - step).gap) + 1.37f;
            gap = std::min(gap, std::min(straight, diagonal));
        };
        for (int y = 1; y < height; ++y) {
            for (int x = inkLeft; x <= inkRight; ++x) sweep(x, y, 1);
        }
        for (int y = height - 2; y >= 0; --y) {
            for (int x = inkRight; x >= inkLeft; --x) sweep(x, y, -1);
        }
    }

    /// From 0 to 1: how clearly something stands just in front of this sample. It sets an arm off from its body.
    float Contour(int x, int y) const {
        const int reach = RoundToInt(inkWidth * 0.7f);
        if (reach < 1 || x < reach || y < reach || x + reach >= width || y + reach >= height) return 0;
        const float nearest = std::min(std::min(At(x - reach, y).depth, At(x + reach, y).depth),
                                       std::min(At(x, y - reach).depth, At(x, y + reach).depth));
        // Ink starts once the step in depth passes four times the reach and is full at eight
        // times, so a reach of 4 needs 16 and 32 samples. Gentler slopes stay clear, and empty
        // neighbours are infinitely far and never count as nearer.
        return Clamp01((At(x, y).depth - nearest) / reach / 4 - 1);
    }

    Vec3 Surface(int x, int y) const {
        if (options.silhouette) return Vec3(1);
        const Sample& sample = At(x, y);
        const auto spoke = [&](int i) { return Vec2(Corner(sample.triangle, i).position) - Vec2(x, y) - 0.5f; };
        const Vec2 a = spoke(0), b = spoke(1), c = spoke(2);
        // Each part is the triangle between the sample and the side opposite a corner, which gives
        // that corner's weight.
        const Vec3 areas{b.x * c.y - b.y * c.x, c.x * a.y - c.y * a.x, a.x * b.y - a.y * b.x};
        // Cover also accepts samples a hair outside the triangle, whose weights would otherwise
        // fall below 0.
        const Vec3 weights = glm::clamp(areas / std::max(areas.x + areas.y + areas.z, 1e-6f), 0.0f, 1.0f);
        Vec3 color{0}, normal{0};
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = Corner(sample.triangle, i);
            color += Vec3(vertex.paint[0], vertex.paint[1], vertex.paint[2]) * (weights[i] / 255);
            normal += vertex.normal * weights[i];
        }
        // The first corner decides for the whole triangle whether the tint applies.
        if (Corner(sample.triangle, 0).paint[3] != Paint::kOwn) color *= Rgb(options.tint);
        normal /= std::max(glm::length(normal), 1e-6f);
        return Lerp(Lit(color, normal), Rgb(palette::kInk), Contour(x, y) * kContourInk);
    }

    const PortraitOptions& options;
    int width, height;  ///< In samples, as is the ink's width.
    float inkWidth;
    Shape shape;
    std::vector<Sample> samples;
};

}  // namespace

Bitmap Rasterise(const Shape& model, const PortraitOptions& options, int width, int height) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    // With no pixels there is nothing to frame or sample.
    if (bitmap.pixels.empty()) return bitmap;
    const Picture picture(model, options, width, height);
    uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Adding 0.5 makes the cast round to nearest; a full 1 becomes 255.5 and still fits as
            // 255. The bytes stay premultiplied.
            const Vec4 pixel = picture.Pixel(x, y) * 255.0f + 0.5f;
            for (float part : {pixel.x, pixel.y, pixel.z, pixel.w}) *out++ = static_cast<uint8_t>(part);
        }
    }
    return bitmap;
}

}  // namespace throng
