/*
 * Writes the HTML notes of a span of days, one day at a time. Once the days are locked and the log
 * is open, a `CustodianNoteSource` hands over the day's notes in order, `notePath` settles the
 * file, `writeCustodianNote` lays the note out, and `StagedNotes` gathers the results until the
 * day has been read through. The tally is given the result's `generated` and `rejected` counters,
 * which decide the outcome at the end. The settings reader stands apart: the run takes its options
 * from the request, so they have to be filled before it starts.
 */
#include "CustodianNoteRun.h"

#include "CustodianNoteSource.h"
#include "common/ClientDocumentName.h"
#include "contracts/ContractNoteRun.h"
#include "contracts/NoteDaysLock.h"
#include "contracts/NoteEncoding.h"
#include "contracts/StagedNotes.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/settings/SettingsFile.h"
#include "platform/work/InOrderAhead.h"
#include "schema/Tables.h"

#include <QDir>
#include <QFile>

namespace velto::contracts::custodian {

namespace {

// The exchanges whose custodian notes the run writes.
bool writesNotes(const QString& exchange) {
    // For another exchange the run still takes the lock and opens the log, but its day loop is not
    // entered, so `generated` stays 0 and the outcome is `NotRun`.
    return exchange == QLatin1String("NSE") || exchange == QLatin1String("BSE") || exchange == QLatin1String("MCX");
}

}  // namespace

void readCustodianSettings(const QString& applicationFolder, CustodianNoteOptions& options) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    const QString section = QStringLiteral("ContractNotes");
    options.bseWebSite = ini.value(section, QStringLiteral("BseWebSite"), QStringLiteral("www.bseindia.com"));
    options.mseiWebSite = ini.value(section, QStringLiteral("MseiWebSite"), QStringLiteral("www.msei.in"));
    options.nseWebSite = ini.value(section, QStringLiteral("NseWebSite"), QStringLiteral("www.nseindia.com"));
    options.useWebSite = ini.value(section, QStringLiteral("UseWebSite"), QStringLiteral("www.useindia.com"));
    options.layout = ini.value(section, QStringLiteral("CustodianLayout"), QStringLiteral("InUse"));
    options.mcxSxComplaintEmail =
        ini.value(section, QStringLiteral("McxSxComplaintEmail"), QStringLiteral("investorcomplaints@mcx-sx.com"));
    options.mseiComplaintEmail =
        ini.value(section, QStringLiteral("MseiComplaintEmail"), QStringLiteral("investorcomplaints@msei.in"));
    options.bseArbitrationPage =
        ini.value(section, QStringLiteral("BseArbitrationUrl"),
                  QStringLiteral("https://www.bseindia.com/static/investors/arbitration.aspx"));
    // Just the NSE arbitration page is taken from the shared note settings; the other values read
    // into `shared` are dropped.
    NoteOptions shared;
    readNoteSettings(applicationFolder, shared);
    options.nseArbitrationPage = shared.nseArbitrationUrl;
}

// Contract "NSE/101" of 10 August 2023 gives folder "10082023" and the form
// "CUCN_CUST_{code}_10082023_NSE_101.html". `{code}` stays in the form until `clientDocumentName`
// replaces it with the register's client code, while the sub-folder is named from the master's
// PAR_CODE.
QString CustodianNoteRun::notePath(const CustodianNoteRequest& request, const QString& client, const QString& parCode,
                                   const QDate& day, const QString& contractNo, QString* reason) {
    const QString date = day.toString(QStringLiteral("ddMMyyyy"));
    QDir folder(QDir(request.folder).filePath(date));
    if (request.clientFolders) {
        const QString own = clientDocumentName(QStringLiteral("{code}"), parCode, reason);
        if (own.isEmpty())
            return {};
        folder.setPath(folder.filePath(own));
    }
    QString form = QStringLiteral("CUCN_CUST_{code}_%1_%2").arg(date, request.exchange);
    if (!request.design.dayWide) {
        // Skips the exchange and its slash, four characters for the three-letter exchanges the run
        // writes: "NSE/101" leaves "101".
        const QString serial = contractNo.mid(4, 10);
        if (!serial.isEmpty() && !files::canBeFileName(serial)) {
            *reason = files::whyNoFileName(serial, QStringLiteral("the contract number"));
            return {};
        }
        form += QLatin1Char('_') + serial;
    }
    const QString name = clientDocumentName(form + QStringLiteral(".html"), client, reason);
    return name.isEmpty() ? QString() : folder.filePath(name);
}

CustodianNoteResult CustodianNoteRun::run(const CustodianNoteRequest& request) {
    CustodianNoteResult result;
    // The pointer lives until the function returns, so the lock spans all the days. On null, the
    // caller gets `result` as `lockNoteDays` left it.
    const std::unique_ptr<NoteDaysLock> days = lockNoteDays(s_, request.exchange, request.from, request.to, result);
    if (!days)
        return result;
    const QString client = request.selective ? request.client.trimmed() : QString();
    QVariantMap para;
    QFile log(QDir(request.applicationFolder).filePath(QStringLiteral("currency_cust.log")));
    if (const auto refused =
            openNoteRun(s_, {request.exchange, request.selective, client, request.folder}, para, log)) {
        // Assigns the base part alone; the note counters and the problem list keep their initial
        // values.
        static_cast<RunResult&>(result) = *refused;
        return result;
    }
    try {
        for (QDate day = request.from; writesNotes(request.exchange) && day.isValid() && day <= request.to;
             day = day.addDays(1)) {
            CustodianNoteSource::Selection selection;
            selection.exchange = request.exchange;
            selection.day = day;
            selection.client = client;
            selection.branch = request.selective ? QString() : request.branch;
            selection.dayWide = request.design.dayWide;
            CustodianNoteSource source(s_, selection);
            NoteDayTally tally(request.progress, source.notes(), result.generated, result.rejected);
            StagedNotes notes(day);
            // Each note is laid out beside the reading of the next ones, and
            // staged in the order read.
            using Pending = PendingNote<CustodianNote>;
            // The first callback reads and the last one stages; they share `source`, `tally` and
            // `notes`. The middle one may overlap the reading, so it should touch nothing beyond
            // its own `p` and values that stay unchanged during the run.
            work::shapeInOrderAhead<Pending>(
                [&](Pending& p) {
                    while (source.next(p.note)) {
                        // If `p` has served an earlier note, a leftover path would send a client
                        // without a master row on to the layout.
                        p.path.clear();
                        p.reason.clear();
                        // Tested before the lines: such a client has no lines either, because the
                        // line query joins the master, and would otherwise be counted as rejected
                        // without a reason.
                        if (p.note.party.isEmpty()) {
                            p.reason = QStringLiteral("not in the client master");
                            tally.read(false);
                            return true;
                        }
                        if (p.note.lines.isEmpty()) {
                            tally.rejected();
                            continue;
                        }
                        p.path =
                            notePath(request, p.note.client, p.note.party.value(QStringLiteral("PAR_CODE")).toString(),
                                     day, p.note.contractNo, &p.reason);
                        tally.read(!p.path.isEmpty());
                        return true;
                    }
                    return false;
                },
                [&](Pending& p) {
                    // A note without a path skips the layout but is still staged, which carries
                    // its reason along.
                    if (!p.path.isEmpty())
                        writeNoteLines(writeCustodianNote(p.note, para, request.design, request.options), p.bytes);
                },
                [&](Pending& p) { notes.add(p.note.client, p.path, p.reason, std::move(p.bytes)); });
            // Reached after the day's last note, so a database error while reading skips the
            // placing of that day; earlier days have already been placed.
            tally.placed(notes.place(log, result.notWritten));
            log.flush();
        }
    } catch (const db::DbError& e) {
        result.outcome = Outcome::Failed;
        result.message = {QStringLiteral("Error"), e.text(), ui::Icon::Critical};
        return result;
    }
    result.outcome = result.generated > 0 ? Outcome::Done : Outcome::NotRun;
    result.rows = result.generated;
    result.message = {QString(), QStringLiteral("Custodian Contract Note Generated."), ui::Icon::None};
    return result;
}

}  // namespace velto::contracts::custodian
