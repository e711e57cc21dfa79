// The chronicle opened from the real title and drawn offscreen on a 9:16 screen and on a taller
// phone, in both languages: the panel and every text fit the screen, found endings show their
// pictures and locked ones a dark figure. Written out as pictures when asked:
//   VELLMORA_SCREENSHOT_DIR=folder render_tests --gtest_filter='PopupBookRender*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/RichText.h"
#include "common/engine/sdl/Probe.h"
#include "common/game/GameScreen.h"
#include "game/kingdom/ReignRecordsFile.h"

using namespace engine;
using namespace sdl_testing;

namespace {

struct Shape {
    const char* name;
    int width, height;
    const char* language;
};

TEST(PopupBookRender, TheBookFitsTheScreenInBothLanguagesAndShowsFoundAndLockedEndings) {
    TextMeasurer::Install(std::make_unique<FontMeasurer>());
    for (const Shape& shape : {Shape{"book_vi_540x960", 540, 960, "vi"}, Shape{"book_en_540x960", 540, 960, "en"},
                               Shape{"book_vi_412x915", 412, 915, "vi"}, Shape{"book_en_412x915", 412, 915, "en"}}) {
        SCOPED_TRACE(shape.name);
        Random::Seed(42);
        GameScreen screen(GameScreen::Tables::Shipped);
        Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, shape.language);
        // Every ending found but the rats' sad one.
        std::ofstream(ReignRecordsFile::Path())
            << R"({"version": 1, "reigns": 19, "bestReign": 27, "daysReigned": 254, "endings": ["LuChuot_KetVui",
                  "KhoBau_KetVui", "KhoBau_HamRuou", "KhoBau_KetBuon", "NuHoangTuyet_KetVui", "NuHoangTuyet_TanBang",
                  "NuHoangTuyet_KetBuon", "SieuTrom_KetVui", "SieuTrom_KetBuon", "LoveStory_DamCuoi",
                  "ThanhGuom_ChienThang", "ThanhGuom_ThatBai", "ThanhGuom_HoaBinh", "ElfMatTich_KetVui", "NoPeople",
                  "NoGold", "NoHappy", "GameOverTangThue"]})";
        Screen::SetSize(shape.width, shape.height);
        LogCapture log;
        ASSERT_TRUE(screen.driver().LoadScene(0));
        ASSERT_TRUE(screen.driver().RunUntil([&] { return screen.Ready("/CanvasStart/btnBook"); }));
        ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnBook"));
        ASSERT_TRUE(screen.WaitForPopup("popupBook"));
        screen.driver().StepSeconds(1);

        OffscreenTarget target(shape.width, shape.height);
        ASSERT_TRUE(target.valid());
        target.Render(DrawList::Build());
        if (const char* dir = std::getenv("VELLMORA_SCREENSHOT_DIR"))
            target.SavePng(std::filesystem::path(dir) / (std::string(shape.name) + ".png"));

        GameObject* book = screen.driver().Find("/CanvasPopup/popupBook");
        ASSERT_NE(book, nullptr);
        const SDL_Rect panel = RectOnTarget(target, *book->Find("panel"));
        EXPECT_GE(panel.x, 0);
        EXPECT_GE(panel.y, 0);
        EXPECT_LE(panel.x + panel.w, shape.width);
        EXPECT_LE(panel.y + panel.h, shape.height);
        // Lines that do not wrap must be no wider than their place.
        auto width = [&](const std::string& path) {
            return book->Find(path)->GetComponent<RectTransform>()->rect().width;
        };
        for (const char* path : {"txtTitle", "txtRecords", "txtPage"}) {
            auto* label = book->Find(path)->GetComponent<RichText>();
            ASSERT_NE(label, nullptr) << path;
            EXPECT_FALSE(label->text.empty()) << path;
            EXPECT_LE(label->preferredSize().x, width(path)) << path << ": " << label->text;
        }
        // The rats' two endings share a picture: the happy one is found, the sad one is not,
        // so the same figure is drawn in its colours beside a dark one.
        const SDL_Rect found = RectOnTarget(target, *book->Find("entries/entry1/imgPicture"));
        const SDL_Rect locked = RectOnTarget(target, *book->Find("entries/entry2/imgPicture"));
        int differ = 0;
        for (int y = 0; y < found.h && y < locked.h; ++y)
            for (int x = 0; x < found.w && x < locked.w; ++x)
                if (Difference(target.PixelAt(found.x + x, found.y + y), target.PixelAt(locked.x + x, locked.y + y)) >
                    0.3f)
                    ++differ;
        EXPECT_GT(differ, found.w * found.h / 8);

        // On every page, each ending's name fits two lines of its place and its kind one.
        for (int page = 0; page < 3; ++page) {
            for (int entry = 1; entry <= 9; ++entry) {
                const std::string cell = "entries/entry" + std::to_string(entry);
                if (!book->Find(cell)->activeInHierarchy()) continue;
                const auto* name = book->Find(cell + "/txtName")->GetComponent<RichText>();
                const auto* kind = book->Find(cell + "/txtKind")->GetComponent<RichText>();
                EXPECT_LE(name->preferredSize().x, 1.8f * width(cell + "/txtName")) << name->text;
                EXPECT_LE(kind->preferredSize().x, width(cell + "/txtKind")) << kind->text;
            }
            if (page < 2) {
                ASSERT_TRUE(screen.driver().Click("/CanvasPopup/popupBook/btnNext"));
            }
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    TextMeasurer::Install(nullptr);
}

}  // namespace
