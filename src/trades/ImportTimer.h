#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace velto::trades {

// The re-import of the growing Admin NOTIS file every few minutes: a
// countdown that a clock ticks once a second and that starts a timed run at
// zero. A timed run is unattended (batch mode on for it alone, then back as
// it was); a tick while any run of the screen is in progress starts nothing.
class ImportTimer {
public:
    // The seconds between runs for "Minutes Set"; nothing for text that is no
    // number or less than one minute, which would never import.
    static std::optional<int> intervalFor(const QString& minutes);

    // `run` is the import; `batchMode` the program's flag it sets for a timed run.
    ImportTimer(bool& batchMode, std::function<void()> run);

    // Counting down from the interval when it was not counting yet; a
    // countdown under way goes on where it stands.
    void start(int intervalSeconds);
    void stop() { on_ = false; }
    bool isOn() const { return on_; }
    int countdown() const { return countdown_; }
    void setCountdown(int seconds) { countdown_ = seconds; }

    // One second has passed. Answers whether it started a timed run.
    bool tick();

    // Runs `work` as a run of the screen: ticks meanwhile start nothing.
    void during(const std::function<void()>& work);
    bool busy() const { return busy_; }

private:
    bool& batchMode_;
    std::function<void()> run_;
    int interval_ = 60;
    int countdown_ = 0;
    bool on_ = false;
    bool busy_ = false;
};

}  // namespace velto::trades
