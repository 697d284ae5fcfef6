#pragma once

#include "Step.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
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

// A step passed over because what it works on is not there.
struct StepSkip {
    QString routine;
    int line = 0;
    QString statement;
    QString missing;  // "table SYSADM.PARTYTRN", "owner SYSTEM"
};

// What one run did.
struct UpgradeReport {
    QStringList applied;  // the statements of the steps that changed something
    std::vector<StepFailure> failures;
    std::vector<StepSkip> skipped;  // neither applied nor failed
    QStringList notes;              // what steps did to stored data that somebody should know

    bool succeeded() const { return failures.empty(); }
    // The failures with their routine, line, statement and error, one after
    // the other: the first `most` of them, and how many more there were.
    QString failureSummary(size_t most = SIZE_MAX) const;
    // One line per missing table or owner, "skipped: table X not present"
    // and how many steps it held back.
    QString skippedSummary() const;
};

// Shows one failure as it happens; none where there is nobody to show it to.
using FailureMessage = std::function<void(const QString& text)>;

// Runs the steps in order. A failing test or statement ends only its own step:
// it is recorded and shown (when the routine shows failures), and the run goes
// on with the next step. A step whose test fails never runs. A step whose
// table or owner is not there is recorded as skipped.
void run(Context& ctx, const Routine& routine, UpgradeReport& report, const FailureMessage& show = {});

// Another program is upgrading the same company: nothing was run.
class UpgradeRunning : public std::runtime_error {
public:
    UpgradeRunning();
};

// Runs the routines in order on `ctx`, as one use of "Start Updation". One
// upgrade at a time per company: the run holds the company's upgrade lock
// throughout, and throws UpgradeRunning at once while another program holds it.
UpgradeReport run(Context& ctx, const QList<Routine>& routines, const FailureMessage& show = {});

// Adds what is missing, where a screen, the log-in or the start-up needs it:
// runs each step whose test says it has work, passing over those whose table
// or owner is not there. Refused inside an open transaction (a schema change
// would end or spoil it). An object another
// workstation made between the test and the step counts as made; any other
// error stops and reaches the caller. Answers the statements of the steps
// that changed something; what they noted stays in `ctx`.
QStringList ensure(Context& ctx, const QList<Step>& steps);

}  // namespace velto::schema
