#pragma once

#include "Step.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace velto::schema {

// An ordered list of steps run as one routine of "Start Updation".
struct Routine {
    QString label;  // how the failure summary names it
    QList<Step> steps;
    // Each step is numbered by its place in the routine; otherwise it carries its line.
    bool numbersSteps = false;
    // Each failure is shown as it happens, "<error> At Line-> <n>"; otherwise it is
    // only listed in the summary.
    bool showsFailures = true;
};

struct StepFailure {
    QString routine;
    int line = 0;
    QString statement;
    QString error;
};

// What one run did.
struct UpgradeReport {
    QStringList applied;  // the statements of the steps that changed something
    std::vector<StepFailure> failures;

    bool succeeded() const { return failures.empty(); }
    // The failures with their routine, line, statement and error, one after
    // the other: the first `most` of them, and how many more there were.
    QString failureSummary(size_t most = SIZE_MAX) const;
};

// Shows one failure as it happens; none where there is nobody to show it to.
using FailureMessage = std::function<void(const QString& text)>;

// Runs the steps in order. A failing test or statement ends only its own step:
// it is recorded and shown (when the routine shows failures), and the run goes
// on with the next step. A step whose test fails never runs.
void run(Context& ctx, const Routine& routine, UpgradeReport& report, const FailureMessage& show = {});

// Runs the routines in order on `ctx`, as one use of "Start Updation".
UpgradeReport run(Context& ctx, const QList<Routine>& routines, const FailureMessage& show = {});

// Adds what is missing, where a screen, the log-in or the start-up needs it:
// runs each step whose test says it has work. Refused inside an open
// transaction (a schema change would end or spoil it). An object another
// workstation made between the test and the step counts as made; any other
// error stops and reaches the caller. Answers the statements of the steps
// that changed something.
QStringList ensure(Context& ctx, const QList<Step>& steps);

}  // namespace velto::schema
