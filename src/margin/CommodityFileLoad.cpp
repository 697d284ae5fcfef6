#include "CommodityFileLoad.h"

#include "CommodityMarginTables.h"
#include "MarginFileLoad.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kWork = QStringLiteral("VT_COMMODITY_MARGIN_LINES");
const QList<Amount> kAmountsKept{Amount::Margin,    Amount::InitMargin, Amount::ExpMargin, Amount::PreExp,
                                 Amount::TotMargin, Amount::AddMargL,   Amount::AddMargS};

QStringList workColumns() {
    QStringList columns{QStringLiteral("LINENO"), QStringLiteral("WDATE"),      QStringLiteral("INSTRUMENT_TYPE"),
                        QStringLiteral("SYMBOL"), QStringLiteral("EXPIRYDATE"), QStringLiteral("ACTUALCODE")};
    for (const Amount amount : kAmountsKept)
        columns << amountColumn(amount);
    return columns;
}

void prepare(const Session& s) {
    db::Connection& c = s.db();
    QString columns = QStringLiteral(
        "(LINENO NUMBER(12), WDATE DATE, INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), EXPIRYDATE DATE, "
        "ACTUALCODE VARCHAR2(20)");
    for (const Amount amount : kAmountsKept)
        columns += QStringLiteral(", %1 NUMBER").arg(amountColumn(amount));
    c.dialect().replaceTempTable(c, kWork, db::parseColumnList(columns + QLatin1Char(')')));
}

ui::Message shown(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

// The day's rows of the job's table and exchange.
QString dayWhere(const CommodityFileJob& job, db::Params& params) {
    params.add(job.day);
    if (job.daily())
        return QStringLiteral("MDATE = ?");
    params.add(job.exchange);
    return QStringLiteral("WDATE = ? AND EXCHANGE = ?");
}

void lockDay(const Session& s, const CommodityFileJob& job) {
    s.db().lock(
        QStringLiteral("commodity-margin:%1:%2:%3").arg(job.table.text(), job.exchange, job.day.toString(Qt::ISODate)));
}

void deleteDay(const Session& s, const CommodityFileJob& job) {
    db::Params params;
    const QString where = dayWhere(job, params);
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(job.table), where), params);
}

// The work table's lines into the job's table, in file order.
qint64 insertRows(const Session& s, const CommodityFileJob& job) {
    const QString rows = QStringLiteral("FROM %1 W").arg(kWork);
    const qint64 count = s.db().scalar(QStringLiteral("SELECT COUNT(*) ") + rows).toLongLong();
    if (count == 0)
        return 0;
    if (job.daily()) {
        s.db().execute(QStringLiteral("INSERT INTO %1 (MDATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, INITMARGIN, "
                                      "EXPMARGIN, PREEXP, TOTMARGIN, ADDMARGL, ADDMARGS) "
                                      "SELECT W.WDATE, W.INSTRUMENT_TYPE, W.SYMBOL, W.EXPIRYDATE, W.INITMARGIN, "
                                      "W.EXPMARGIN, W.PREEXP, W.TOTMARGIN, W.ADDMARGL, W.ADDMARGS %2 ORDER BY W.LINENO")
                           .arg(s.table(job.table), rows));
        return count;
    }
    db::Params params{job.exchange};
    QString client = QStringLiteral("NULL");
    if (job.mapping) {
        const MappingScope scope{job.table, job.exchange, job.day, {}};
        client = lookupOnInsert(s, scope, *job.mapping, QStringLiteral("W"), rows, {}, params);
    }
    s.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, WDATE, INSTRUMENT_TYPE, SYMBOL, ACTUALCODE, MARGIN, "
                                  "CLIENTCD) SELECT ?, W.WDATE, W.INSTRUMENT_TYPE, W.SYMBOL, W.ACTUALCODE, W.MARGIN, "
                                  "%2 %3 ORDER BY W.LINENO")
                       .arg(s.table(job.table), client, rows),
                   params);
    return count;
}

RunResult load(const Session& s, const CommodityFileJob& job) {
    RunResult result;
    db::Connection& c = s.db();
    const MarginReader reader(job.layout, job.day, targetColumns(s, job.table));
    db::Transaction transaction(c);
    lockDay(s, job);
    const files::ReadOutcome outcome = streamMarginFile(
        c, kWork, workColumns(), reader, job.path,
        [&](loader::TableWriter& writer, const MarginRecord& record) {
            writer.integer(record.line);
            writer.day(record.date.isValid() ? record.date : job.day);
            writer.text(job.instrumentType.isEmpty() ? record.instrumentType : job.instrumentType);
            writer.text(record.symbol);
            writer.day(record.expiry);
            writer.text(record.actualCode);
            for (const Amount amount : kAmountsKept)
                record[amount] ? writer.number(*record[amount]) : writer.null();
        },
        result.badLines);
    // An empty file is refused like any other: it would wipe the day.
    if (outcome.wasRefused()) {
        result.outcome = Outcome::Refused;
        result.message = shown("Validate", outcome.wasEmpty() || outcome.wasOtherLayout()
                                               ? outcome.text
                                               : QStringLiteral("Nothing was imported: %1").arg(outcome.text));
        return result;
    }
    if (!result.badLines.isEmpty()) {
        result.outcome = Outcome::Refused;
        result.message = faultyFileMessage(job.path, result.badLines);
        return result;
    }
    deleteDay(s, job);
    result.rows = insertRows(s, job);
    transaction.commit();
    result.outcome = Outcome::Done;
    return result;
}

}  // namespace

bool CommodityFileJob::daily() const { return table.text() == kDlymgn.text(); }

QDate dayInFileName(const QString& path, int first) {
    const QString digits = QFileInfo(path.trimmed()).fileName().mid(first - 1, 8);
    if (digits.size() != 8)
        return {};
    for (const QChar ch : digits)
        if (!ch.isDigit())
            return {};
    return QDate::fromString(digits, QStringLiteral("ddMMyyyy"));
}

RunResult loadCommodityFile(const Session& s, const CommodityFileJob& job) {
    prepare(s);
    try {
        return load(s, job);
    } catch (const MappingRefused& refused) {
        RunResult result;
        result.outcome = Outcome::Refused;
        result.message = refused.message;
        return result;
    } catch (const files::FileError& error) {
        RunResult result;
        result.outcome = Outcome::Failed;
        result.message = shown("Error", error.message(), ui::Icon::Critical);
        return result;
    } catch (const db::DbError& error) {
        RunResult result;
        result.outcome = Outcome::Failed;
        result.message = shown("Error", error.text(), ui::Icon::Critical);
        return result;
    }
}

void clearCommodityDay(const Session& s, const CommodityFileJob& job) {
    db::Transaction transaction(s.db());
    lockDay(s, job);
    deleteDay(s, job);
    transaction.commit();
}

}  // namespace velto::margin
