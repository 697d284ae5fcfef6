#pragma once

#include "contracts/ContractNoteRun.h"

#include <QLabel>
#include <QProgressBar>
#include <functional>

namespace velto::contracts {

// The labels and bar of a notes window that follow its run.
struct NoteRunDisplay {
    QProgressBar* bar;
    QLabel* percent;
    QLabel* generated;
    QLabel* rejected;

    // The progress of a run: done of the day's notes on the bar and in per
    // cent, the window kept painting.
    std::function<void(qsizetype done, qsizetype count)> progress() const;
    // After a run: its counts, its message and the notes it could not write;
    // then the labels emptied.
    void finish(QWidget* window, int generatedNotes, int rejectedNotes, const ui::Message& message,
                const QList<NoteProblem>& notWritten) const;
};

}  // namespace velto::contracts
