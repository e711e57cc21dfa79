/*
 * Checks which stored window places are taken up again. A place is written to the preferences in a
 * scratch folder, loaded back as a new run would, and tried against several display layouts. The
 * folder is set before the first Load, so the test reads and writes preferences of its own.
 */
#include "engine/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include "common/engine/ScratchFolder.h"
#include "engine/preferences/Preferences.h"
#include "engine/storage/DataFolder.h"

namespace {

using engine::Preferences;
using engine::Rect;
using engine::WindowPlace;

TEST(WindowPlace, AStoredPlaceIsKeptOnlyWhenItFitsADisplayThatIsThere) {
    ScratchFolder folder;
    engine::DataFolder::Set(folder.Path());
    Preferences::Load();
    const std::vector<Rect> one{{0, 0, 1920, 1080}};
    EXPECT_EQ(WindowPlace::Stored(one), std::nullopt);  // nothing stored: centred

    // Runs from x 2000 to 2600 and y 100 to 1100. It hangs 20 below the second display and still
    // counts there, while a lone first display ends at x 1920.
    const WindowPlace kept{2000, 100, 600, 1000};
    kept.Store();
    Preferences::Load();  // as the next run reads it
    struct Case {
        const char* what;
        std::vector<Rect> displays;
        bool used;
    };
    const Case cases[] = {
        {"on the second display", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}, true},
        {"the second display has gone", one, false},
        {"no display", {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowPlace::Stored(c.displays).has_value(), c.used) << c.what;
    EXPECT_EQ(WindowPlace::Stored(cases[0].displays), kept);

    WindowPlace{10, 10, 150, 900}.Store();  // too narrow to play in
    EXPECT_EQ(WindowPlace::Stored(one), std::nullopt);
    Preferences::DeleteKey("windowHeight");
    EXPECT_EQ(WindowPlace::Stored(one), std::nullopt);
}

}  // namespace
