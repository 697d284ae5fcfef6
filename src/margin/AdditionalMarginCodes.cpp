#include "AdditionalMarginCodes.h"

#include "platform/db/Dialect.h"
#include "platform/db/RowInserts.h"

namespace velto::margin {

namespace {
const QString kCodes = QStringLiteral("ADDMARGIN_CODES");
const QString kRowId = QString::fromLatin1(db::kRowIdColumn);
}  // namespace

QList<AdditionalMarginRow> additionalMarginRows(const Session& s, const QString& exchange, const QDate& day) {
    QList<AdditionalMarginRow> rows;
    auto q = s.db().query(QStringLiteral("SELECT A.%1, A.CLIENTCD, P.PAR_NAME, A.ACTUALCODE, A.INSTRUMENT_TYPE, "
                                         "A.SYMBOL, A.MARGIN FROM %2 A LEFT JOIN %3 P ON P.PAR_CODE = A.CLIENTCD "
                                         "WHERE A.WDATE = ? AND A.EXCHANGE = ? ORDER BY A.%1")
                              .arg(kRowId, s.table(tables::ADDMARGIN), s.table(tables::CUPARTYMST)),
                          {day, exchange.trimmed()});
    while (q.next())
        rows << AdditionalMarginRow{q.integer(0),
                                    q.text(1),
                                    q.text(2),
                                    q.text(3),
                                    q.text(4),
                                    q.text(5),
                                    q.isNull(6) ? QVariant() : QVariant(q.number(6))};
    return rows;
}

QString additionalMarginTotalText(const QList<AdditionalMarginRow>& rows) {
    double total = 0;
    for (const AdditionalMarginRow& r : rows)
        total += r.margin.toDouble();
    return total > 0 ? QString::number(total, 'f', 2) + QLatin1Char(' ') : QStringLiteral(" ");
}

int updateAdditionalMarginCodes(const Session& s, const QString& exchange, const QList<AdditionalMarginCode>& codes) {
    const QString shown = exchange.trimmed();
    if (codes.isEmpty() || (shown != QLatin1String("MCX") && shown != QLatin1String("NCDEX")))
        return 0;
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(c, kCodes,
                                 db::parseColumnList(QStringLiteral("(ID NUMBER(14), CLIENTCD VARCHAR2(10))")));
    db::Transaction work(c);
    db::Params values;
    for (const AdditionalMarginCode& code : codes) {
        const QString client = code.client.trimmed();
        values.add(code.id).add(client.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(client));
    }
    db::insertRows(c, QStringLiteral("INSERT INTO %1 (ID, CLIENTCD)").arg(kCodes), 2, values);
    const int updated =
        c.execute(QStringLiteral("UPDATE %1 AS T SET CLIENTCD = E.CLIENTCD FROM %2 E WHERE E.ID = T.%3 AND "
                                 "T.EXCHANGE = ?")
                      .arg(s.table(tables::ADDMARGIN), kCodes, kRowId),
                  {shown});
    work.commit();
    return updated;
}

}  // namespace velto::margin
