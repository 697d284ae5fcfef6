#include "BillGst.h"

#include "BillScope.h"
#include "WorkTables.h"
#include "common/Dictionary.h"
#include "platform/db/Dialect.h"

#include <QMap>
#include <stdexcept>

namespace velto::billing {

namespace {

// The charge types of TAX_DETAIL and the bill column each governs.
struct Charge {
    const char* taxType;
    const char* column;
};
constexpr Charge kCharges[] = {{"TRXNTAX", "NSETAX"}, {"STAMP", "STAMP"}, {"TAX1", "TAX1"},     {"TAX2", "TAX2"},
                               {"TAX3", "TAX3"},      {"TAX4", "TAX4"},   {"TOTMINBROK", "TOT"}};

}  // namespace

BillGst::BillGst(const Session& s) : s_(s) { requireTransaction(s, "GST"); }

bool BillGst::UpdateBillGst(const BillDay& day, BillType type, const QString& client) {
    const GstRates& rates = day.gst;
    if (rates.cgst == 0 && rates.sgst == 0 && rates.igst == 0 && rates.utt == 0)
        return false;
    auto& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString bills = s_.table(tables::CUBILL);
    const SqlCondition bill = billScope(day.tradeDate, day.exchange, type, client);
    const QString& scope = bill.sql;
    const db::Params& scoped = bill.params;
    const auto withScope = [&](db::Params p) { return p.append(scoped); };

    const QString clients = s_.table(tables::CUPARTYMST);
    const QString ofClient = QStringLiteral("FROM %1 P WHERE P.PAR_CODE = %2.CLIENTID").arg(clients, bills);
    c.execute(QStringLiteral("UPDATE %1 SET BRCODE = (SELECT P.BRANCHIND %2), CLIENT_STATECD = "
                             "COALESCE((SELECT P.GSTSTATECODE %2), ?), GSTREG_NO = (SELECT P.GSTREGNO %2) WHERE %3")
                  .arg(bills, ofClient, scope),
              withScope({day.defaultState}));
    const QString branches = s_.table(tables::BRANCHMST);
    const QString ofBranch = QStringLiteral("FROM %1 B WHERE B.CODE = %2.BRCODE").arg(branches, bills);
    c.execute(QStringLiteral("UPDATE %1 SET DEALING_STATECD = (SELECT COALESCE(B.STCODE, ?) %2), "
                             "UT_STATE = (SELECT COALESCE(S.UT, 'N') FROM %3 S WHERE S.STATEID = %1.CLIENT_STATECD), "
                             "DEALING_BRCODE = COALESCE((SELECT CASE WHEN B.STCODE IS NOT NULL THEN B.CODE END %2), "
                             "'DEF') WHERE %4")
                  .arg(bills, ofBranch, s_.table(tables::STATEMST), scope),
              withScope({day.defaultState}));

    // The exchange's flags; none at all without its TRXNTAX row.
    QMap<QString, bool> flags;
    {
        auto q =
            c.query(QStringLiteral("SELECT TAXTYPE, GST FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::TAX_DETAIL)),
                    {day.exchange});
        while (q.next())
            flags[q.text(0)] = flags.value(q.text(0)) || q.text(1) == QLatin1String("Y");
    }
    const bool flagged = flags.contains(QStringLiteral("TRXNTAX"));

    // B: the brokerage and the charges marked for GST. An empty brokerage
    // leaves no taxable value; an empty charge counts 0, as stamp duty and
    // turnover tax often are (bought-side stamp, no summary row, no rate).
    QString taxable = QStringLiteral("BROK");
    for (const Charge& charge : kCharges)
        if (flags.value(QLatin1String(charge.taxType)))
            taxable += QStringLiteral(" + COALESCE(%1, 0)").arg(QLatin1String(charge.column));
    const QString rate = d.decimalSql(QStringLiteral("?"));
    const auto amount = [&](const QString& when) {
        return QStringLiteral(
                   "CASE WHEN BROK IS NULL OR CLIENT_STATECD IS NULL OR DEALING_STATECD IS NULL THEN 0 "
                   "WHEN %1 THEN %2 ELSE 0 END")
            .arg(when, d.roundSql(QStringLiteral("(%1) * %2 / 100").arg(taxable, rate), 2));
    };
    const QString same = QStringLiteral("CLIENT_STATECD = DEALING_STATECD");
    const QString territory = QStringLiteral("COALESCE(UT_STATE, 'N') = 'Y'");
    const auto flagOf = [&](const char* taxType) -> QVariant {
        if (!flagged)
            return {};
        return flags.value(QLatin1String(taxType)) ? QStringLiteral("Y") : QStringLiteral("N");
    };
    if (flagged)
        c.execute(QStringLiteral("UPDATE %1 SET CGST = %2, SGST = %3, UTT = %4, IGST = %5, "
                                 "TOTAL_CHRG = COALESCE(%6, 0), TAX1_GST = ?, TAX2_GST = ?, TAX3_GST = ?, TAX4_GST = ? "
                                 "WHERE %7")
                      .arg(bills, amount(same), amount(same + QStringLiteral(" AND NOT ") + territory),
                           amount(same + QStringLiteral(" AND ") + territory), amount(QStringLiteral("NOT ") + same),
                           d.roundSql(taxable, 2), scope),
                  withScope({rates.cgst, rates.sgst, rates.utt, rates.igst, flagOf("TAX1"), flagOf("TAX2"),
                             flagOf("TAX3"), flagOf("TAX4")}));
    else
        c.execute(
            QStringLiteral("UPDATE %1 SET CGST = 0, SGST = 0, UTT = 0, IGST = 0, TOTAL_CHRG = 0, TAX1_GST = NULL, "
                           "TAX2_GST = NULL, TAX3_GST = NULL, TAX4_GST = NULL WHERE %2")
                .arg(bills, scope),
            scoped);
    c.execute(QStringLiteral("UPDATE %1 SET CGST = 0, SGST = 0, UTT = 0, IGST = 0, TOTAL_CHRG = 0 WHERE %2 AND EXISTS "
                             "(SELECT 1 FROM %3 F WHERE F.PARTY_CD = %1.CLIENTID AND F.EXCHANGE = %1.EXCHANGE "
                             "AND F.GST = 'N')")
                  .arg(bills, scope, s_.table(tables::CUPARTYMST_FIXES)),
              scoped);
    return true;
}

void BillGst::AssignGstBillNo(const QDate& day) {
    auto& c = s_.db();
    const QString owner = s_.owner(tables::PARTYCONT_NEW);
    if (!TableExistsForOwner(s_, QString::fromLatin1(tables::PARTYCONT_NEW.name), owner))
        throw std::runtime_error(
            QStringLiteral("The GST invoice register %1 is missing: no invoice numbers can be given to the bills.")
                .arg(s_.table(tables::PARTYCONT_NEW))
                .toStdString());
    const QString reg = s_.table(tables::PARTYCONT_NEW);
    QStringList twice;
    {
        auto q = c.query(QStringLiteral("SELECT PARTY_CD FROM %1 WHERE PDATE = ? GROUP BY PARTY_CD HAVING COUNT(*) > 1 "
                                        "ORDER BY PARTY_CD")
                             .arg(reg),
                         {day});
        while (q.next())
            twice << q.text(0);
    }
    if (!twice.isEmpty())
        throw std::runtime_error(
            QStringLiteral("The GST invoice register %1 holds two numbers of %2 for %3.")
                .arg(reg, day.toString(QStringLiteral("dd-MM-yyyy")), twice.join(QStringLiteral(", ")))
                .toStdString());
    const QString bills = s_.table(tables::CUBILL);
    c.execute(QStringLiteral("UPDATE %1 SET GSTBILLNO = (SELECT R.GSTBILLNO FROM %2 R WHERE R.PARTY_CD = %1.CLIENTID "
                             "AND R.PDATE = %1.BDATE) WHERE BDATE = ?")
                  .arg(bills, reg),
              {day});
    const QString ledger = s_.table(tables::PARTYTRN);
    c.execute(QStringLiteral("UPDATE %1 SET GSTBILLNO = (SELECT MAX(B.GSTBILLNO) FROM %2 B WHERE B.BILLNO = %1.BILLNO "
                             "AND B.EXCHANGE = %1.EXCHANGE AND B.BDATE = %1.VALUE_DATE "
                             "AND B.CLIENTID = COALESCE(%1.ETAX_CLIENT, %1.PARTY_CD)) "
                             "WHERE VALUE_DATE = ? AND BILLNO IN (SELECT BILLNO FROM %2 WHERE BDATE = ?)")
                  .arg(ledger, bills),
              {day, day});
}

}  // namespace velto::billing
