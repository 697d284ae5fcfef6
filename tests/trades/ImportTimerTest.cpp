/*
 * Drives an ImportTimer by hand, one tick per second, to check when it starts unattended imports.
 * FakeClock lends the timer its batch mode flag and a run callback that records the flag; the
 * tests start the timer, tick through seconds() and compare runs, countdown and flag. The callback
 * also calls during, through which tests tick inside a run or make it throw.
 */
#include "trades/ImportTimer.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace velto::test {
namespace {

using trades::ImportTimer;

// The timer is driven by hand: each tick() is one second of a clock that
// only the test moves.
struct FakeClock {
    // Stands before timer because members are built in order of declaration and the timer's
    // initializer takes this flag. A timed run sees it true, and it is false again afterwards.
    bool batchMode = false;
    std::vector<bool> runs;  // batch mode as each run saw it
    std::function<void()> during;
    ImportTimer timer{batchMode, [this] {
                          runs.push_back(batchMode);
                          if (during)
                              during();
                      }};
    int seconds(int n) {
        int started = 0;
        for (int i = 0; i < n; ++i)
            started += timer.tick() ? 1 : 0;
        return started;
    }
};

TEST(ImportTimerTest, MinutesSetBelowOneIsRefused) {
    // "0.5" would be 30 seconds, below the one-minute floor; "99999999" would be 5999999940
    // seconds, more than a 32-bit int holds.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 60},           {" 2 ", 120},          {"1.5", 90},
        {"0", std::nullopt}, {"0.5", std::nullopt}, {"-3", std::nullopt},
        {"", std::nullopt},  {"abc", std::nullopt}, {"99999999", std::nullopt}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(ImportTimer::intervalFor(QLatin1String(text)), seconds) << text;
}

TEST(ImportTimerTest, RunsUnattendedOnceEachIntervalAndOnlyThen) {
    FakeClock clock;
    EXPECT_EQ(clock.seconds(200), 0) << "off until started";
    clock.timer.start(60);
    EXPECT_EQ(clock.timer.countdown(), 60);
    EXPECT_EQ(clock.seconds(59), 0);
    EXPECT_EQ(clock.timer.countdown(), 1);
    EXPECT_EQ(clock.seconds(1), 1);
    EXPECT_EQ(clock.timer.countdown(), 60) << "counting again";
    EXPECT_EQ(clock.seconds(120), 2);
    EXPECT_EQ(clock.runs, (std::vector<bool>{true, true, true})) << "each timed run unattended";
    EXPECT_FALSE(clock.batchMode) << "and only while it runs";

    clock.timer.stop();
    EXPECT_EQ(clock.seconds(30), 0);
    // The last run before the stop put the countdown back to 60, so the new interval of 120 counts
    // only after those 60 seconds have run out.
    clock.timer.start(120);
    EXPECT_EQ(clock.timer.countdown(), 60) << "a restart goes on from where the countdown stands";
    clock.seconds(60);
    EXPECT_EQ(clock.timer.countdown(), 120);
}

TEST(ImportTimerTest, ACountdownLeftAtZeroStartsAfresh) {
    FakeClock clock;
    clock.timer.setCountdown(0);  // "Minutes Set" 0 when the screen opened
    clock.timer.start(60);
    EXPECT_EQ(clock.timer.countdown(), 60);
    EXPECT_EQ(clock.seconds(60), 1) << "older versions counted below zero and never imported";
}

TEST(ImportTimerTest, ATickDuringARunStartsNothing) {
    FakeClock clock;
    clock.timer.start(60);
    // A run that lets the window's clock tick while it works.
    clock.during = [&] { EXPECT_EQ(clock.seconds(120), 0); };
    // The 60th tick starts the run; the 120 ticks inside it would be enough for two more if runs
    // could nest.
    EXPECT_EQ(clock.seconds(60), 1);
    EXPECT_EQ(clock.runs.size(), 1u);
    clock.during = {};

    // The user's own run counts as a run too, and is attended.
    clock.timer.during([&] {
        EXPECT_FALSE(clock.batchMode);
        EXPECT_EQ(clock.seconds(200), 0);
    });
    EXPECT_EQ(clock.runs.size(), 1u);
    EXPECT_FALSE(clock.timer.busy());
}

TEST(ImportTimerTest, BatchModeIsRestoredWhenATimedRunFails) {
    FakeClock clock;
    clock.batchMode = false;
    clock.timer.start(60);
    clock.during = [] { throw std::runtime_error("no file"); };
    // One second left, so the very next tick starts the run that throws.
    clock.timer.setCountdown(1);
    EXPECT_THROW(clock.timer.tick(), std::runtime_error);
    EXPECT_FALSE(clock.batchMode);
    EXPECT_FALSE(clock.timer.busy());
}

}  // namespace
}  // namespace velto::test
