#include "ImportTimer.h"

#include <cmath>
#include <utility>

namespace velto::trades {

namespace {
// Sets a flag for as long as it lives, then puts back what it was.
class Setting {
public:
    Setting(bool& flag, bool value) : flag_(flag), before_(std::exchange(flag, value)) {}
    ~Setting() { flag_ = before_; }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    bool& flag_;
    bool before_;
};
}  // namespace

std::optional<int> ImportTimer::intervalFor(const QString& minutes) {
    bool ok = false;
    const double value = minutes.trimmed().toDouble(&ok);
    // Older versions took 0 and counted below zero for ever.
    if (!ok || !std::isfinite(value) || value < 1 || value > 24 * 60)
        return std::nullopt;
    return static_cast<int>(std::lround(value * 60));
}

ImportTimer::ImportTimer(bool& batchMode, std::function<void()> run) : batchMode_(batchMode), run_(std::move(run)) {}

void ImportTimer::start(int intervalSeconds) {
    interval_ = intervalSeconds;
    if (countdown_ <= 0)
        countdown_ = interval_;
    on_ = true;
}

bool ImportTimer::tick() {
    if (!on_)
        return false;
    if (--countdown_ > 0)
        return false;
    countdown_ = interval_;
    if (busy_)
        return false;
    // Unattended for this run alone: older versions left batch mode on for
    // the rest of the program, silencing every other screen.
    const Setting unattended(batchMode_, true);
    during(run_);
    return true;
}

void ImportTimer::during(const std::function<void()>& work) {
    const Setting running(busy_, true);
    work();
}

}  // namespace velto::trades
