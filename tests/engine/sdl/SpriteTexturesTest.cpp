// When pictures are rasterised again, and what is kept.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/RasterSizeRule.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteTextures.h"

using namespace engine;

namespace {

// Checks the cache that turns sprite files into SDL textures, beginning with the size rule that
// decides whether an existing raster will do. SpriteTextures::Get gives the texture for a sprite
// at a shown size, and EndFrame closes a frame, which is how the cache tells rasters in use from
// idle ones. An SVG is rasterised for the size it is shown at, while a PNG is loaded once at its
// own size. A file that cannot be used gives a null texture and a single logged error.
TEST(RasterSizeRule, ReusesWithinATenthOrTwoPixels) {
    // The tenth is not taken from the cached size: 1000 for 905 differs by 95, which is under a
    // tenth of 1000 but over a tenth of 905, and it is refused. At small sizes the two pixels take
    // over: 20 for 18 differs by 2, more than a tenth of either, and is still reused.
    const struct {
        int cached, wanted;
        bool reuses;
    } cases[] = {
        {100, 100, true}, {100, 109, true}, {100, 92, true},   {100, 112, false},  {100, 89, false}, {20, 22, true},
        {20, 18, true},   {20, 23, false},  {1000, 910, true}, {1000, 905, false}, {0, 2, true},     {0, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RasterSizeRule::Reuses(c.cached, c.wanted), c.reuses) << c.cached << " for " << c.wanted;
    EXPECT_FALSE(RasterSizeRule::Reuses(PixelSize{100, 100}, PixelSize{100, 150})) << "both sides count";
}

class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        textures_ = std::make_unique<SpriteTextures>(renderer_, false);
    }
    void TearDown() override {
        // The order matters: destroying an SDL renderer also destroys its textures, so the cache
        // must let go of them first. The renderer draws into surface_, which therefore goes last.
        textures_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    static PixelSize SizeOf(SDL_Texture* t) {
        PixelSize s;
        SDL_QueryTexture(t, nullptr, nullptr, &s.width, &s.height);
        return s;
    }

    // Declared before the other members so that it is released after them.
    std::shared_ptr<SdlLibraries> libraries_ = SdlLibraries::Acquire();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteTextures> textures_;
};

TEST_F(SpriteTexturesTest, AnSvgIsRasterisedAgainOnlyWhenItsShownSizeMovesOnMuch) {
    const Sprite badge = Resources::LoadSprite("ui_day_badge");  // square
    ASSERT_TRUE(badge);
    SDL_Texture* first = textures_->Get(*badge, {200, 200}).texture;
    ASSERT_TRUE(first);
    EXPECT_EQ(SizeOf(first), (PixelSize{200, 200})) << "rasterised at the size it is shown";
    EXPECT_EQ(textures_->Get(*badge, {215, 215}).texture, first) << "a little larger: the same raster";
    // Without this the 200 raster would count as used in the same frame as the 260 one and both
    // would be kept, as happens with 260 and 100 below.
    textures_->EndFrame();
    SDL_Texture* larger = textures_->Get(*badge, {260, 260}).texture;
    EXPECT_EQ(SizeOf(larger), (PixelSize{260, 260}));
    EXPECT_EQ(textures_->rasterisations(), 2);
    EXPECT_EQ(textures_->rasterCount(), 1) << "the size it left is dropped";
    // Two sizes in one frame are both kept (a picture drawn twice).
    textures_->Get(*badge, {100, 100});
    EXPECT_EQ(textures_->rasterCount(), 2);
    EXPECT_EQ(textures_->bytes(), std::size_t{260 * 260 * 4 + 100 * 100 * 4});
    // A stretched picture keeps its aspect at the larger scale.
    EXPECT_EQ(SpriteTextures::SvgRasterSize(*badge, {400, 100}), (PixelSize{400, 400}));
    for (std::int64_t i = 0; i < SpriteTextures::IDLE_FRAMES; ++i) textures_->EndFrame();
    EXPECT_EQ(textures_->rasterCount(), 2) << "kept while idle for a while";
    textures_->EndFrame();
    textures_->EndFrame();
    EXPECT_EQ(textures_->rasterCount(), 0) << "unused for longer, gone";
}

TEST_F(SpriteTexturesTest, APngLoadsOnceAtItsOwnSizeAndAMissingPictureIsReportedOnce) {
    const auto png =
        std::filesystem::temp_directory_path() / ("vellmora-sprite-" + std::to_string(std::random_device{}()) + ".png");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(pixels, png.c_str()), 0);
    SDL_FreeSurface(pixels);
    const SpriteAsset picture{"picture", png, {8, 4}};
    SDL_Texture* small = textures_->Get(picture, {4, 2}).texture;
    ASSERT_TRUE(small);
    EXPECT_EQ(textures_->Get(picture, {800, 400}).texture, small);
    EXPECT_EQ(SizeOf(small), (PixelSize{8, 4}));
    EXPECT_EQ(textures_->rasterisations(), 1);
    std::filesystem::remove(png);

    LogCapture log;
    const SpriteAsset missing{"missing", std::filesystem::temp_directory_path() / "no-such-picture.svg", {10, 10}};
    EXPECT_FALSE(textures_->Get(missing, {10, 10}).texture);
    // Another size brings no second report: the failure is remembered for the picture, not for the
    // size asked.
    EXPECT_FALSE(textures_->Get(missing, {50, 50}).texture);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A small file whose header claims 20000 x 20000 pixels (1.6 GB decoded) is refused unread,
// whatever size its asset was given; one a side within the limit still loads.
TEST_F(SpriteTexturesTest, APictureClaimingMoreThan4096PixelsASideIsRefusedBeforeDecoding) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vellmora-bomb-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const auto bomb = folder / "bomb.png";
    {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4096, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(IMG_SavePNG(pixels, (folder / "wide.png").c_str()), 0);
        SDL_FreeSurface(pixels);
        // The same stream with its header's size changed: 20000 x 20000.
        std::string bytes;
        {
            std::ifstream in(folder / "wide.png", std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
        // type, so width and height fill bytes 16 to 23, which the replacement below needs to
        // exist.
        ASSERT_GT(bytes.size(), 24u);
        // Both numbers are big-endian: 0x4e20 is 20000. The chunk's checksum is left as it was and
        // no longer matches its contents.
        const char claim[8] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};
        bytes.replace(16, 8, claim, 8);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its size is taken.
        std::ofstream(bomb, std::ios::binary) << bytes;
    }
    ASSERT_LT(std::filesystem::file_size(bomb), 100000u);
    LogCapture log;
    const SpriteAsset lying{"bomb", bomb, {8, 8}};
    EXPECT_FALSE(textures_->Get(lying, {8, 8}).texture);
    EXPECT_FALSE(textures_->Get(lying, {8, 8}).texture);
    EXPECT_EQ(textures_->rasterisations(), 0) << "never decoded";
    EXPECT_EQ(
        log.Errors(),
        std::vector<std::string>{
            "Refused the sprite bomb from bomb.png: its header claims 20000 x 20000 pixels, more than 4096 a side"});
    // A side of exactly 4096 is still within the limit.
    const SpriteAsset wide{"wide", folder / "wide.png", {4096, 1}};
    EXPECT_TRUE(textures_->Get(wide, {4096, 1}).texture);
    std::filesystem::remove_all(folder);
}

}  // namespace
