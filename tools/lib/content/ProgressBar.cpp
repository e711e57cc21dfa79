/*
 * Redraws one line in place by returning to its start, and ends it only if a bar was drawn.
 */
#include "tools/lib/content/ProgressBar.h"

#include <string>

ProgressBar::ProgressBar(std::ostream& out) : out_(out), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Show(int done, int total) {
    const auto now = std::chrono::steady_clock::now();
    // The last step is exempt from the redraw interval, so the bar does not stop short.
    if (now - start_ < QUIET_FOR || (shown_ && now - drawn_ < REDRAW_EVERY && done < total)) return;
    drawn_ = now;
    shown_ = true;
    const int filled = total > 0 ? WIDTH * done / total : WIDTH;
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(WIDTH - filled), ' ') << "] " << done << "/" << total << std::flush;
}

void ProgressBar::Finish() {
    if (shown_) out_ << "\n" << std::flush;
    shown_ = false;
}
