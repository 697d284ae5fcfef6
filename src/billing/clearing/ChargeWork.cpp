#include "ChargeWork.h"

#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing::clearing {

const QStringList kChargeWorkColumns = {
    "CLIENTCODE",
    "FUT_TURN",
    "FUT_DAILY_AVG",
    "OPT_TURN",
    "OPT_DAILY_AVG",
    "FUT_IR",
    "FUT_IRF",
    "FUT",
    "OPT",
    "MINPMONTH",
    "MAXPMONTH",
    "FIXPMONTH",
    "FUT_CHRG",
    "OPT_CHRG",
    "FUT_CHRG_DAILY",
    "FUT_CHRG_DAILY1",
    "FUT_CHRG_DAILY2",
    "FUT_CHRG_DAILY3",
    "FUT_CHRG_MONTHLY",
    "OPT_CHRG_DAILY",
    "OPT_CHRG_DAILY1",
    "OPT_CHRG_DAILY2",
    "OPT_CHRG_DAILY3",
    "OPT_CHRG_MONTHLY",
    "TOT_CHRG",
    "DL_CHRG",
    "JOBB_CHRG",
    "DL_TURN",
    "FUT_BUY",
    "FUT_SELL",
    "OPT_BUY",
    "OPT_SELL",
    "EXCH",
};

namespace {

const QString kGridWork = QStringLiteral("VT_CHARGE_GRID");
const QStringList kGridColumns = {"CLIENTCODE", "TOT_CHRG", "FUT_TURN", "OPT_TURN",
                                  "FUT_BUY",    "FUT_SELL", "OPT_BUY",  "OPT_SELL"};

QString declaration(const QStringList& columns) {
    QStringList parts;
    for (const QString& column : columns)
        parts << column + (column == QLatin1String("CLIENTCODE") ? QStringLiteral(" VARCHAR2(10)")
                           : column == QLatin1String("EXCH")     ? QStringLiteral(" VARCHAR2(10)")
                                                                 : QStringLiteral(" NUMBER(22,6)"));
    return QStringLiteral("(%1)").arg(parts.join(QStringLiteral(", ")));
}

void remake(const Session& s, const QString& table, const QStringList& columns) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, table, db::parseColumnList(declaration(columns)));
}

}  // namespace

void prepareChargeWork(const Session& s) {
    remake(s, QString::fromLatin1(kChargeWorkTable), kChargeWorkColumns);
    remake(s, kGridWork, kGridColumns);
}

QList<ChargeGridRow> chargeWorkRows(const Session& s) {
    QList<ChargeGridRow> rows;
    db::Query q = s.db().query(
        QStringLiteral("SELECT CLIENTCODE, COALESCE(TOT_CHRG, 0), COALESCE(FUT_TURN, 0), COALESCE(OPT_TURN, 0), "
                       "COALESCE(FUT_BUY, 0), COALESCE(FUT_SELL, 0), COALESCE(OPT_BUY, 0), COALESCE(OPT_SELL, 0) "
                       "FROM %1 ORDER BY CLIENTCODE")
            .arg(QString::fromLatin1(kChargeWorkTable)));
    while (q.next())
        rows.append(
            {q.text(0), q.number(1), q.number(2), q.number(3), q.number(4), q.number(5), q.number(6), q.number(7)});
    return rows;
}

void updateChargeWork(const Session& s, const QList<ChargeGridRow>& rows) {
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kGridWork));
    {
        loader::TableWriter w(c, {{}, kGridWork}, kGridColumns);
        for (const ChargeGridRow& r : rows) {
            if (r.client.isEmpty())
                continue;
            w.text(r.client);
            for (const double v : {r.charge, r.futTurn, r.optTurn, r.futBuy, r.futSell, r.optBuy, r.optSell})
                w.number(v);
            w.endRow();
        }
        w.finish();
    }
    QStringList assignments;
    for (const QString& column : kGridColumns.mid(1))
        assignments << QStringLiteral("%1 = (SELECT MAX(g.%1) FROM %2 g WHERE g.CLIENTCODE = %3.CLIENTCODE)")
                           .arg(column, kGridWork, QString::fromLatin1(kChargeWorkTable));
    c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE CLIENTCODE IN (SELECT CLIENTCODE FROM %3)")
                  .arg(QString::fromLatin1(kChargeWorkTable), assignments.join(QStringLiteral(", ")), kGridWork));
    transaction.commit();
}

}  // namespace velto::billing::clearing
