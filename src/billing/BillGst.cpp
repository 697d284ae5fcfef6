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
    db::Params params;
    // Each amount with its rate's placeholder; 0 for a client exempt on the
    // exchange (his states and flags still set) and without the exchange's flags.
    const auto amount = [&](const QString& when, double rate) {
        if (!flagged)
            return QStringLiteral("0");
        params.add(rate);
        return QStringLiteral(
                   "CASE WHEN G.EXEMPT = 1 OR BROK IS NULL OR G.CS IS NULL OR G.DS IS NULL THEN 0 "
                   "WHEN %1 THEN %2 ELSE 0 END")
            .arg(when,
                 d.roundSql(QStringLiteral("(%1) * %2 / 100").arg(taxable, d.decimalSql(QStringLiteral("?"))), 2));
    };
    const QString same = QStringLiteral("G.CS = G.DS");
    const QString territory = QStringLiteral("COALESCE(G.UT, 'N') = 'Y'");
    const QString cgst = amount(same, rates.cgst);
    const QString sgst = amount(same + QStringLiteral(" AND NOT ") + territory, rates.sgst);
    const QString utt = amount(same + QStringLiteral(" AND ") + territory, rates.utt);
    const QString igst = amount(QStringLiteral("NOT ") + same, rates.igst);
    const QString total =
        flagged ? QStringLiteral("CASE WHEN G.EXEMPT = 1 THEN 0 ELSE COALESCE(%1, 0) END").arg(d.roundSql(taxable, 2))
                : QStringLiteral("0");
    for (const char* taxType : {"TAX1", "TAX2", "TAX3", "TAX4"})
        params.add(!flagged                              ? QVariant()
                   : flags.value(QLatin1String(taxType)) ? QVariant(QStringLiteral("Y"))
                                                         : QVariant(QStringLiteral("N")));

    // The bills' clients with their branch, GST state (the exchange's default
    // without one) and registration, the state of the dealing branch (the
    // default where the branch master gives none; none when the branch is not
    // there), whether the client's state is a union territory and whether he
    // is exempt: the masters joined once into the session's work table, which
    // the bills then join by its key, however a server estimates the day's bills.
    emptyWorkTable(s_, kGstWork);
    const QString work = QLatin1String(kGstWork.name);
    db::Params masters{day.defaultState, day.defaultState, day.exchange, QStringLiteral("N")};
    masters.append(bill.params);
    masters.add(day.defaultState);
    c.execute(
        QStringLiteral(
            "INSERT INTO %1 (CODE, BR, CS, REG, DS, UT, DBR, EXEMPT) "
            "SELECT X.CLIENTID, P.BRANCHIND, COALESCE(P.GSTSTATECODE, ?), P.GSTREGNO, "
            "CASE WHEN B.CODE IS NULL THEN NULL ELSE COALESCE(B.STCODE, ?) END, "
            "CASE WHEN M.STATEID IS NULL THEN NULL ELSE COALESCE(M.UT, 'N') END, "
            "CASE WHEN B.STCODE IS NOT NULL THEN B.CODE ELSE 'DEF' END, "
            "CASE WHEN EXISTS (SELECT 1 FROM %2 F WHERE F.PARTY_CD = X.CLIENTID AND F.EXCHANGE = ? AND F.GST = ?) "
            "THEN 1 ELSE 0 END "
            "FROM (SELECT DISTINCT CLIENTID FROM %3 WHERE %4) X LEFT JOIN %5 P ON P.PAR_CODE = X.CLIENTID "
            "LEFT JOIN %6 B ON B.CODE = P.BRANCHIND LEFT JOIN %7 M ON M.STATEID = COALESCE(P.GSTSTATECODE, ?)")
            .arg(work, s_.table(tables::CUPARTYMST_FIXES), bills, bill.sql, s_.table(tables::CUPARTYMST),
                 s_.table(tables::BRANCHMST), s_.table(tables::STATEMST)),
        masters);
    d.analyzeWorkTable(c, work);
    params.append(bill.params);
    c.execute(QStringLiteral("UPDATE %1 SET BRCODE = G.BR, CLIENT_STATECD = G.CS, GSTREG_NO = G.REG, "
                             "DEALING_STATECD = G.DS, UT_STATE = G.UT, DEALING_BRCODE = G.DBR, CGST = %2, SGST = %3, "
                             "UTT = %4, IGST = %5, TOTAL_CHRG = %6, TAX1_GST = ?, TAX2_GST = ?, TAX3_GST = ?, "
                             "TAX4_GST = ? FROM %7 G WHERE G.CODE = %1.CLIENTID AND %8")
                  .arg(bills, cgst, sgst, utt, igst, total, work, bill.sql),
              params);
    return true;
}

void BillGst::AssignGstBillNo(const QDate& day, LedgerJournal& books) {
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
    books.change(
        {QStringLiteral("VALUE_DATE = ? AND BILLNO IN (SELECT BILLNO FROM %1 WHERE BDATE = ?)").arg(bills), {day, day}},
        {QStringLiteral("GSTBILLNO = (SELECT MAX(B.GSTBILLNO) FROM %2 B WHERE B.BILLNO = %1.BILLNO "
                        "AND B.EXCHANGE = %1.EXCHANGE AND B.BDATE = %1.VALUE_DATE "
                        "AND B.CLIENTID = COALESCE(%1.ETAX_CLIENT, %1.PARTY_CD))")
             .arg(ledger, bills)});
}

}  // namespace velto::billing
