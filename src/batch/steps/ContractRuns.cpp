/*
 * Fills the contract engines' requests from the day's plan, with a window of that one day, and
 * turns their endings into step outcomes. Numbering and writing are separate steps, each with its
 * own outcome.
 */
#include "ContractRuns.h"

#include "common/Session.h"
#include "contracts/ContractNoteRun.h"
#include "contracts/ContractNumbering.h"
#include "contracts/NoteDefaults.h"

namespace velto::batch {

StepOutcome numberContractNotes(StepRun& run) {
    contracts::NumberingRequest r;
    r.exchange = run.plan.exchange;
    r.from = r.to = run.plan.date;
    return stepOutcome(contracts::ContractNumbering(run.s).run(r));
}

StepOutcome writeHtmlNotes(StepRun& run) {
    const contracts::NoteDefaults defaults = contracts::NoteDefaults::of(run.s, run.plan.exchange);
    contracts::NoteRunRequest r;
    r.exchange = run.plan.exchange;
    r.from = r.to = run.plan.date;
    r.folder = run.plan.htmlFolder;
    r.options = defaults.options;
    // The run log lies in the program's folder; a batch without one keeps it with its work files.
    r.applicationFolder = run.s.applicationFolder.isEmpty() ? run.workFolder : run.s.applicationFolder;
    const contracts::NoteRunResult result = contracts::ContractNoteRun(run.s).run(r);
    StepOutcome step = stepOutcome(result, r.folder);
    // The count of generated notes replaces the row count taken over from the result.
    step.rows = result.generated;
    // Clients whose note was not written appear in the step's notes; the status stays the one the
    // run ended with.
    for (const contracts::NoteProblem& problem : result.notWritten)
        step.notes << QStringLiteral("%1 %2: %3")
                          .arg(problem.client, problem.day.toString(QStringLiteral("dd-MM-yyyy")), problem.reason);
    step.notes << result.warnings;
    return step;
}

}  // namespace velto::batch
