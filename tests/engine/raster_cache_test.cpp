/*
 * Checks which pictures a cache of GPU textures drops once a budget is passed, and what the
 * smaller copies of a picture hold. The tests of dropping fill it with pictures of one size,
 * mostly in whole frames: look each key up, add the missing ones, end the frame. Shown and
 * prepared pictures have a budget each, so a flood of one kind must leave the other alone. The
 * last two tests read the copies back from the GPU and compare them with means worked out by hand
 * or on the CPU.
 */
#include "engine/ui/raster_cache.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/display.h"

namespace throng::ui {
namespace {

constexpr int kSide = 512;  ///< A picture of 1 MB.
constexpr size_t kMegabyte = 1 << 20;

class Rasters : public testing::Test {
protected:
    void Add(const std::string& key, RasterCache::Use use = RasterCache::Use::Show) { cache.Add(key, 1, picture, use); }
    bool Has(const std::string& key) { return cache.Find(key, 1, RasterCache::Match::Any) != nullptr; }
    /// One frame in which each of the keys is shown.
    void ShowFrame(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // For a key still held, this look-up is all that tells the cache that the picture is
            // shown.
            if (!cache.Find(key, 1, RasterCache::Match::Exact)) Add(key);
        }
        cache.EndFrame();
    }
    static std::string Key(const char* name, size_t i) { return name + std::to_string(i); }

    Display display{Display::Kind::Offscreen, "Test"};  ///< For its context.
    Bitmap picture{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4, 255)};
    // Declared after the display and so destroyed before it, while the context of its textures
    // still exists.
    RasterCache cache;
};

TEST_F(Rasters, WhatWasShownGoesOldestFirstPastItsBudgetAndThePreparedStay) {
    // Half the budget by the size of the pictures alone; their smaller copies add a third, which
    // makes two thirds, so all of them fit.
    const size_t prepared = RasterCache::kPreparedBudget / kMegabyte / 2;
    for (size_t i = 0; i < prepared; ++i) Add(Key("popup ", i), RasterCache::Use::Prepare);
    const size_t shown = RasterCache::kShownBudget / kMegabyte * 2;
    for (size_t i = 0; i < shown; ++i) ShowFrame({Key("level text ", i)});

    EXPECT_LE(cache.ShownBytes(), RasterCache::kShownBudget);
    // Guards against a cache that keeps its budget by dropping far more than it must.
    EXPECT_GT(cache.ShownBytes(), RasterCache::kShownBudget / 2);
    EXPECT_FALSE(Has("level text 0"));
    EXPECT_TRUE(Has(Key("level text ", shown - 1)));
    for (size_t i = 0; i < prepared; ++i) EXPECT_TRUE(Has(Key("popup ", i))) << i;
    EXPECT_GE(cache.PreparedBytes(), prepared * kMegabyte);
}

TEST_F(Rasters, WhatIsOnScreenStaysHoweverMuchItIs) {
    std::vector<std::string> screen;
    // Four pictures more than the budget holds, even without their smaller copies, so a single
    // frame passes it.
    for (size_t i = 0; i < RasterCache::kShownBudget / kMegabyte + 4; ++i) screen.push_back(Key("part ", i));
    ShowFrame(screen);
    ShowFrame({"one more"});  // Over budget, and the screen's parts are now the oldest.
    // Parts dropped after the frame without them are added again here; what is tested is that the
    // end of this frame drops none.
    ShowFrame(screen);

    for (const std::string& key : screen) EXPECT_TRUE(Has(key)) << key;
}

TEST_F(Rasters, APreparationForAScreenThatHasGoneGivesWayToTheNext) {
    size_t count = 0;
    // Ends only because prepared pictures are counted; it must also run at least four times for
    // "old screen 3" to exist.
    while (cache.HasRoomToSpare()) {  // As the warm-up does, a little each frame.
        Add(Key("old screen ", count++), RasterCache::Use::Prepare);
        cache.EndFrame();
    }
    cache.BeginPreparing();
    cache.Find("old screen 3", 1, RasterCache::Match::Exact, RasterCache::Use::Prepare);  // Wanted again.

    ASSERT_TRUE(cache.HasRoomToSpare());
    EXPECT_FALSE(Has("old screen 0"));
    EXPECT_TRUE(Has("old screen 3"));
    // The newest stays although nobody asked for it again: room is made from the oldest on, not by
    // dropping the whole old screen.
    EXPECT_TRUE(Has(Key("old screen ", count - 1)));
    EXPECT_LT(cache.PreparedBytes(), RasterCache::kPreparedBudget);
}

TEST_F(Rasters, APreparedPictureThatIsShownKeepsItsPlace) {
    Add("button", RasterCache::Use::Prepare);
    ShowFrame({"button"});
    // Twice the shown budget passes through, which would push the button out if being shown had
    // moved it among the shown pictures.
    for (size_t i = 0; i < RasterCache::kShownBudget / kMegabyte * 2; ++i) ShowFrame({Key("level text ", i)});
    EXPECT_TRUE(Has("button"));
}

TEST_F(Rasters, ALargerScreenKeepsMoreOfItsLargerPictures) {
    // Four times the pixels of 720 x 1280. The pictures below come to 8/3 of kShownBudget with
    // their copies, and even the oldest must stay.
    screen::Resize(1440, 2560);
    const size_t shown = RasterCache::kShownBudget / kMegabyte * 2;
    for (size_t i = 0; i < shown; ++i) ShowFrame({Key("level text ", i)});
    EXPECT_TRUE(Has("level text 0"));
    EXPECT_GT(cache.ShownBytes(), RasterCache::kShownBudget);
    // The size is not part of the fixture, so it is set back here for the tests that follow.
    screen::Resize(720, 1280);
}

/// The texels of one level of a texture, read through a framebuffer.
std::vector<uint8_t> LevelOf(const gl::Texture& texture, int level, int width, int height) {
    gl::Framebuffer target;
    target.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
    std::vector<uint8_t> texels(static_cast<size_t>(width) * height * 4);
    // Rows come in the order they were uploaded, so the texels can be indexed like a bitmap's. The
    // width and height must be those of the level, not of the whole texture.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return texels;
}

TEST_F(Rasters, APictureHasItsSmallerCopiesFromTheStartAndTheyAreCounted) {
    // Grey, with a white corner texel that an odd side could leave out of every smaller copy.
    constexpr int kWidth = 5, kHeight = 3;
    Bitmap odd{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4, 100)};
    std::fill_n(odd.pixels.end() - 4, 4, 255);
    const Raster& raster = cache.Add("gate", 1, odd);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    const std::vector<uint8_t> half = LevelOf(raster.texture, 1, 2, 1), smallest = LevelOf(raster.texture, 2, 1, 1);
    EXPECT_THAT(std::vector(half.begin(), half.begin() + 4), testing::Each(100));
    EXPECT_THAT(std::vector(half.begin() + 4, half.end()), testing::Each(117));  // 3 x 3, one of them white.
    // The mean of 100 and 117 is 108.5, and a half rounds up.
    EXPECT_THAT(smallest, testing::Each(109));

    Add("big");
    cache.EndFrame();
    // The margin of 40 KB takes in the few bytes of "gate", and is far less than the third of a
    // megabyte that the copies add.
    EXPECT_NEAR(double(cache.ShownBytes()), double(kMegabyte) * 4 / 3, 40 << 10);
}

TEST_F(Rasters, EachSmallerCopyIsTheRoundedMeanOfWhatItCovers) {
    // Texels that differ everywhere, on even and odd sides and on a side of one.
    for (const auto& [width, height] : {std::pair(6, 4), {7, 5}, {8, 3}, {1, 6}, {9, 1}}) {
        Bitmap varied{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
        // 37 and 251 share no factor and the largest picture has 140 bytes, so no two bytes of a
        // picture are equal and a texel taken from the wrong place shows.
        for (size_t i = 0; i < varied.pixels.size(); ++i) varied.pixels[i] = uint8_t(i * 37 % 251);
        const Raster& raster = cache.Add(fmt::format("{}x{}", width, height), 1, varied);
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        const std::vector<uint8_t> half = LevelOf(raster.texture, 1, halfWidth, halfHeight);

        // An odd side's last texel covers three rows or columns; a side of one, its one.
        const auto covers = [](int i, int count, int side) {
            // A side of 7 has three texels in its copy, which cover 0 to 1, 2 to 3 and 4 to 6.
            return std::pair(side == 1 ? 0 : 2 * i, side == 1 ? 0 : i == count - 1 ? side - 1 : 2 * i + 1);
        };
        for (int y = 0; y < halfHeight; ++y) {
            for (int x = 0; x < halfWidth; ++x) {
                const auto [top, bottom] = covers(y, halfHeight, height);
                const auto [left, right] = covers(x, halfWidth, width);
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int row = top; row <= bottom; ++row) {
                        for (int column = left; column <= right; ++column) {
                            sum += varied.pixels[(size_t(row) * width + column) * 4 + c];
                        }
                    }
                    const int count = (bottom - top + 1) * (right - left + 1);
                    // Adding half the count before dividing rounds to the nearest: a sum of 1055
                    // over 9 texels gives 1059 / 9 = 117.
                    ASSERT_EQ(half[(size_t(y) * halfWidth + x) * 4 + c], (sum + count / 2) / count)
                        << width << "x" << height << " at " << x << "," << y << " part " << c;
                }
            }
        }
    }
}

}  // namespace
}  // namespace throng::ui
