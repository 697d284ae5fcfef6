#include "RegistrationExport.h"

#include "clients/HeaderLastFile.h"
#include "platform/files/FileNames.h"

#include <QDir>
#include <variant>

namespace velto::clients::ucc {

namespace {

constexpr int kLastFileOfDay = 99;
constexpr qsizetype kCodesPerStatement = 500;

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
    const bool settings =
        name == QLatin1String("SHORTCODE") || name == QLatin1String("DPID") || name == QLatin1String("DPCLIENTID");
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

    db::Transaction transaction(c);
    const QDate day = c.serverDate();
    const QString numbers = s_.table(exchange.batchTable);
    c.lock(exchange.batchTable.text() + QLatin1Char(':') + exchange.code + QLatin1Char(':') +
           day.toString(Qt::ISODate));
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

    const QStringList columns = columnsRead(layout);
    QHash<QString, int> places;
    QStringList selected;
    for (const QString& name : columns) {
        places.insert(name, int(selected.size()));
        selected << selectedColumn(name);
    }
    placeColumns(layout, places);
    const bool header = layout.header != HeaderKind::None;
    std::variant<std::monostate, HeaderLastFile, files::TextFileWriter> file;
    if (header)
        file.emplace<HeaderLastFile>(result.path, files::Encoding::Windows1252);
    else
        file.emplace<files::TextFileWriter>(result.path, files::Encoding::Windows1252);
    const auto writeLine = [&](const QString& line) {
        if (header)
            std::get<HeaderLastFile>(file).writeLine(line);
        else
            std::get<files::TextFileWriter>(file).writeLine(line);
    };
    {
        auto q = c.query(QStringLiteral("SELECT %1 FROM %2 P JOIN %3 F ON F.PARTY_CD = P.PAR_CODE AND F.EXCHANGE = ? "
                                        "WHERE %4 ORDER BY P.PAR_CODE")
                             .arg(selected.join(QStringLiteral(", ")), s_.table(tables::CUPARTYMST),
                                  s_.table(tables::CUPARTYMST_FIXES), request.selection.where),
                         db::Params{exchange.code}.append(request.selection.params));
        ClientRow row(q, places, request.shortCode);
        while (q.next()) {
            row.setName(splitFullName(q.text(places.value(QStringLiteral("PAR_NAME")))));
            const QChar category = row.panCategory();
            for (const RecordLayout& record : layout.records)
                if (category.isNull() || !record.notForCategories.contains(category))
                    writeLine(formRecord(record, layout.separator, row));
            result.written << q.text(0);
        }
    }

    if (exchange.numbering == Numbering::DayCounter)
        c.execute(QStringLiteral("UPDATE %1 SET FILENO = ? WHERE FILEDATE = ?").arg(numbers), {result.number, day});
    else
        c.execute(QStringLiteral("INSERT INTO %1 (BATCH_DATE, BATCHNO, EXCHANGE) VALUES (?, ?, ?)").arg(numbers),
                  {day, result.number, exchange.code});
    if (request.marksWritten)
        markExported(exchange.code, result.written);
    if (header) {
        // NSE's batch line carries the workstation's day, the others' the server's.
        const QDate headerDay =
            layout.header == HeaderKind::Nse ? (request.today.isValid() ? request.today : QDate::currentDate()) : day;
        auto& written = std::get<HeaderLastFile>(file);
        written.commit(headerLine(layout.header, layout.separator, member.value_or(QString()), headerDay, result.number,
                                  written.lines()));
    } else {
        std::get<files::TextFileWriter>(file).commit();
    }
    transaction.commit();
    result.outcome = velto::Outcome::Done;
    return result;
}

void RegistrationExport::markExported(const QString& exchange, const QStringList& codes) const {
    for (qsizetype from = 0; from < codes.size(); from += kCodesPerStatement) {
        const QStringList chunk = codes.mid(from, kCodesPerStatement);
        db::Params params{exchange};
        for (const QString& code : chunk)
            params.add(code);
        s_.db().execute(QStringLiteral("UPDATE %1 SET EXPFLAG = 'Y' WHERE EXCHANGE = ? AND PARTY_CD IN (?%2)")
                            .arg(s_.table(tables::CUPARTYMST_FIXES), QStringLiteral(", ?").repeated(chunk.size() - 1)),
                        params);
    }
}

}  // namespace velto::clients::ucc
