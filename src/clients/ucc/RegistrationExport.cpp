#include "RegistrationExport.h"

#include "common/AuditLog.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/db/WorkTableMemory.h"
#include "platform/files/FileModes.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

namespace velto::clients::ucc {

namespace {

constexpr int kLastFileOfDay = 99;
// The exchanges' code page, whatever the layout.
constexpr files::Encoding kFileEncoding = files::Encoding::Windows1252;
// Clients read a statement: inside a transaction a server hands a result
// over whole, so a full registration is read a bounded chunk at a time.
constexpr qint64 kClientsPerRead = 1000;
// The clients the session's last export wrote, numbered in file order,
// with the columns of their settings rows the layouts read: the chunks
// then read the client master alone, by its key.
const QString kWritten = QStringLiteral("VT_UCC_WRITTEN");
const char* const kSettingsColumns[] = {"SHORTCODE", "DPID", "DPCLIENTID"};
// What the list of the clients written and the journal's work rows keep in
// memory (~70 bytes a client between them), so that a registration of any
// size takes no more.
constexpr int kWorkTablesKiB = 2048;

// A file complete before its transaction commits waits under a name that
// tells its exchange, day and number, so that whoever finds it left by a
// killed export can tell whether it was recorded.
QString pendingSuffix(const QString& exchange, const QDate& day, int number) {
    return QStringLiteral(".%1-%2-%3.pending").arg(exchange, day.toString(QStringLiteral("yyyyMMdd"))).arg(number);
}

// The pending file under its own name, replacing what stood there as the
// writers always did; false when it cannot take it.
bool place(const QString& pending, const QString& path) {
    std::error_code failed;
    std::filesystem::rename(std::filesystem::path(pending.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), failed);
    // Another workstation's export into the folder may have named it first.
    return !failed || (QFile::exists(path) && !QFile::exists(pending));
}

QString nseFileName(const QDate& day, const QString&, int number) {
    return QStringLiteral("UCI_%1.T%2").arg(day.toString(QStringLiteral("yyyyMMdd")), twoDigits(number));
}

QString batchFileName(const QString& prefix, const QDate& day, const QString& member, int number) {
    return QStringLiteral("%1_%2_UCC%3.M%4")
        .arg(prefix, day.toString(QStringLiteral("ddMMyyyy")), files::withFileNameCharacters(member),
             twoDigits(number));
}
QString useFileName(const QDate& day, const QString& member, int number) {
    return batchFileName(QStringLiteral("USE"), day, member, number);
}
QString mcxFileName(const QDate& day, const QString& member, int number) {
    return batchFileName(QStringLiteral("MSEI"), day, member, number);
}

QString bseFileName(const QDate& day, const QString&, int number) {
    const QString suffix = number > 1 ? QStringLiteral("_") + twoDigits(number) : QString();
    return QStringLiteral("UCC_BSE(%1)%2.TXT").arg(day.toString(QStringLiteral("ddMMyyyy")), suffix);
}

QString headerLine(HeaderKind kind, QChar separator, const QString& member, const QDate& day, int number,
                   qint64 clients) {
    const QString dayText = day.toString(QStringLiteral("ddMMyyyy"));
    const QString numberText =
        kind == HeaderKind::Nse ? QStringLiteral("0") + QString::number(number) : twoDigits(number);
    return QStringList{QStringLiteral("10"), QStringLiteral("M"), member, dayText, numberText, QString::number(clients)}
        .join(separator);
}

}  // namespace

QString selectedColumn(const QString& name) {
    // The short code and the depository account live on the settings row.
    const bool settings = std::any_of(std::begin(kSettingsColumns), std::end(kSettingsColumns),
                                      [&](const char* column) { return name == QLatin1String(column); });
    return (settings ? QStringLiteral("F.") : QStringLiteral("P.")) + name;
}

QString twoDigits(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

const RegistrationExchange& nseRegistration() {
    static const RegistrationExchange nse{QStringLiteral("NSE"), Numbering::DayCounter, tables::UCCHISTORY,
                                          nseFileName};
    return nse;
}

const RegistrationExchange& useRegistration() {
    static const RegistrationExchange use{QStringLiteral("USE"), Numbering::Batches, tables::USEBATCHFILE, useFileName};
    return use;
}

const RegistrationExchange& mcxRegistration() {
    static const RegistrationExchange mcx{QStringLiteral("MCX"), Numbering::Batches, tables::BATCHFILE, mcxFileName};
    return mcx;
}

const RegistrationExchange& bseRegistration() {
    static const RegistrationExchange bse{QStringLiteral("BSE"), Numbering::Batches, tables::BATCHFILE, bseFileName};
    return bse;
}

int RegistrationExport::storedNumber(const RegistrationExchange& exchange, const QDate& day) const {
    const QString table = s_.table(exchange.batchTable);
    if (exchange.numbering == Numbering::DayCounter)
        return s_.db().scalar(QStringLiteral("SELECT FILENO FROM %1 WHERE FILEDATE = ?").arg(table), {day}).toInt();
    return s_.db()
        .scalar(QStringLiteral("SELECT MAX(BATCHNO) FROM %1 WHERE EXCHANGE = ? AND BATCH_DATE = ?").arg(table),
                {exchange.code, day})
        .toInt();
}

bool RegistrationExport::recorded(const RegistrationExchange& exchange, const QDate& day, int number) const {
    if (exchange.numbering == Numbering::DayCounter)
        return storedNumber(exchange, day) >= number;
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND BATCH_DATE = ? AND BATCHNO = ?")
                              .arg(s_.table(exchange.batchTable)),
                          {exchange.code, day, number});
}

void RegistrationExport::lockDay(const RegistrationExchange& exchange, const QDate& day) const {
    s_.db().lock(exchange.batchTable.text() + QLatin1Char(':') + exchange.code + QLatin1Char(':') +
                 day.toString(Qt::ISODate));
}

int RegistrationExport::nextNumber(const RegistrationExchange& exchange) const {
    return storedNumber(exchange, s_.db().serverDate()) + 1;
}

std::optional<QString> RegistrationExport::tradingMember(const QString& exchange) const {
    auto row = s_.db().queryRow(
        QStringLiteral("SELECT NSETRDID FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)), {exchange});
    if (!row)
        return std::nullopt;
    return row->text(0);
}

namespace {

void createWrittenList(db::Connection& c) {
    c.dialect().createTempTable(c, kWritten,
                                db::parseColumnList(QStringLiteral("(PARTY_CD VARCHAR2(10), SHORTCODE VARCHAR2(20), "
                                                                   "DPID VARCHAR2(16), DPCLIENTID VARCHAR2(16))")),
                                true);
}

}  // namespace

void RegistrationExport::prepare() const {
    db::Connection& c = s_.db();
    prepareRowJournal(s_);
    if (!c.dialect().tempTableExists(c, kWritten))
        createWrittenList(c);
}

int RegistrationExport::finishKilledExports(const RegistrationExchange& exchange, const QString& folder) const {
    const QFileInfoList found = QDir(folder).entryInfoList(
        {QStringLiteral("*.") + exchange.code + QStringLiteral("-*.pending*")}, QDir::Files | QDir::Hidden, QDir::Name);
    int finished = 0;
    if (found.isEmpty())
        return finished;
    // A writer's own temporary beside a pending file ends in a suffix.
    const QRegularExpression pending(
        QStringLiteral("^(.+)\\.%1-(\\d{8})-(\\d+)\\.pending(\\..+)?$").arg(QRegularExpression::escape(exchange.code)));
    db::Connection& c = s_.db();
    db::Transaction transaction(c);
    for (const QFileInfo& file : found) {
        const QRegularExpressionMatch name = pending.match(file.fileName());
        if (!name.hasMatch())
            continue;
        const QDate day = QDate::fromString(name.captured(2), QStringLiteral("yyyyMMdd"));
        // An export of that day still running holds the lock until it ends.
        lockDay(exchange, day);
        if (name.captured(4).isEmpty() && recorded(exchange, day, name.captured(3).toInt()))
            finished += place(file.filePath(), file.dir().filePath(name.captured(1))) ? 1 : 0;
        else
            QFile::remove(file.filePath());
    }
    transaction.commit();
    return finished;
}

namespace {

// The clients a note names, of however many were left out.
constexpr int kNamed = 10;

QString namedNote(const QString& heading, const QStringList& named, qint64 count) {
    if (count == 0)
        return {};
    QString note = QStringLiteral("\n\n") + heading + named.mid(0, kNamed).join(QStringLiteral(", "));
    if (count > kNamed)
        note += QStringLiteral(" and %1 more").arg(count - kNamed);
    return note + QLatin1Char('.');
}

// Who of the clients chosen failed a check of his data, and which: read
// with the checks as the selection tests them, a check that cannot be told
// (a NULL) failing as it fails there.
FailedChecks failedChecks(const Session& s, const QString& exchange, const RegistrationSelection& selection) {
    FailedChecks failed;
    if (selection.checks.empty())
        return failed;
    QStringList passes, all;
    for (const DataCheck& check : selection.checks) {
        passes << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(check.condition);
        all << check.condition;
    }
    db::Query q = s.db().query(
        QStringLiteral("SELECT P.PAR_CODE, %1 FROM %2 P JOIN %3 F ON F.PARTY_CD = P.PAR_CODE AND F.EXCHANGE = ? "
                       "WHERE %4 AND %5 AND CASE WHEN %6 THEN 1 ELSE 0 END = 0 ORDER BY P.PAR_CODE")
            .arg(passes.join(QStringLiteral(", ")), s.table(tables::CUPARTYMST), settingsJoinSql(s), selection.chosen,
                 servesNoOther(s), all.join(QStringLiteral(" AND "))),
        db::Params{exchange}.append(selection.params));
    while (q.next()) {
        if (++failed.count > kNamed)
            continue;
        QStringList lacking;
        for (size_t i = 0; i < selection.checks.size(); ++i)
            if (q.integer(int(i) + 1) == 0)
                lacking << selection.checks[i].lacking;
        failed.named << QStringLiteral("%1 (%2)").arg(q.text(0), lacking.join(QStringLiteral(", ")));
    }
    return failed;
}

}  // namespace

QString leftOutNote(const QString& exchange, const QStringList& withoutSettings, const FailedChecks& failed) {
    return namedNote(QStringLiteral("Left out, having no settings of %1 in the client master: ").arg(exchange),
                     withoutSettings, withoutSettings.size()) +
           namedNote(QStringLiteral("Left out by the file's checks of their details: "), failed.named, failed.count);
}

RegistrationResult RegistrationExport::run(const RegistrationRequest& request) const {
    const RegistrationExchange& exchange = *request.exchange;
    RegistrationLayout layout = *request.layout;
    db::Connection& c = s_.db();
    RegistrationResult result;
    const std::optional<QString> member = tradingMember(exchange.code);
    if (!member && exchange.numbering == Numbering::Batches) {
        result.outcome = velto::Outcome::Refused;
        result.refusal = QStringLiteral("The exchange %1 has no parameter row (CUPARA).").arg(exchange.code);
        return result;
    }
    // Whoever exports again after an export killed past its commit repeats
    // it, not knowing it was done: its file, named now, holds its clients
    // already, marked with it, and the exchange is not to receive them twice.
    // (NSE's marks wait for the user's answer, which a killed export never had.)
    const QString into = request.path.isEmpty() ? request.folder : QFileInfo(request.path).absolutePath();
    const bool repeated = finishKilledExports(exchange, into) > 0 && request.marksWritten;
    const RegistrationSelection selection = repeated ? notYetSent(request.selection) : request.selection;
    const db::WorkTableMemory bounded(c, kWorkTablesKiB);
    prepareRowJournal(s_);
    // Each export makes its list anew: a server keeps the rows a statement
    // removed until it is vacuumed, and the next list of a full registration
    // would be written and read among them.
    c.dialect().dropTempTable(c, kWritten);
    createWrittenList(c);

    db::Transaction transaction(c);
    const QDate day = c.serverDate();
    const QString numbers = s_.table(exchange.batchTable);
    lockDay(exchange, day);
    if (exchange.numbering == Numbering::DayCounter &&
        !c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE FILEDATE = ?").arg(numbers), {day}))
        c.execute(QStringLiteral("INSERT INTO %1 (FILEDATE, FILENO) VALUES (?, 0)").arg(numbers), {day});
    result.number = storedNumber(exchange, day) + 1;
    if (exchange.numbering == Numbering::DayCounter && result.number > kLastFileOfDay) {
        result.outcome = velto::Outcome::Refused;
        result.refusal = QStringLiteral("99 Files Already Exported Today!");
        return result;
    }
    result.path =
        request.path.isEmpty()
            ? files::joinPath(request.folder, {exchange.fileName(day, member.value_or(QString()), result.number)})
            : request.path;
    // The name is taken only after the commit: what cannot be replaced by a
    // file is refused before anything is written.
    if (const QFileInfo target(result.path); target.exists() && !target.isFile())
        throw files::FileError(result.path, 0, QStringLiteral("a folder stands under the file's name"));
    const QString pending = result.path + pendingSuffix(exchange.code, day, result.number);

    const QStringList columns = columnsRead(layout);
    QHash<QString, int> places;
    QStringList selected;
    for (const QString& name : columns) {
        places.insert(name, int(selected.size()));
        selected << selectedColumn(name);
    }
    const std::vector<ColumnReading> reading = placeColumns(layout, places);
    std::vector<RecordForm> forms;
    forms.reserve(layout.records.size());
    for (const RecordLayout& record : layout.records)
        forms.emplace_back(record, layout.separator);

    // The selection once, into the numbered list of the clients written: the
    // marks then take exactly these, whoever begins to match meanwhile. The
    // list, made anew above, numbers its rows from 1 as they come in, in
    // client-code order; a window numbering them would first hold the whole
    // selection aside.
    QStringList settingsColumns;
    for (const char* column : kSettingsColumns)
        settingsColumns << QString::fromLatin1(column);
    const QString clients = s_.table(tables::CUPARTYMST);
    result.clients = c.execute(
        QStringLiteral("INSERT INTO %1 (PARTY_CD, %2) SELECT P.PAR_CODE, F.%3 FROM %4 P JOIN %5 F ON F.PARTY_CD = "
                       "P.PAR_CODE AND F.EXCHANGE = ? WHERE %6 ORDER BY P.PAR_CODE")
            .arg(kWritten, settingsColumns.join(QStringLiteral(", ")), settingsColumns.join(QStringLiteral(", F.")),
                 clients, settingsJoinSql(s_), selection.where),
        db::Params{exchange.code}.append(selection.params));
    // Whom the join above left out, so that the window can name them: the
    // same conditions, the settings' columns NULL as they stand for him; not
    // the accounts that serve a client, which have no settings of their own.
    {
        db::Query q =
            c.query(QStringLiteral("SELECT P.PAR_CODE FROM %1 P LEFT JOIN %2 F ON F.PARTY_CD = P.PAR_CODE AND "
                                   "F.EXCHANGE = ? WHERE F.PARTY_CD IS NULL AND %3 AND %4 ORDER BY P.PAR_CODE")
                        .arg(clients, settingsJoinSql(s_), selection.where, servesNoOther(s_)),
                    db::Params{exchange.code}.append(selection.params));
        while (q.next())
            result.withoutSettings << q.text(0);
    }
    result.failedChecks = failedChecks(s_, exchange.code, selection);
    // A server that knows nothing of the list probes the settings a client at a time.
    c.dialect().analyzeWorkTable(c, kWritten);
    // Names, PANs, addresses and bank accounts of every client chosen.
    files::TextFileWriter file(pending, kFileEncoding);
    // A layout with a header gives each client one record, so the count
    // stands in the first line before the records, as the list has told it.
    // The control record carries the day the file is named after, the
    // server's: the exchange refuses a file whose two dates differ.
    if (layout.header != HeaderKind::None)
        file.writeLine(headerLine(layout.header, layout.separator, member.value_or(QString()), day, result.number,
                                  result.clients));
    const QString read = QStringLiteral(
                             "SELECT %1 FROM %2 F JOIN %3 P ON P.PAR_CODE = F.PARTY_CD WHERE F.ROW_ID > ? AND "
                             "F.ROW_ID <= ? ORDER BY F.ROW_ID")
                             .arg(selected.join(QStringLiteral(", ")), kWritten, clients);
    qint64 found = 0;
    QString line;
    files::UnwrittenLetters unwritten(kFileEncoding);
    for (qint64 from = 0; from < result.clients; from += kClientsPerRead) {
        auto q = c.query(read, {from, from + kClientsPerRead});
        ClientRow row(q, places, reading, request.shortCode);
        for (; q.next(); ++found) {
            row.read();
            const QChar category = row.panCategory();
            for (size_t r = 0; r < layout.records.size(); ++r)
                if (category.isNull() || !layout.records[r].notForCategories.contains(category)) {
                    forms[r].form(row, line, unwritten);
                    file.writeLine(line);
                }
        }
    }
    // Only a client removed by another workstation between the two reads.
    if (found != result.clients)
        throw std::runtime_error(
            "Clients were removed on another workstation while the file was written; nothing was exported.");
    // Nothing is drawn, marked or written: the client master is mended and
    // the export run again.
    if (unwritten.any()) {
        result.outcome = velto::Outcome::Refused;
        result.refusal = unwritten.refusal();
        return result;
    }

    if (exchange.numbering == Numbering::DayCounter)
        c.execute(QStringLiteral("UPDATE %1 SET FILENO = ? WHERE FILEDATE = ?").arg(numbers), {result.number, day});
    else
        c.execute(QStringLiteral("INSERT INTO %1 (BATCH_DATE, BATCHNO, EXCHANGE) VALUES (?, ?, ?)").arg(numbers),
                  {day, result.number, exchange.code});
    if (request.marksWritten)
        markWritten(exchange.code);
    file.commit();
    transaction.commit();
    // Should the name be taken from under it, the file waits under its
    // pending name, which the next export into the folder gives it.
    if (!place(pending, result.path))
        result.path = pending;
    result.outcome = velto::Outcome::Done;
    return result;
}

QStringList RegistrationExport::writtenCodes() const {
    QStringList codes;
    for (auto q = s_.db().query(QStringLiteral("SELECT PARTY_CD FROM %1 ORDER BY ROW_ID").arg(kWritten)); q.next();)
        codes << q.text(0);
    return codes;
}

void RegistrationExport::markWritten(const QString& exchange) const {
    const db::WorkTableMemory bounded(s_.db(), kWorkTablesKiB);
    const QString settings = s_.table(tables::CUPARTYMST_FIXES);
    const QString written = QStringLiteral("PARTY_CD IN (SELECT W.PARTY_CD FROM %1 W)").arg(kWritten);
    RowJournal journal{QStringLiteral("U"),
                       tables::CUPARTYMST_FIXES.text(),
                       QStringLiteral(" FROM %1 F WHERE F.EXCHANGE = ? AND F.%2").arg(settings, written),
                       {exchange},
                       QStringLiteral("F.PARTY_CD"),
                       {{QStringLiteral("EXPFLAG"), QStringLiteral("F.EXPFLAG"), QStringLiteral("'Y'")}}};
    // Joined to the list as it stands, in client-code order, rather than
    // tested against a sorted copy of it made for the statement. A row
    // marked already is journalled as before but not written again: a
    // re-export of a whole registration would otherwise rewrite every row
    // (on a server, a new version of each with its index entries) to change
    // nothing.
    ChangeJournalled(s_, journal,
                     QStringLiteral("UPDATE %1 AS F SET EXPFLAG = 'Y' FROM %2 W WHERE F.EXCHANGE = ? AND "
                                    "F.PARTY_CD = W.PARTY_CD AND (F.EXPFLAG IS NULL OR F.EXPFLAG <> 'Y')")
                         .arg(settings, kWritten),
                     {exchange});
}

}  // namespace velto::clients::ucc
