#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

namespace velto {

// How an importer or a posting ended.
enum class Outcome {
    Done,
    AlreadyDone,  // the day's work was there already; nothing changed
    NotRun,       // nothing to do, or not available for this exchange
    Refused,      // the request or the file was refused before anything was written
    Failed,       // an error stopped it; everything it wrote was undone
};

// What an importer or a posting hands back to the screen or the daily batch
// that asked: the screen shows `message`, the batch logs it and decides on
// `failed()` whether the day goes on.
struct RunResult {
    Outcome outcome = Outcome::NotRun;
    ui::Message message;  // empty text: nothing to show
    qint64 rows = 0;      // rows written
    files::BadLines badLines;

    bool failed() const { return outcome == Outcome::Refused || outcome == Outcome::Failed; }
};

}  // namespace velto
