/*
 * Condenses imported stamp-duty records into one summary row per client and day, then sets the
 * bills' stamp duty from it. The summary rows live in the same table as the detail and differ by
 * their empty RECORDTYPE. Building must come before applying, since applying reads only summary
 * rows. The split between bill types is plain SQL text chosen by type, so each type can be applied
 * in its own call and the shares still add up to the client's total.
 */
#include "StampFileSummary.h"

#include "BillScope.h"
#include "Tax4Split.h"
#include "WorkTables.h"
#include "platform/db/Dialect.h"

#include <stdexcept>

namespace velto::billing {

namespace {

// The imported detail records of a day and exchange; a record without an
// exchange is of "NFO", as the file's older layout left it.
const QString kDayDetail =
    QStringLiteral("STAMPDATE = ? AND COALESCE(EXCHANGE, 'NFO') = ? AND RECORDTYPE IN ('30', '40') AND TYPE = 'E'");

// Each bill type's share of the client's day total, taken over the four bill
// types in this order: the last one with a part of its own takes what the
// earlier ones left of the rounded total.
QString shareOf(BillType type) {
    // Parts and total are rounded apart, so they can differ. Futures of 10.40 and options of 5.40
    // in one group are stored as 10 and 5 with a total of 16: DlyMtm takes 10 and OptDly 16 - 10 =
    // 6. When the other three parts are 0, DlyMtm takes the whole total, including what stands in
    // no part.
    switch (type) {
    case BillType::DlyMtm:
        return QStringLiteral(
            "CASE WHEN S.STAMP_FUTEXP + S.STAMP_OPTION + S.STAMP_OPEXP = 0 THEN S.TOTALSTAMP "
            "ELSE S.STAMP_FUTURES END");
    case BillType::DlyExp:
        return QStringLiteral(
            "CASE WHEN S.STAMP_FUTEXP = 0 THEN 0 WHEN S.STAMP_OPTION + S.STAMP_OPEXP = 0 "
            "THEN S.TOTALSTAMP - S.STAMP_FUTURES ELSE S.STAMP_FUTEXP END");
    case BillType::OptDly:
        return QStringLiteral(
            "CASE WHEN S.STAMP_OPTION = 0 THEN 0 WHEN S.STAMP_OPEXP = 0 "
            "THEN S.TOTALSTAMP - (S.STAMP_FUTURES + S.STAMP_FUTEXP) ELSE S.STAMP_OPTION END");
    case BillType::OptExp:
        return QStringLiteral(
            "CASE WHEN S.STAMP_OPEXP = 0 THEN 0 "
            "ELSE S.TOTALSTAMP - (S.STAMP_FUTURES + S.STAMP_FUTEXP + S.STAMP_OPTION) END");
    }
    throw std::invalid_argument("no such bill type");
}

}  // namespace

// Keeps a reference to the session, which must outlive this object.
StampFileSummary::StampFileSummary(const Session& s) : s_(s) { requireTransaction(s, "The stamp-duty file"); }

int StampFileSummary::BuildStampFileSummary(const QString& exchange, const QDate& stampDate, const QString& client) {
    auto& c = s_.db();
    const db::Dialect& d = c.dialect();
    const QString file = s_.table(tables::CUSTAMPFILE);
    const QString ofClient = client.isEmpty() ? QString() : QStringLiteral(" AND CLIENTCODE = ?");
    db::Params params{stampDate, exchange};
    if (!client.isEmpty())
        params.add(client);
    // The empty RECORDTYPE limits the removal to summary rows; the detail they are rebuilt from
    // stays.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE STAMPDATE = ? AND EXCHANGE = ? AND TYPE = 'E' "
                             "AND RECORDTYPE IS NULL%2")
                  .arg(file, ofClient),
              params);

    // This rounds inside the inner grouping, so the client's part is a sum of whole rupees per
    // trading member and file client code.
    const auto part = [&](const QString& condition) {
        return d.roundSql(QStringLiteral("SUM(CASE WHEN %1 THEN TOTALSTAMP ELSE 0 END)").arg(condition), 0);
    };
    // A futures record without its expiry is in neither futures part: the
    // total alone counts it.
    const QString future = QStringLiteral("INSTRUMENT_TYPE LIKE 'FUT%'");
    // The date and exchange are bound twice, first for the selected columns and then for the
    // detail condition, with the client last.
    db::Params insert{stampDate, exchange};
    insert.append(params);
    // Reads and writes the same table; the condition on record types '30' and '40' keeps summary
    // rows out of the sums. STAMP_OPEXP is written as 0, so from these rows the OptExp bills get
    // no share and OptDly is the last type that can take the rest.
    return c.execute(
        QStringLiteral(
            "INSERT INTO %1 (STAMPDATE, TOTALSTAMP, STAMP_FUTURES, STAMP_OPTION, STAMP_FUTEXP, STAMP_OPEXP, "
            "CLIENTCODE, TYPE, EXCHANGE) SELECT ?, %2, SUM(FUTURES), SUM(OPTIONS), SUM(FUTEXP), 0, CLIENTCODE, 'E', ? "
            "FROM (SELECT CLIENTCODE, %3 AS TOTAL, %4 AS FUTURES, %5 AS OPTIONS, %6 AS FUTEXP FROM %1 "
            "WHERE %8%7 GROUP BY CLIENTCODE, TRADINGMEM_CODE, ORGCLIENTCODE) G GROUP BY CLIENTCODE")
            .arg(file, d.roundSql(QStringLiteral("SUM(TOTAL)"), 0), d.roundSql(QStringLiteral("SUM(TOTALSTAMP)"), 0),
                 part(future + QStringLiteral(" AND EXPIRYDATE <> STAMPDATE")),
                 part(QStringLiteral("INSTRUMENT_TYPE LIKE 'OPT%'")),
                 part(future + QStringLiteral(" AND EXPIRYDATE = STAMPDATE")), ofClient, kDayDetail),
        insert);
}

bool StampFileSummary::HoldsDay(const QString& exchange, const QDate& stampDate) {
    // Tells a day without a file from a client without a record: ApplyStampFile leaves an empty
    // STAMP wherever it finds no summary row, whichever the cause.
    return s_.db()
        .query(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s_.table(tables::CUSTAMPFILE), kDayDetail),
               {stampDate, exchange})
        .next();
}

int StampFileSummary::ApplyStampFile(const BillDay& day, BillType type, const QString& client) {
    auto& c = s_.db();
    const QString bills = s_.table(tables::CUBILL);
    const SqlCondition bill = billScope(day.tradeDate, day.exchange, type, client);
    const QString& scope = bill.sql;
    const db::Params& params = bill.params;
    // The subquery must give at most one row per bill, which holds because the summary is grouped
    // by client and replaced on each build. The full table name serves as qualifier, as the UPDATE
    // has no alias.
    const int changed = c.execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(bills,
                 rewriteCharge(kStampInTax4, bills,
                               QStringLiteral("(SELECT %1 FROM %2 S WHERE S.STAMPDATE = %3.BDATE AND S.EXCHANGE = "
                                              "%3.EXCHANGE AND S.CLIENTCODE = %3.CLIENTID AND S.RECORDTYPE IS NULL)")
                                   .arg(shareOf(type), s_.table(tables::CUSTAMPFILE), bills)),
                 scope),
        params);
    // The service tax follows the stamp duty it is charged on, inside TAX4 or not.
    db::Params tax{day.stampStaxRate()};
    // The rate's placeholder stands in SET, ahead of those in WHERE, so it is bound first.
    tax.append(params);
    // Needs a statement of its own, because a SET expression would still see the stamp from before
    // the update. A stamp held inside TAX4 leaves STAMP at 0, so the control column is read first.
    // A client without a settings row is taxed.
    c.execute(
        QStringLiteral("UPDATE %1 SET STAX_STAMP = CASE WHEN EXISTS (SELECT 1 FROM %2 F WHERE F.PARTY_CD = "
                       "%1.CLIENTID AND F.EXCHANGE = %1.EXCHANGE AND F.STAXSTAMPFLAG = 'N') THEN 0 ELSE %3 END "
                       "WHERE %4")
            .arg(bills, s_.table(tables::CUPARTYMST_FIXES),
                 c.dialect().roundSql(
                     QStringLiteral(
                         "COALESCE(CASE WHEN CONTROL_STAMP IS NULL THEN STAMP ELSE CONTROL_STAMP END, 0) * %1 / 100")
                         .arg(c.dialect().decimalSql(QStringLiteral("?"))),
                     2),
                 scope),
        tax);
    // Counts the bills whose stamp was set, not the second statement's rows.
    return changed;
}

}  // namespace velto::billing
