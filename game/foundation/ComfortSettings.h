#pragma once
// The player's comfort settings: how fast text is typed (the fast speeds quicken the whole
// choreography of a turn), whether the scene moves less, and whether the stat notices carry a
// sign legible without colour. They live in the preferences and are read where they apply, so
// a change takes effect at once.
#include <string_view>

class ComfortSettings {
public:
    enum class TextSpeed { Slow, Normal, Fast, Instant };

    static constexpr std::string_view KEY_TEXT_SPEED = "textSpeed";
    static constexpr std::string_view KEY_REDUCED_MOTION = "reducedMotion";
    static constexpr std::string_view KEY_SIGN_NOTICES = "signNotices";
    // The share of the choreography's waits that plays at the fast pace.
    static constexpr float FAST_PACE = 0.3f;
    // What is left of a fade or a pause with reduced motion.
    static constexpr float REDUCED_MOTION_SHARE = 0.25f;

    static TextSpeed textSpeed();
    static void SetTextSpeed(TextSpeed speed);
    static bool reducedMotion();
    static void SetReducedMotion(bool on);
    static bool signNotices();
    static void SetSignNotices(bool on);

    // Characters a typewriter asked for `speed` per step types at the chosen text speed; 0
    // types the whole text at once.
    static int TypingStep(int speed);
    // How long a wait of the choreography lasts at the chosen pace (the fast text speed
    // shortens them all; nothing is left out).
    static float Paced(float seconds);
    // How long a motion lasts: paced, and shortened further with reduced motion.
    static float Motion(float seconds);

    // The next setting in the order the settings popup cycles through.
    static TextSpeed Next(TextSpeed speed);
    static std::string_view Name(TextSpeed speed);
};
