// The letterbox that maps the window onto the screen, and SDL events as the engine's input.
#include <gtest/gtest.h>

#include <optional>

#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlEvents.h"

using namespace engine;

namespace {

// Checks how window points become points on the reference screen, and how raw SDL events become
// engine input. A Letterbox is built from this 1080 x 1920 reference and a window size, and the
// first test sends points through it both ways. The later tests fill in SDL_Events by hand and
// pass them, with a Letterbox, to SdlEvents::Translate, whose result is empty when the engine has
// no use for the event. Pointer positions come out already mapped, so they follow the same
// arithmetic as the first test.
const Vector2 SCREEN{1080, 1920};

struct MappingCase {
    const char* window;
    Vector2 size;
    Rect viewport;
    // The window point counts from the top-left corner with y growing downwards, the screen point
    // from the bottom-left with y growing upwards, so the top of the picture lands on y 1920.
    Vector2 point, screen;  // a window point and where it lands
};

TEST(Letterbox, WindowPointsLandOnTheReferenceScreen) {
    const std::vector<MappingCase> cases = {
        {"the default window, centre", {540, 960}, {0, 0, 540, 960}, {270, 480}, {540, 960}},
        {"the default window, top-left corner", {540, 960}, {0, 0, 540, 960}, {0, 0}, {0, 1920}},
        {"the default window, bottom-right corner", {540, 960}, {0, 0, 540, 960}, {540, 960}, {1080, 0}},
        {"a wide window: bars left and right", {1000, 960}, {230, 0, 540, 960}, {230, 960}, {0, 0}},
        {"a tall window: bars above and below", {540, 1200}, {0, 120, 540, 960}, {540, 120}, {1080, 1920}},
        {"a larger window", {1080, 1920}, {0, 0, 1080, 1920}, {100, 1820}, {100, 100}},
        {"a wide window, on the left bar", {1000, 960}, {230, 0, 540, 960}, {100, 480}, {-260, 960}},
    };
    for (const MappingCase& c : cases) {
        // The scale is the smaller of the two side ratios: a 1000 x 960 window gives
        // min(1000/1080, 960/1920) = 0.5, hence a 540 x 960 viewport and bars of (1000 - 540) / 2
        // = 230. The point (100, 480) becomes ((100 - 230) / 0.5, (960 - 480) / 0.5) = (-260,
        // 960): it stays outside the screen and is not clamped to its edge.
        const Letterbox box(SCREEN, c.size);
        EXPECT_EQ(box.viewport(), c.viewport) << c.window;
        const Vector2 s = box.ToScreen(c.point);
        EXPECT_NEAR(s.x, c.screen.x, 0.01f) << c.window;
        EXPECT_NEAR(s.y, c.screen.y, 0.01f) << c.window;
        // The way back must restore the window point even on a bar, which works because ToScreen
        // keeps off-screen values.
        const Vector2 back = box.ToTarget(s);
        EXPECT_NEAR(back.x, c.point.x, 0.01f) << c.window;
        EXPECT_NEAR(back.y, c.point.y, 0.01f) << c.window;
    }
}

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL sets repeat to non-zero when it resends a key that is being held; the default stands for a
// fresh press.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlEvents, TheLeftButtonIsTheFingerThroughTheLetterbox) {
    const Letterbox wide(SCREEN, {1000, 960});
    const auto down = SdlEvents::Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 480), wide);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEvent::Type::PointerDown);
    EXPECT_NEAR(down->position.x, 540, 0.01f);
    EXPECT_NEAR(down->position.y, 960, 0.01f);
    const auto up = SdlEvents::Translate(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 230, 960), wide);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->type, InputEvent::Type::PointerUp);
    EXPECT_NEAR(up->position.x, 0, 0.01f);
    EXPECT_NEAR(up->position.y, 0, 0.01f);
    // Motion has its own member in the SDL_Event union, so the Mouse helper, which fills the
    // button member, does not serve here.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 770;
    motion.motion.y = 0;
    const auto move = SdlEvents::Translate(motion, wide);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->type, InputEvent::Type::PointerMove);
    EXPECT_NEAR(move->position.x, 1080, 0.01f);
    EXPECT_NEAR(move->position.y, 1920, 0.01f);
    EXPECT_FALSE(SdlEvents::Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 480), wide));
}

TEST(SdlEvents, KeysBecomeTheEngineKeysAndClosingQuits) {
    const Letterbox box(SCREEN, {540, 960});
    const struct {
        SDL_Keycode sdl;
        Key key;
    } keys[] = {{SDLK_ESCAPE, Key::Escape},
                {SDLK_AC_BACK, Key::Escape},
                {SDLK_SPACE, Key::Space},
                {SDLK_a, Key::A},
                {SDLK_z, Key::Z},
                {SDLK_7, Key::Alpha7},
                {SDLK_F11, Key::F11},
                {SDLK_RETURN, Key::Return},
                {SDLK_LEFT, Key::LeftArrow},
                {SDLK_DOWN, Key::DownArrow}};
    // Two SDL codes may give one engine key: the Android back button arrives as SDLK_AC_BACK and
    // shares Escape.
    for (const auto& k : keys) {
        const auto down = SdlEvents::Translate(KeyEvent(SDL_KEYDOWN, k.sdl), box);
        ASSERT_TRUE(down) << SDL_GetKeyName(k.sdl);
        EXPECT_EQ(down->type, InputEvent::Type::KeyDown);
        EXPECT_EQ(down->key, k.key) << SDL_GetKeyName(k.sdl);
        const auto up = SdlEvents::Translate(KeyEvent(SDL_KEYUP, k.sdl), box);
        ASSERT_TRUE(up);
        EXPECT_EQ(up->type, InputEvent::Type::KeyUp);
    }
    EXPECT_FALSE(SdlEvents::Translate(KeyEvent(SDL_KEYDOWN, SDLK_a, 1), box)) << "a held key repeats nothing";
    EXPECT_FALSE(SdlEvents::Translate(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), box)) << "a key the game has no name for";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto closed = SdlEvents::Translate(quit, box);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->type, InputEvent::Type::Quit);
}

TEST(SdlEvents, TheWindowLosingOrRegainingTheFocusIsAnEvent) {
    const Letterbox box(SCREEN, {540, 960});
    const struct {
        Uint8 window;
        // nullopt means that Translate must give no event.
        std::optional<InputEvent::Type> type;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, InputEvent::Type::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, InputEvent::Type::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, InputEvent::Type::FocusGained},
        {SDL_WINDOWEVENT_MOVED, std::nullopt},
    };
    for (const auto& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.window;
        const auto translated = SdlEvents::Translate(event, box);
        // An empty result becomes nullopt, so the ignored event goes through the same comparison
        // without being dereferenced. The int cast makes a failure print the Uint8 as a number,
        // not as a character.
        EXPECT_EQ(translated ? std::optional(translated->type) : std::nullopt, c.type) << int(c.window);
    }
}

}  // namespace
