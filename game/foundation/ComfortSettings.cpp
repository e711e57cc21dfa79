/*
 * Keeps the player's comfort choices in the preferences and turns them into typing steps and
 * durations. They are read from there at each call, so a change applies from the next call on.
 */
#include "game/foundation/ComfortSettings.h"

#include <algorithm>

#include "engine/preferences/Preferences.h"

namespace {

using engine::Preferences;

// Stored as names, so a store read by hand says what it holds; an unknown name reads as the
// default.
constexpr std::string_view SPEED_NAMES[] = {"slow", "normal", "fast", "instant"};

// The place in the list is cast to the enum, so names and values must keep the same order; Name
// relies on it as well.
template <class Enum, std::size_t N>
Enum Read(std::string_view key, const std::string_view (&names)[N], Enum fallback) {
    const std::string stored = Preferences::GetString(key);
    for (std::size_t i = 0; i < N; ++i)
        if (stored == names[i]) return static_cast<Enum>(i);
    return fallback;
}

}  // namespace

ComfortSettings::TextSpeed ComfortSettings::textSpeed() { return Read(KEY_TEXT_SPEED, SPEED_NAMES, TextSpeed::Normal); }

void ComfortSettings::SetTextSpeed(TextSpeed speed) { Preferences::SetString(KEY_TEXT_SPEED, Name(speed)); }

bool ComfortSettings::reducedMotion() { return Preferences::GetInt(KEY_REDUCED_MOTION, 0) != 0; }

void ComfortSettings::SetReducedMotion(bool on) { Preferences::SetInt(KEY_REDUCED_MOTION, on ? 1 : 0); }

bool ComfortSettings::signNotices() { return Preferences::GetInt(KEY_SIGN_NOTICES, 0) != 0; }

void ComfortSettings::SetSignNotices(bool on) { Preferences::SetInt(KEY_SIGN_NOTICES, on ? 1 : 0); }

int ComfortSettings::TypingStep(int speed) {
    // Keeps 0 for Instant alone: a speed of 0 or less counts as 1.
    speed = std::max(speed, 1);
    switch (textSpeed()) {
        // Whole division: 10 gives 3, while 2 would give 0 and is raised to 1.
        case TextSpeed::Slow: return std::max(speed / 3, 1);
        case TextSpeed::Normal: return speed;
        case TextSpeed::Fast: return speed * 3;
        case TextSpeed::Instant: return 0;
    }
    return speed;
}

float ComfortSettings::Paced(float seconds) {
    const TextSpeed speed = textSpeed();
    // Instant shortens waits just as Fast does, not to zero.
    return speed == TextSpeed::Fast || speed == TextSpeed::Instant ? seconds * FAST_PACE : seconds;
}

float ComfortSettings::Motion(float seconds) {
    // Both settings multiply when they are on together.
    return reducedMotion() ? Paced(seconds) * REDUCED_MOTION_SHARE : Paced(seconds);
}

ComfortSettings::TextSpeed ComfortSettings::Next(TextSpeed speed) {
    // Wraps from the last speed to the first: (3 + 1) % 4 is 0. The 4 must match the number of
    // names.
    return static_cast<TextSpeed>((static_cast<int>(speed) + 1) % 4);
}

std::string_view ComfortSettings::Name(TextSpeed speed) { return SPEED_NAMES[static_cast<int>(speed)]; }
