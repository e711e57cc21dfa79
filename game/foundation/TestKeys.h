#pragma once
// The keyboard test keys (CastleLayer's population keys, MyDebugger's test message) are for
// development only: they answer when the game was started with --debug, never in a player's
// run, where Space and A would change the kingdom and the next save would keep it.
class TestKeys {
public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    static inline bool enabled_ = false;
};
