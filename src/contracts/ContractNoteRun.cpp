/*
 * Writes the HTML contract notes of one exchange, day by day, and reports how the run went.
 * ContractNoteRun::run() takes the days' lock, lists the trades without a posted bill and lets the
 * user stop there, and then has openNoteRun() make its checks and open the log. For each day a
 * ContractNoteSource hands over the notes one by one; each gets its path, is laid out, staged, and
 * placed on the disk with the rest of its day. The NoteDayTally of a day writes straight into the
 * result's counters, so they stay right for the days already finished when a later day fails.
 */
#include "ContractNoteRun.h"

#include "ContractNoteSource.h"
#include "NoteDaysLock.h"
#include "NoteEncoding.h"
#include "NoteImages.h"
#include "StagedNotes.h"
#include "billing/UnpostedBills.h"
#include "common/ClientDocumentName.h"
#include "common/Parameters.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"
#include "platform/settings/SettingsFile.h"
#include "platform/work/InOrderAhead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <memory>

namespace velto::contracts {

namespace {

ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon};
}

// What the note of `day` leaves the user to check.
QStringList noteWarnings(const ContractNoteData& note, const QDate& day) {
    QStringList warnings;
    const QString date = day.toString(QStringLiteral("dd-MM-yyyy"));
    // False when the bill table has no row for the client on that day and exchange; a bill whose
    // sums are all zero still counts as present.
    if (!note.bills.present)
        warnings << QStringLiteral("%1 of %2: written without a bill of the day.").arg(note.client, date);
    return warnings;
}

}  // namespace

// The checks that only read come first, then the folder is made, and the log is emptied last. A
// run refused for its client, parameters or folder thus leaves the log of the run before it
// untouched. No value returned means go on, with `para` filled and `log` open for writing.
std::optional<RunResult> openNoteRun(Session& s, const NoteRunStart& start, QVariantMap& para, QFile& log) {
    RunResult refused;
    refused.outcome = Outcome::Refused;
    if (start.selective &&
        !s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PAR_CODE = ?").arg(s.table(tables::CUPARTYMST)),
                       {start.client})) {
        refused.message = validate(QStringLiteral("Invalid Client Code."), ui::Icon::Critical);
        return refused;
    }
    if (const QString twins = caseTwinRefusal(s, start.selective ? start.client : QString()); !twins.isEmpty()) {
        refused.message = validate(twins, ui::Icon::Critical);
        return refused;
    }
    para = noteParameterRow(s, start.exchange);
    // A row that exists fills the map even where its columns are NULL, so an empty map means that
    // the exchange has no row.
    if (para.isEmpty()) {
        refused.message = validate(QStringLiteral("The parameters of %1 are missing.").arg(start.exchange));
        return refused;
    }
    if (start.folder.trimmed().isEmpty()) {
        refused.message =
            validate(QStringLiteral("Fill in File Path: the folder the contract notes are written into."));
        return refused;
    }
    if (!files::makePrivateFolder(start.folder)) {
        refused.message = validate(QStringLiteral("The folder %1 cannot be created.").arg(start.folder));
        return refused;
    }
    // `log` must already carry its file name; Truncate drops the lines of the previous run.
    if (!files::openPrivate(log, QIODevice::WriteOnly | QIODevice::Truncate)) {
        refused.outcome = Outcome::Failed;
        refused.message = validate(QStringLiteral("The run log %1 cannot be written.").arg(log.fileName()));
        return refused;
    }
    return std::nullopt;
}

// Either the log or `notWritten` gets an entry, never both: a non-empty `error` means the note is
// not in place, and the log names placed notes only.
bool placedNote(QFile& log, const QDate& day, const QString& client, const QString& error,
                QList<NoteProblem>& notWritten) {
    if (!error.isEmpty()) {
        notWritten << NoteProblem{client, day, error};
        return false;
    }
    // For client C001 on 5 January 2024 the line is "05-JAN-2024,C001", ended by CR and LF.
    log.write(toWindows1252(noteLogDate(day) + QLatin1Char(',') + client + QStringLiteral("\r\n")));
    return true;
}

// The note counts as done, so that the progress still reaches the day's count, but it never enters
// `bound_`.
void NoteDayTally::rejected() {
    ++rejected_;
    ++done_;
    tell();
}

void NoteDayTally::read(bool bound) {
    bound_ += bound ? 1 : 0;
    ++done_;
    tell();
}

// Replaces the expected figure with the real one. With 10 notes generated on earlier days and 5
// bound, the progress shows 15; if 4 are placed, `generated_` becomes 14 and 14 is told. If all 5
// are placed, the 15 already shown is right and nothing is told.
void NoteDayTally::placed(int notes) {
    generated_ += notes;
    const bool fewer = notes < bound_;
    // Cleared before tell(), which adds `bound_` to `generated_` and would otherwise count the
    // day's notes twice.
    bound_ = 0;
    if (fewer)
        tell();
}

void NoteDayTally::tell() const {
    if (report_)
        report_({done_, count_, generated_ + bound_, rejected_});
}

QStringList unpostedBillLines(Session& s, const NoteRunRequest& request) {
    QStringList lines;
    // The custodial notes read a trade book of their own, billed apart.
    if (request.custodial)
        return lines;
    const QString client = request.selective ? request.client.trimmed() : QString();
    // An invalid first date, or one after the last, gives no pass at all.
    for (QDate day = request.from; day.isValid() && day <= request.to; day = day.addDays(1)) {
        // Made anew for each day, so a client with unposted bills on two days is named under both;
        // the map's order puts the lines of a day in the order of the bill types.
        QMap<billing::BillType, QStringList> byType;
        for (const billing::UnpostedBill& b : billing::unpostedBills(s, day, request.exchange, client))
            byType[b.type] << b.client;
        for (auto it = byType.cbegin(); it != byType.cend(); ++it)
            lines << QStringLiteral("%1 %2 (%3): %4")
                         .arg(day.toString(QStringLiteral("dd-MM-yyyy")), billing::postingWindowOf(it.key()),
                              billing::billTypeCode(it.key()), it.value().join(QStringLiteral(", ")));
    }
    return lines;
}

ui::Message notWrittenMessage(const QList<NoteProblem>& notWritten) {
    if (notWritten.isEmpty())
        return {};
    QStringList lines;
    for (const NoteProblem& p : notWritten)
        lines << QStringLiteral("%1 %2: %3").arg(p.client, p.day.toString(QStringLiteral("dd-MM-yyyy")), p.reason);
    return validate(QStringLiteral("These contract notes were not written:\n") + lines.join(QLatin1Char('\n')));
}

// The C locale keeps the month in English whatever the language of the machine.
QString noteLogDate(const QDate& day) {
    return QString::number(day.day()).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           QLocale::c().monthName(day.month(), QLocale::ShortFormat).toUpper() + QLatin1Char('-') +
           QString::number(day.year());
}

QVariantMap noteParameterRow(Session& s, const QString& exchange) {
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT * FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {exchange});
    QVariantMap map;
    if (row)
        for (int i = 0; i < row->columnCount(); ++i)
            map.insert(row->columnName(i), row->value(i));
    return map;
}

void readNoteSettings(const QString& applicationFolder, NoteOptions& options) {
    const auto ini = settings::SettingsFile::read(QDir(applicationFolder).filePath(QStringLiteral("velto.ini")));
    const QString section = QStringLiteral("ContractNotes");
    // Logos are files of the site, embedded in each note; the company's
    // from its parameters unless the site names a file for it here.
    if (const QString company = ini.value(section, QStringLiteral("CompanyLogoFile")); !company.isEmpty())
        options.logoImage = embeddedLogo(company, applicationFolder);
    // Set on every call, unlike the company's logo above, which keeps its earlier value when the
    // setting is empty.
    options.regulatorLogoImage =
        embeddedLogo(ini.value(section, QStringLiteral("RegulatorLogoFile")), applicationFolder);
    options.exchangeComplaintEmail =
        ini.value(section, QStringLiteral("ExchangeComplaintEmail"), QStringLiteral("investorcomplaints@msei.in"));
    options.nseArbitrationUrl = ini.value(section, QStringLiteral("NseArbitrationUrl"),
                                          QStringLiteral("https://www.nseindia.com/invest/about-arbitration"));
}

// With client folders on, client C001 on 5 January 2024 at NSE goes to
// 05012024/C001/CUCN_C001_05012024_NSE.html under the base folder. The sub-folder is named by
// `parCode`, the file by `client`, and either one can fail and leave the path empty.
QString ContractNoteRun::notePath(const NoteRunRequest& request, const QString& client, const QString& parCode,
                                  const QDate& day, QString* reason) {
    const QString date = day.toString(QStringLiteral("ddMMyyyy"));
    QDir folder(QDir(request.folder).filePath(date));
    if (request.clientFolders) {
        const QString own = clientDocumentName(QStringLiteral("{code}"), parCode, reason);
        if (own.isEmpty())
            return {};
        folder.setPath(folder.filePath(own));
    }
    const QString name =
        clientDocumentName(QStringLiteral("CUCN_{code}_%1_%2.html").arg(date, request.exchange), client, reason);
    return name.isEmpty() ? QString() : folder.filePath(name);
}

std::unique_ptr<NoteDaysLock> lockNoteDays(const Session& s, const QString& exchange, const QDate& from,
                                           const QDate& to, RunResult& refused) {
    QString why;
    std::unique_ptr<NoteDaysLock> lock = NoteDaysLock::tryTake(s, exchange, from, to, &why);
    if (!lock) {
        refused.outcome = Outcome::Refused;
        refused.message = validate(why, ui::Icon::Warning);
    }
    return lock;
}

NoteRunResult ContractNoteRun::run(const NoteRunRequest& request) {
    NoteRunResult result;
    // Declared ahead of the log and the notes, so it is released after them, on every way out of
    // the run.
    const std::unique_ptr<NoteDaysLock> days = lockNoteDays(s_, request.exchange, request.from, request.to, result);
    if (!days)
        return result;
    // An empty client selects every client in ContractNoteSource, so a selective run depends on
    // openNoteRun() having found the code.
    const QString client = request.selective ? request.client.trimmed() : QString();
    const std::unique_ptr<ContractNoteLayout> layout = layoutFor(request.exchange, request.nseNew);
    // Said again at the end, however the run was told to go on: a note
    // written before its bill lacks its brokerage and its net amount, and
    // must be written again, and mailed, once the bill is in.
    QString unpostedFinding;
    // Asked before openNoteRun(), so that answering No leaves the folder and the log as they were.
    if (const QStringList unposted = unpostedBillLines(s_, request); !unposted.isEmpty()) {
        unpostedFinding = QStringLiteral(
                              "These trades have no bill posted, and their contract notes would "
                              "leave them out:\n") +
                          unposted.join(u'\n');
        const QString& finding = unpostedFinding;
        if (request.proceedWithoutBills &&
            !request.proceedWithoutBills({QStringLiteral("Validate"),
                                          finding + QStringLiteral("\n\nWrite the contract notes all the same?"),
                                          ui::Icon::Question, ui::Buttons::YesNo})) {
            result.outcome = Outcome::NotRun;
            result.message = validate(QStringLiteral("No contract note was written: post the bills first."));
            return result;
        }
    }
    QVariantMap para;
    QFile log(QDir(request.applicationFolder).filePath(QStringLiteral("currency.log")));
    if (const auto refused =
            openNoteRun(s_, {request.exchange, request.selective, client, request.folder}, para, log)) {
        // Only the base part is copied; the counts and lists of the notes result keep their
        // initial values.
        static_cast<RunResult&>(result) = *refused;
        return result;
    }
    try {
        for (QDate day = request.from; day.isValid() && day <= request.to; day = day.addDays(1)) {
            NoteDaySelection selection;
            selection.exchange = request.exchange;
            selection.day = day;
            selection.client = client;
            selection.branch = request.branch;
            selection.broughtCarried = request.options.broughtCarried;
            selection.custodial = request.custodial;
            // For every exchange but USE, the ledger's net amount leaves out the lines whose bill
            // number begins with OPTMTM.
            selection.withoutOptionMtm = request.exchange != QLatin1String("USE");
            const double rate =
                request.staxRate ? request.staxRate(day, request.exchange) : GetStaxRate(s_, day, request.exchange);
            // The constructor reads the day's register, bills and ledger and opens the trades, so
            // a database error can come from here as well as from the reading below.
            ContractNoteSource source(s_, selection, para, rate);
            // Without a note in the register the reading below has nothing to reject, so the
            // client is counted here, once for each such day.
            if (request.selective && source.clients() == 0)
                ++result.rejected;
            NoteDayTally tally(request.progress, source.clients(), result.generated, result.rejected);
            // The day's notes reach the disk together: one flush for the day,
            // not one per note, each note still whole or absent.
            StagedNotes notes(day);
            // Each note is laid out beside the reading of the next ones, and
            // staged in client order.
            using Pending = PendingNote<ContractNoteData>;
            work::shapeInOrderAhead<Pending>(
                [&](Pending& p) {
                    // A note without trades is passed over within the loop, because returning
                    // false would end the whole day.
                    while (source.nextInBookOrder(p.note)) {
                        if (p.note.trades.isEmpty()) {
                            tally.rejected();
                            continue;
                        }
                        // The slot is used again for later notes, and an old reason must not stick
                        // to the next client.
                        p.reason.clear();
                        p.path = notePath(request, p.note.client,
                                          p.note.party.value(QStringLiteral("PAR_CODE")).toString(), day, &p.reason);
                        // A note without a path still goes on to the staging with its reason, but
                        // is not counted as bound for the disk.
                        tally.read(!p.path.isEmpty());
                        return true;
                    }
                    return false;
                },
                [&](Pending& p) {
                    if (p.path.isEmpty())
                        return;
                    // Must come before the layout: until then the trades have no names, totals or
                    // BUY and SELL, and stand in the order of the book.
                    finishNoteTrades(p.note);
                    writeNoteLines(layout->write(p.note, request.options), p.bytes);
                    // Freed here, not on the reading thread when the slot is filled again.
                    p.note.trades = {};
                },
                [&](Pending& p) {
                    // The warnings need only the client and the bills, which outlast the trades
                    // freed above.
                    notes.add(p.note.client, p.path, p.reason, std::move(p.bytes), noteWarnings(p.note, day));
                });
            tally.placed(notes.place(log, result.notWritten, &result.warnings));
            // Puts the finished day's lines in the file before the next day is read, so an error
            // there does not cost them.
            log.flush();
        }
    } catch (const db::DbError& e) {
        // The days placed before the error stay on the disk and in the counts; the failing day
        // does not reach place().
        result.outcome = Outcome::Failed;
        result.message = {QStringLiteral("Error"), e.text(), ui::Icon::Critical};
        return result;
    }
    // A run that placed no note is NotRun, even when clients were read and rejected.
    result.outcome = result.generated > 0 ? Outcome::Done : Outcome::NotRun;
    result.rows = result.generated;
    result.message = {QString(), QStringLiteral("Contract Note Generated."), ui::Icon::None};
    if (!unpostedFinding.isEmpty()) {
        result.message.text += QStringLiteral("\n") + unpostedFinding;
        result.message.icon = ui::Icon::Warning;
    }
    return result;
}

}  // namespace velto::contracts
