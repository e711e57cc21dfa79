/*
 * Checks how Resources finds, reads, caches and refuses assets by name. The fixture writes a small
 * tree of text, sprite, sound, font, template and settings files to a temporary folder and puts it
 * to use before a test body runs. Tests then load by bare name, whatever the subfolder, and look
 * at the asset or at the lines LogCapture collected. Images and sounds are little more than
 * headers, which is enough for the sizes and lengths checked here.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "common/engine/TempResources.h"

using namespace engine;

namespace {

// Builds a mono 8-bit PCM file. One sample is one byte, so the sample rate and the byte rate are
// the same number and it is written twice. The RIFF size counts what follows it: 36 header bytes
// plus the data, so 4036 for 4000 data bytes.
std::string Wav(int byteRate, int dataBytes) {
    // WAV numbers are little-endian, so the lowest byte goes first: 8000 is hex 1f40 and becomes
    // 40 1f 00 00.
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string fmt = le(1, 2) + le(1, 2) + le(byteRate, 4) + le(byteRate, 4) + le(1, 2) + le(8, 2);
    return "RIFF" + le(36 + dataBytes, 4) + "WAVE" + "fmt " + le(16, 4) + fmt + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\0');
}

// Writes the signature and the start of an IHDR chunk, with no checksum and no pixels. The chunk
// length of 13 is 4 bytes of width, 4 of height and 5 more, left at zero. A test can therefore
// claim a huge image at the cost of a few bytes.
std::string Png(std::uint32_t w, std::uint32_t h) {
    // PNG numbers are big-endian, the opposite of WAV: 30 becomes 00 00 00 1e.
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(w) + be(h) + std::string(5, '\0');
}

class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override {
        files.Write("text/Vellmora - Event2_vi.tsv", "id\tq\nA\tB");
        files.Write("text/Vellmora - Visit Places.tsv", "places");
        files.Write("sprites/characters/QuanSu.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="240px" height="260"/>)");
        files.Write("sprites/QuanSu.json", R"({"pivot": [0.5, 0]})");  // another folder: not QuanSu's sidecar
        files.Write("sprites/characters/QuanSu.json", R"({"pivot": [0.5, 0]})");
        files.Write("sprites/ui/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 500"/>)");
        files.Write("sprites/ui/broken.svg", "<svg");
        files.Write("sprites/coin.png", Png(30, 32));
        files.Write("sprites/bomb.png", Png(20000, 20000));
        files.Write("sprites/edge.png", Png(4096, 4096));
        files.Write("sprites/ui/poster.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000" height="100"/>)");
        files.Write("sounds/click.wav", Wav(8000, 4000));
        files.Write("fonts/Main.ttf", "font");
        files.Write("templates/fx/StarEffect.json", R"({"components": {"SpriteRenderer": {"sprite": "coin"}}})");
        files.Write("settings/Korvane UISettings.json",
                    R"({"type": "UISettings", "count": 3, "names": ["popupStatus"]})");
        files.Write("settings/Wrong.json", R"({"count": "three"})");
        files.Use();
    }
    // Members are destroyed in reverse order, so the temporary files go before the driver does.
    HeadlessDriver driver;
    testing_support::TempResources files;
};

TEST_F(ResourceFolder, TextAssetsAnswerWithOrWithoutTheirExtension) {
    TextAsset byStem = Resources::LoadText("Vellmora - Event2_vi");
    ASSERT_TRUE(byStem);
    EXPECT_EQ(byStem->text, "id\tq\nA\tB");
    EXPECT_EQ(Resources::LoadText("Vellmora - Event2_vi.tsv"), byStem);  // the same asset, cached
    // Here the name with its extension is asked for first, so neither spelling depends on the
    // other having been loaded.
    ASSERT_TRUE(Resources::LoadText("Vellmora - Visit Places.tsv"));
    EXPECT_TRUE(Resources::LoadText("Vellmora - Visit Places"));
}

TEST_F(ResourceFolder, SpritesKnowTheirPixelAndWorldSizeAndPivot) {
    Sprite character = Resources::LoadSprite("QuanSu");
    ASSERT_TRUE(character);
    // The width is written as "240px" and the height as a bare 260; both are read as pixels.
    EXPECT_EQ(character->pixelSize, Vector2(240, 260));
    // 100 pixels make one world unit.
    EXPECT_EQ(character->worldSize(), Vector2(2.4f, 2.6f));
    EXPECT_EQ(character->pivot, Vector2(0.5f, 0));  // feet at the pivot, from the sidecar
    // With the pivot at height 0 the bounds start at 0; a centred pivot would put them at -1.3.
    EXPECT_FLOAT_EQ(character->localBounds().y, 0);

    Sprite panel = Resources::LoadSprite("panel");
    ASSERT_TRUE(panel);
    // This file has no width or height, so the size comes from its viewBox. It has no sidecar
    // either, so the pivot is the centre.
    EXPECT_EQ(panel->pixelSize, Vector2(900, 500));
    EXPECT_EQ(panel->pivot, Vector2(0.5f, 0.5f));
    Sprite coin = Resources::LoadSprite("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->pixelSize, Vector2(30, 32));
}

TEST_F(ResourceFolder, MissingAndMalformedResourcesGiveOneLineAndNone) {
    LogCapture log;
    EXPECT_FALSE(Resources::LoadSprite("ghost"));
    // The repeat is deliberate: the count below stays at 1, so a missing sprite asked for again
    // does not fill the log.
    EXPECT_FALSE(Resources::LoadSprite("ghost"));
    EXPECT_EQ(log.Count("Sprite \"ghost\" not found in " + (files.root() / "sprites").string()), 1);
    EXPECT_TRUE(log.Errors().empty());  // missing is a warning

    EXPECT_FALSE(Resources::LoadSprite("broken"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Sprite sprites/ui/broken.svg has no readable size"});
    // A header claiming more than 4096 pixels a side is refused before anything decodes it.
    EXPECT_FALSE(Resources::LoadSprite("bomb"));
    // One side over the limit is enough for a refusal: 5000 is too wide although 100 is low.
    EXPECT_FALSE(Resources::LoadSprite("poster"));
    EXPECT_EQ(log.Errors().size(), 3u);
    EXPECT_EQ(log.Errors()[1],
              "Refused the sprite sprites/bomb.png: its header claims 20000 x 20000 pixels, more than 4096 a side");
    EXPECT_EQ(log.Errors()[2],
              "Refused the sprite sprites/ui/poster.svg: its header claims 5000 x 100 pixels, more than 4096 a side");
    // The limit is inclusive: exactly 4096 a side still loads.
    EXPECT_TRUE(Resources::LoadSprite("edge"));
    EXPECT_FALSE(Resources::Exists(ResourceKind::Text, "ghost"));
    EXPECT_TRUE(Resources::Exists(ResourceKind::Sound, "click"));
}

TEST_F(ResourceFolder, SoundsFontsAndTemplatesAreFoundByName) {
    AudioClip click = Resources::LoadAudioClip("click");
    ASSERT_TRUE(click);
    EXPECT_FLOAT_EQ(click->length, 0.5f);  // 4000 bytes at 8000 bytes a second
    EXPECT_TRUE(Resources::LoadFont("Main"));
    Template star = Resources::LoadTemplate("StarEffect");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name(), "StarEffect");  // the file name names a root without one
    // The path is relative to the resource root and keeps the subfolder that the load call left
    // out.
    EXPECT_EQ(star->file(), "templates/fx/StarEffect.json");
}

// ENGINE_FIELDS names the members that the loader fills from JSON. The settings file also holds a
// "type" key, which matches no field here and does not stop the load.
struct UiSettings {
    int count = 0;
    std::vector<std::string> names;
    ENGINE_FIELDS(UiSettings, count, names)
};

TEST_F(ResourceFolder, SettingsAssetsFillTheirFieldsAndRefuseWrongValues) {
    auto settings = Resources::LoadSettings<UiSettings>("Korvane UISettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->names, std::vector<std::string>{"popupStatus"});
    // A second load returns the same object, so a change made through one handle is seen through
    // the other.
    EXPECT_EQ(Resources::LoadSettings<UiSettings>("Korvane UISettings"), settings);

    LogCapture log;
    EXPECT_FALSE(Resources::LoadSettings<UiSettings>("Wrong"));
    // One wrong value refuses the whole asset instead of leaving the field at its default. The
    // line names the file, the place in the JSON, the field and the value found.
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Refused settings/Wrong.json at /: count: expected an integer, got \"three\""});
    EXPECT_FALSE(Resources::LoadSettings<UiSettings>("Absent"));
}

}  // namespace
