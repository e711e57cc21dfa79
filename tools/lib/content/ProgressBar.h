#pragma once
// A progress bar on a terminal's error stream for work that takes more than a second: nothing
// for a short run, then one line redrawn in place at most ten times a second.
#include <chrono>
#include <ostream>

class ProgressBar {
public:
    static constexpr std::chrono::milliseconds QUIET_FOR{1000};
    static constexpr std::chrono::milliseconds REDRAW_EVERY{100};
    static constexpr int WIDTH = 40;

    explicit ProgressBar(std::ostream& out);

    void Show(int done, int total);
    // Ends the bar's line, when one was drawn.
    void Finish();

private:
    std::ostream& out_;
    std::chrono::steady_clock::time_point start_, drawn_;
    bool shown_ = false;
};
