// The study's progress bar.
#include "progress_bar.h"

#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedraw = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

std::string BarLine(const ProgressBar& bar, double seconds) {
    char text[160];
    double rate = seconds > 0 ? bar.done / seconds : 0.0;
    if (bar.total > 0) {
        int filled = static_cast<int>(kBarWidth * bar.done / bar.total);
        std::string cells = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
        std::snprintf(text, sizeof text, "\r[%s] %3lld%%  %lld/%lld variants  %.0f/s ", cells.c_str(),
                      bar.done * 100 / bar.total, bar.done, bar.total, rate);
    } else {
        std::snprintf(text, sizeof text, "\r%lld variants  %.0f/s ", bar.done, rate);
    }
    return text;
}

}  // namespace

ProgressBar StartProgress(long long total, bool terminal) {
    Clock::time_point now = Clock::now();
    return {terminal, total, 0, now, now, false};
}

void AdvanceProgress(ProgressBar& bar, std::ostream& err) {
    ++bar.done;
    if (!bar.terminal) return;
    Clock::time_point now = Clock::now();
    if (now - bar.start < kQuietStart || (bar.shown && now - bar.drawn < kRedraw)) return;
    err << BarLine(bar, std::chrono::duration<double>(now - bar.start).count()) << std::flush;
    bar.drawn = now;
    bar.shown = true;
}

void EndProgress(ProgressBar& bar, std::ostream& err) {
    if (bar.shown) err << "\r" << std::string(kBarWidth + 50, ' ') << "\r" << std::flush;
    bar.shown = false;
}
