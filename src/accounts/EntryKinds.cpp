/*
 * Translates a ledger selection into an SQL condition on the lines `p`, by way of a short report
 * code. Small helpers each return a piece of SQL and add its values to the caller's parameters, so
 * text and values must be joined in the same order. A label or code without a condition gives
 * empty text and binds nothing, which leaves the lines unnarrowed. The list of bill prefixes
 * serves both the bill filter and the test for lines that open a document.
 */
#include "EntryKinds.h"

#include "common/LikePattern.h"

namespace velto::accounts {

namespace {

QString prefix(const QString& value, db::Params& params) {
    params.add(beginsWith(value));
    return QStringLiteral("p.BILLNO LIKE ? ESCAPE '\\'");
}
QString equal(const QString& value, db::Params& params) {
    params.add(value);
    return QStringLiteral("p.BILLNO = ?");
}
// Matches whole six-character heads, so each value must be exactly six characters long and the
// list must not be empty.
QString firstSix(const QStringList& values, db::Params& params) {
    for (const QString& v : values)
        params.add(v);
    return QStringLiteral("SUBSTR(p.BILLNO, 1, 6) IN (%1)").arg(db::placeholders(values.size()));
}
// Binds "V" last, after the values of `condition`. Callers pass prefix(...) as the argument, which
// runs before this body, so BANK binds its "B" pattern first and then "V", as the placeholders
// stand.
QString voucher(const QString& condition, db::Params& params) {
    params.add(QStringLiteral("V"));
    return condition.isEmpty() ? QStringLiteral("p.TRN_TYPE = ?")
                               : QStringLiteral("(%1 AND p.TRN_TYPE = ?)").arg(condition);
}

// Six characters each, as firstSix and opensDocument compare them with the first six of a bill
// number. An entry added here widens the "BILL" filter and the drill-down alike.
const QStringList kBills{QStringLiteral("DLYMTM"), QStringLiteral("DLYEXP"), QStringLiteral("MTMEDY"),
                         QStringLiteral("OPTDLY"), QStringLiteral("OPTEXP")};

}  // namespace

QStringList entryKindLabels() {
    return {QStringLiteral("Additional Margin"),
            QStringLiteral("All"),
            QStringLiteral("Bank Entries"),
            QStringLiteral("Cash Book Entries"),
            QStringLiteral("CuBills"),
            QStringLiteral("Daily MTM Bills"),
            QStringLiteral("Expiry Bills"),
            QStringLiteral("Journal Entries"),
            QStringLiteral("Margin"),
            QStringLiteral("Option Bills"),
            QStringLiteral("Voucher All")};
}

// The keys must match entryKindLabels letter for letter: a label not found here, like "All"
// itself, becomes "ALL" and filters nothing.
QString reportCodeOf(const QString& label) {
    static const QHash<QString, QString> codes{{QStringLiteral("Daily MTM Bills"), QStringLiteral("MTM")},
                                               {QStringLiteral("Expiry Bills"), QStringLiteral("EXP")},
                                               {QStringLiteral("Margin"), QStringLiteral("MARG")},
                                               {QStringLiteral("Bank Entries"), QStringLiteral("BANK")},
                                               {QStringLiteral("Cash Book Entries"), QStringLiteral("CASH")},
                                               {QStringLiteral("Journal Entries"), QStringLiteral("JV")},
                                               {QStringLiteral("Voucher All"), QStringLiteral("VOUALL")},
                                               {QStringLiteral("Additional Margin"), QStringLiteral("ADDMRG")},
                                               {QStringLiteral("CuBills"), QStringLiteral("BILL")},
                                               {QStringLiteral("Option Bills"), QStringLiteral("OPTBILL")}};
    return codes.value(label, QStringLiteral("ALL"));
}

QString labelCondition(const QString& label, LedgerSide side, db::Params& params) {
    const QString code = reportCodeOf(label);
    // The screen's margin is the daily margin; a sibling's ledger calls its margin bills "F&OMarg".
    if (code == QLatin1String("MARG"))
        return equal(side == LedgerSide::Local ? QStringLiteral("CDSMarg") : QStringLiteral("F&OMarg"), params);
    // For these three choices a sibling's lines are not narrowed at all; the remaining codes use
    // the same condition on both sides.
    if (side == LedgerSide::Sibling &&
        (code == QLatin1String("VOUALL") || code == QLatin1String("BILL") || code == QLatin1String("OPTBILL")))
        return {};
    return reportCodeCondition(code, params);
}

QString reportCodeCondition(const QString& code, db::Params& params) {
    if (code == QLatin1String("MTM"))
        return prefix(QStringLiteral("DLYMTM"), params);
    // MTMEDY counts as an expiry bill, although its name begins with MTM; the "MTM" code takes
    // DLYMTM alone.
    if (code == QLatin1String("EXP"))
        return firstSix({QStringLiteral("DLYEXP"), QStringLiteral("MTMEDY")}, params);
    if (code == QLatin1String("MARG"))
        return equal(QStringLiteral("F&OMarg"), params);
    if (code == QLatin1String("BANK"))
        return voucher(prefix(QStringLiteral("B"), params), params);
    // The letter C alone would also take in a bill number such as "CDSMarg"; the voucher type
    // narrows the match.
    if (code == QLatin1String("CASH"))
        return voucher(prefix(QStringLiteral("C"), params), params);
    if (code == QLatin1String("JV"))
        return voucher(prefix(QStringLiteral("JV"), params), params);
    if (code == QLatin1String("VOUALL"))
        return voucher({}, params);
    if (code == QLatin1String("ADDMRG"))
        return equal(QStringLiteral("F&OADMG"), params);
    if (code == QLatin1String("BILL"))
        return firstSix(kBills, params);
    if (code == QLatin1String("OPTBILL"))
        return firstSix({QStringLiteral("OPTDLY"), QStringLiteral("OPTEXP")}, params);
    return {};
}

bool opensDocument(const QString& billNo, const QString& trnType) {
    if (trnType == QLatin1String("V"))
        return true;
    // The comparison is case-sensitive and a shorter number never matches: "DLYMTM01" opens, while
    // "F&OMarg" opens only on a line of type "V".
    return !billNo.isNull() && kBills.contains(billNo.left(6));
}

}  // namespace velto::accounts
