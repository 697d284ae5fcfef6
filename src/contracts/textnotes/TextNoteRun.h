#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "contracts/ContractNoteReport.h"
#include "contracts/ContractNoteRun.h"

namespace velto::contracts {

// A run of a firm's text contract notes.
struct TextNoteRequest {
    QString layout;  // as `firmLayoutFor` names it
    // The exchange, days, client range, branch and the main window's branch restriction.
    NoteReportRequest selection;
    bool withoutTaxes = false;  // "Without Taxes"
};

struct TextNoteResult : RunResult {
    int written = 0;
    QString path;                   // the page file, once placed
    QList<NoteProblem> notWritten;  // notes and trades left out, with why
};

// Writes the notes into the user's page file "report.txt", placed whole
// after the last note: a failure leaves the earlier file as it was, so the
// print batch never takes a half-written file for the notes. Uses no widget.
class TextNoteRun {
public:
    explicit TextNoteRun(Session& s) : s_(s) {}
    TextNoteResult run(const TextNoteRequest& request);

private:
    Session& s_;
};

}  // namespace velto::contracts
