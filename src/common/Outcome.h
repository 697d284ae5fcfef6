#pragma once

#include "platform/files/Files.h"

#include <QString>

namespace velto {

// How an import or a posting ended.
enum class Outcome {
    Done,
    AlreadyDone,  // nothing left to do
    NotRun,       // not started: nothing asked of it
    Refused,      // stopped by a check before anything was changed
    Failed,       // an error stopped it; what it changed was taken back
};

// What an importer hands back to the screen or the batch that ran it.
struct ImportResult {
    Outcome outcome = Outcome::NotRun;
    QString title;    // of the message box
    QString message;  // what to show
    qint64 rows = 0;  // records written
    files::BadLines bad;

    bool failed() const { return outcome == Outcome::Refused || outcome == Outcome::Failed; }
};

}  // namespace velto
