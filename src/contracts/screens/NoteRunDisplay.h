#pragma once

#include "contracts/ContractNoteRun.h"

#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>

namespace velto::contracts {

// The labels and bar of a notes window that follow its run.
struct NoteRunDisplay {
    QProgressBar* bar;
    QLabel* processed;  // "Total Process"
    QLabel* generated;
    QLabel* rejected;

    // The progress of a run: done of the day's notes on the bar and as the
    // count processed, with the notes generated and rejected so far, the
    // window kept painting.
    NoteRunProgressReport progress() const;
    // After a run: its counts, its message and the notes it could not write.
    // The counts stay on show until the next run.
    void finish(QWidget* window, int generatedNotes, int rejectedNotes, const ui::Message& message,
                const QList<NoteProblem>& notWritten) const;
};

// A day's notes as a rule: picking "Date" brings "To" to the same day, and
// a range is then made by moving "To" alone.
void toFollowsDate(QDateEdit* date, QDateEdit* to);

}  // namespace velto::contracts
