#include "ActivePassiveImport.h"

#include "TradeSteps.h"
#include "TradingExchange.h"
#include "common/SchemaSteps.h"
#include "platform/db/ColumnDef.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QFileInfo>

namespace velto::trades {

namespace {

// The session's copy of the file, indexed by trade, so that flagging the
// books is one lookup per trade however long the file.
constexpr const char* kFlags = "VT_AP_FLAGS";

QList<db::ColumnDef> flagColumns() {
    return db::parseColumnList(
        QStringLiteral("(INSTRU VARCHAR2(50), TR_ID NUMBER(22), OR_ID NUMBER(22), FLG VARCHAR2(1))"));
}

ui::Message error(const QString& text) { return {QStringLiteral("Error"), text, ui::Icon::Critical, ui::Buttons::Ok}; }

void prepareFlags(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, QLatin1String(kFlags), flagColumns());
    c.execute(QStringLiteral("CREATE INDEX VT_AP_FLAGS_IDX ON %1 (TR_ID, OR_ID)").arg(QLatin1String(kFlags)));
}

// Reads the file into the session's copy: the header line passed over,
// reading stopped at the first empty line, the values checked as their
// columns take them. Once a line is bad nothing more is written; the rest is
// read only to list the bad lines. Answers the records read.
qint64 readFlags(db::Connection& c, const QString& path, files::BadLines& bad,
                 const std::function<void(qint64)>& progress) {
    files::LineReader reader(path);
    const loader::TableName table{{}, QLatin1String(kFlags)};
    const loader::ValueChecker checker(flagColumns());
    loader::TableWriter writer(
        c, table, {QStringLiteral("INSTRU"), QStringLiteral("TR_ID"), QStringLiteral("OR_ID"), QStringLiteral("FLG")});
    files::Line line;
    QStringList fields;
    QStringList stored;
    qint64 records = 0;
    reader.next(line);
    while (reader.next(line) && !line.text.isEmpty()) {
        ++records;
        files::splitFieldsInto(fields, line.text, QLatin1Char(','), files::Quoting::None);
        if (fields.size() < 6) {
            bad.add(reader, line, QStringLiteral("%1 fields, where a line has at least 6").arg(fields.size()));
            continue;
        }
        // Instrument, trade number, order number and the flag's first letter.
        const QString values[] = {fields[0], fields[3], fields[4], fields[5].left(1)};
        stored.clear();
        for (int i = 0; i < 4; ++i) {
            const files::Parsed<QString> value = checker.checkText(i, values[i]);
            if (!value) {
                bad.add(reader, line, QStringLiteral("%1: %2").arg(checker.columns()[i].name, value.reason()));
                break;
            }
            stored << *value;
        }
        if (stored.size() < 4 || !bad.isEmpty())
            continue;
        for (const QString& value : stored)
            writer.text(value);
        writer.endRow();
        if (progress && records % 1000 == 0)
            progress(records);
    }
    writer.finish();
    return records;
}

// A trade the file lists twice would take either flag.
std::optional<QString> listedTwice(db::Connection& c) {
    const std::optional<db::Row> twice =
        c.queryRow(QStringLiteral("SELECT INSTRU, CAST(TR_ID AS VARCHAR(30)), CAST(OR_ID AS VARCHAR(30)) FROM %1 "
                                  "GROUP BY INSTRU, TR_ID, OR_ID HAVING COUNT(*) > 1 ORDER BY TR_ID, OR_ID")
                       .arg(QLatin1String(kFlags)));
    if (!twice)
        return std::nullopt;
    return QStringLiteral("Trade No. %1 (Order No. %2, %3) is flagged more than once in the file!")
        .arg(twice->text(1), twice->text(2), twice->text(0));
}

// The listed trades of the date and exchange in one trade book take their
// flag; the others keep theirs. From the clearing start date on a trade holds
// the clearing house in EXCHANGE and the exchange it was traded on in
// EXCH_NEW: the file is the trading exchange's. Answers the trades flagged.
qint64 flagBook(const Session& s, const schema::Table& book, const QDate& date, const QString& exchange) {
    const QString t = s.table(book);
    const QString listed = QStringLiteral(
                               "FROM %1 F WHERE F.TR_ID = %2.TRADENO AND F.OR_ID = %2.ORDERNO "
                               "AND F.INSTRU = %2.INSTRUMENT_TYPE")
                               .arg(QLatin1String(kFlags), t);
    return s.db().execute(QStringLiteral("UPDATE %1 SET APFLAG = (SELECT F.FLG %2) WHERE TRADE_DATE = ? "
                                         "AND %3 = ? AND EXISTS (SELECT 1 %2)")
                              .arg(t, listed, tradingExchangeSql()),
                          {date, exchange});
}

}  // namespace

QDate ActivePassiveImport::tradeDateOfFile(const QString& path) {
    const files::Parsed<QDate> date = files::readDate(QFileInfo(path).fileName().mid(12, 8), files::DateForm::YyyyMmDd);
    return date ? *date : QDate();
}

RunResult ActivePassiveImport::run(const ActivePassiveRequest& request, const std::function<void(qint64)>& progress) {
    RunResult result;
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        return result;
    };
    if (request.exchange.trimmed().isEmpty())
        return refuse({QStringLiteral("Validate"), QStringLiteral("Please Select Exchange"), ui::Icon::Information,
                       ui::Buttons::Ok});
    const QDate date = tradeDateOfFile(request.path);
    if (!date.isValid())
        return refuse(error(QStringLiteral("The name of \"%1\" carries no trade date: its 13th to 20th characters "
                                           "must be the date as yyyymmdd.")
                                .arg(QFileInfo(request.path).fileName())));
    // Schema work first: it would end the import's transaction.
    ensure(s_, activePassiveSteps());
    prepareFlags(s_);

    db::Connection& c = s_.db();
    qint64 flagged = 0;
    try {
        db::Transaction work(c);
        result.rows = readFlags(c, request.path, result.badLines, progress);
        if (!result.badLines.isEmpty())
            return refuse(error(result.badLines.summary()));
        if (const std::optional<QString> twice = listedTwice(c))
            return refuse(error(*twice));
        const QString flags = s_.table(tables::TRN_ACTIVEPASSIVE);
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TR_DATE = ? AND EXCHANGE = ?").arg(flags),
                  {date, request.exchange});
        c.execute(QStringLiteral("INSERT INTO %1 (TR_DATE, EXCHANGE, INSTRU, TR_ID, OR_ID, FLG) "
                                 "SELECT ?, ?, INSTRU, TR_ID, OR_ID, FLG FROM %2")
                      .arg(flags, QLatin1String(kFlags)),
                  {date, request.exchange});
        flagged = flagBook(s_, tables::CUTRNMAST, date, request.exchange) +
                  flagBook(s_, tables::CUCTRNMAST, date, request.exchange);
        work.commit();
    } catch (const files::FileError& e) {
        result.outcome = Outcome::Failed;
        result.message = error(e.message());
        return result;
    } catch (const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.message = error(db::errorDescription(e));
        return result;
    }
    if (progress)
        progress(result.rows);
    result.outcome = Outcome::Done;
    // A file of another day or exchange flags nothing: the count says so.
    result.message = {QStringLiteral("Import"),
                      QStringLiteral("Successfully Imported the File\n\n%1 trade(s) flagged.").arg(flagged),
                      ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace velto::trades
