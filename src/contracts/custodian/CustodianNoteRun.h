#pragma once

#include "CustodianNoteDocument.h"
#include "common/RunResult.h"
#include "common/Session.h"
#include "contracts/ContractNoteRun.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::contracts::custodian {

// A run of the custodian notes: the days of [from, to], every note of the
// register (of a branch) or of one client.
struct CustodianNoteRequest {
    QString exchange;  // copied when the window opened
    QDate from, to;
    bool selective = false;  // "Selective Client ": one client, whatever his branch
    QString client;
    QString branch;              // every-client runs only
    QString folder;              // the base folder; a folder per day goes under it
    bool clientFolders = false;  // "QJOSMA": a sub-folder per client
    CustodianNoteDesign design;
    CustodianNoteOptions options;
    QString applicationFolder;  // where "currency_cust.log" lies
    // Told after each note.
    NoteRunProgressReport progress;
};

struct CustodianNoteResult : RunResult {
    int generated = 0;
    int rejected = 0;  // notes without trade lines
    QList<NoteProblem> notWritten;
};

// Writes each note complete or not at all, and its line in the run's log
// once it is in place. A client's problem leaves his note out and the run
// goes on; a database error ends it, the log closed.
class CustodianNoteRun {
public:
    explicit CustodianNoteRun(Session& s) : s_(s) {}
    CustodianNoteResult run(const CustodianNoteRequest& request);

    // Where a note goes: "CUCN_CUST_<CLIENT>_<ddmmyyyy>_<EXCHANGE>_<serial>.html"
    // in the day's folder (under the client's own in capitals with
    // "QJOSMA"); a day-wide note has no serial part. Empty with `reason` set
    // when a code cannot name a file or holds "_", which the mail window reads
    // the client's code between.
    static QString notePath(const CustodianNoteRequest& request, const QString& client, const QString& parCode,
                            const QDate& day, const QString& contractNo, QString* reason);

private:
    Session& s_;
};

// The installation's settings of the custodian notes, from velto.ini's
// [ContractNotes], with their defaults: the exchanges' web sites.
void readCustodianSettings(const QString& applicationFolder, CustodianNoteOptions& options);

}  // namespace velto::contracts::custodian
