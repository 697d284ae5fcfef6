#pragma once

#include "ContractNoteLayout.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace velto::contracts {

// How far a run of notes has come, told after each note it reads.
struct NoteRunProgress {
    qsizetype done = 0, count = 0;  // of the day's notes
    // Of the run so far. A note counts as generated once it is on its way to
    // the disk; the day's notes are placed together at its end, and one that
    // cannot be placed then is taken back out of the count.
    int generated = 0;
    int rejected = 0;
};
using NoteRunProgressReport = std::function<void(const NoteRunProgress&)>;

// A run of the HTML contract notes: the days of [from, to], every client
// with a note in the register (of a branch) or one client.
struct NoteRunRequest {
    QString exchange;  // copied when the window opened
    QDate from, to;
    bool selective = false;  // "Selective Client ": one client, whatever his branch
    QString client;
    QString branch;              // every-client runs only
    QString folder;              // the base folder; a folder per day goes under it
    bool clientFolders = false;  // "QJOSMA": a sub-folder per client
    bool nseNew = true;          // NSE's layout of 1 September 2013
    bool custodial = false;      // the custodial register and trade book
    NoteOptions options;
    QString applicationFolder;  // where "currency.log" lies
    // The service-tax rate in per cent of a day and exchange, asked once a
    // day; the parameters' own rate (GetStaxRate) when not set.
    std::function<double(const QDate&, const QString&)> staxRate;
    // Told after each client.
    NoteRunProgressReport progress;
    // Asked, before any note is written, when the days hold trades whose
    // bill is not posted (their notes would leave them out): true writes
    // the notes all the same. Unset, the run writes them. Either way the
    // closing message names them after "Contract Note Generated.".
    std::function<bool(const ui::Message& question)> proceedWithoutBills;
};

// A client whose note was not written, and why.
struct NoteProblem {
    QString client;
    QDate day;
    QString reason;
};

// What a run of notes starts from, and the checks it makes before it writes:
// the selective client known, the exchange's parameters (into `para`), the
// base folder made, the run log opened empty. The refusal, or none.
struct NoteRunStart {
    QString exchange;
    bool selective = false;
    QString client;  // trimmed
    QString folder;
};
std::optional<RunResult> openNoteRun(Session& s, const NoteRunStart& start, QVariantMap& para, QFile& log);

class NoteDaysLock;
// The days' lock of a notes run, taken before it reads anything; nothing,
// with `refused` told why, while another run holds one of the days.
std::unique_ptr<NoteDaysLock> lockNoteDays(const Session& s, const QString& exchange, const QDate& from,
                                           const QDate& to, RunResult& refused);

// A note on its way from the day's reading through its layout to the staged
// notes: its file, or why it has none, and its laid-out bytes.
template <typename Note>
struct PendingNote {
    Note note;
    QString path, reason;
    QByteArray bytes;
};

// The counts of one day of a notes run, told to its progress report after
// each note read and added to the run's at the day's end.
class NoteDayTally {
public:
    NoteDayTally(const NoteRunProgressReport& report, qsizetype count, int& generated, int& rejected)
        : report_(report), count_(count), generated_(generated), rejected_(rejected) {}
    // A note read without trades.
    void rejected();
    // A note read, on its way to the disk or, `bound` false, kept off it.
    void read(bool bound);
    // The day's notes placed at its end: told again when fewer than bound.
    void placed(int notes);

private:
    void tell() const;

    const NoteRunProgressReport& report_;
    qsizetype done_ = 0;
    const qsizetype count_;
    int bound_ = 0;  // the day's notes on their way to the disk
    int& generated_;
    int& rejected_;
};

// A staged note placed on the disk, written in the run log; or, where
// `error` says it could not be placed, kept among those not written. True
// when placed.
bool placedNote(QFile& log, const QDate& day, const QString& client, const QString& error,
                QList<NoteProblem>& notWritten);

// Each day of the request with its clients whose trades of a kind have no
// posted bill, and the window that posts it; empty when every bill is in.
QStringList unpostedBillLines(Session& s, const NoteRunRequest& request);

// "These contract notes were not written:" and each with its reason; empty
// text when every note was written.
ui::Message notWrittenMessage(const QList<NoteProblem>& notWritten);

struct NoteRunResult : RunResult {
    int generated = 0;
    int rejected = 0;  // clients of the day without trade rows
    QList<NoteProblem> notWritten;
    QStringList warnings;  // written, but worth a look
};

// Writes each note complete or not at all (a temporary file renamed once
// whole), and its line in the run's log once it is in place. A client's
// problem leaves his note out and the run goes on; a database error ends it.
class ContractNoteRun {
public:
    explicit ContractNoteRun(Session& s) : s_(s) {}
    NoteRunResult run(const NoteRunRequest& request);

    // Where the note of `client` on `day` goes; empty with `reason` set when
    // the code cannot name a file.
    static QString notePath(const NoteRunRequest& request, const QString& client, const QString& parCode,
                            const QDate& day, QString* reason);

private:
    Session& s_;
};

// "05-JAN-2024": the day as the run logs name the notes of.
QString noteLogDate(const QDate& day);
// The exchange's parameter row, by column name; empty when it has none.
QVariantMap noteParameterRow(Session& s, const QString& exchange);

// The installation's values the notes print, from velto.ini's
// [ContractNotes] in the application folder, with their defaults.
void readNoteSettings(const QString& applicationFolder, NoteOptions& options);

}  // namespace velto::contracts
