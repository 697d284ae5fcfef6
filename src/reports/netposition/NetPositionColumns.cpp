/*
 * Names the report's outer select list and gives the values of those columns that the selection
 * alone settles. outerColumns reads the position from A, and takes taxes from B, margin from F and
 * the fund balance from FB when the selection asks for them. constantColumns follows the same
 * choices from the other side: a column switched off there has its zero or null here, so a new
 * optional column has to be handled in both functions.
 */
#include "NetPositionParts.h"

#include "NetPositionVariants.h"

namespace velto::reports::netposition::query {

// The result's columns by name; with a balance layer the layer's MTM and
// its figures replace the position's zeros.
QStringList outerColumns(const QueryFacts& f) {
    QStringList c{QStringLiteral("A.BFCF"),        QStringLiteral("A.User_Client"),
                  QStringLiteral("A.ShowBrok"),    QStringLiteral("A.ex1"),
                  QStringLiteral("A.RepType"),     QStringLiteral("A.clfooter"),
                  QStringLiteral("A.CODE"),        QStringLiteral("A.NAME"),
                  QStringLiteral("A.symbol"),      QStringLiteral("A.INSTRUMENT_TYPE"),
                  QStringLiteral("A.STRIKEPRICE"), QStringLiteral("A.optiontype"),
                  QStringLiteral("A.EXPIRYDATE"),  QStringLiteral("A.EXCHANGE"),
                  QStringLiteral("A.MULTIPLIER"),  QStringLiteral("A.MKTLOT"),
                  QStringLiteral("A.purqty"),      QStringLiteral("A.pur_value"),
                  QStringLiteral("A.saleqty"),     QStringLiteral("A.sale_value"),
                  QStringLiteral("A.net_qty"),     QStringLiteral("A.avgrate"),
                  QStringLiteral("A.net_value"),   QStringLiteral("A.close_rate")};
    // nsetax becomes "B.nsetax AS nsetax" with taxes and "A.nsetax" without, so the result has the
    // same column name either way.
    const auto tax = [&](const char* name) {
        return f.sel.includeTaxes() ? QStringLiteral("B.%1 AS %1").arg(QLatin1String(name))
                                    : QStringLiteral("A.%1").arg(QLatin1String(name));
    };
    // For 2 net lots of an option closing at 10, multiplier 1 and market lot 50, the layers'
    // expression gives 2 * 10 * 1 * 50 = 1000; a future keeps the position's own mtm.
    QString mtm = QStringLiteral("A.mtm");
    if (f.layers && !hasVariant(f.s.vars, Variant::PositionMtmInLayers))
        // Net lots are lots: the rupee value of an option takes the lot size too.
        mtm = QStringLiteral(
            "CASE WHEN SUBSTR(A.INSTRUMENT_TYPE, 1, 3) = 'FUT' THEN A.mtm ELSE A.net_qty * "
            "A.close_rate * A.MULTIPLIER * A.MKTLOT END AS mtm");
    c << mtm;
    for (const char* name :
         {"brok", "stax", "turnover", "stamp", "turnper", "COMPANY", "CompAddress", "expo", "staxturn", "userid",
          "incl", "STAMPDUTY", "TAX1NARR", "TAX2NARR", "TAX3NARR", "Inclavgrate"})
        c << QStringLiteral("A.%1").arg(QLatin1String(name));
    for (const char* name : {"nsetax", "tstamp", "tstax1", "tstax2", "TSTAX3", "tstax"})
        c << tax(name);
    // A null margin or fund balance reads as 0.
    c << (f.sel.withMargin ? QStringLiteral("COALESCE(F.MARGIN, 0) AS margin") : QStringLiteral("A.margin"));
    c << (f.sel.withFundBalance ? QStringLiteral("COALESCE(FB.BAL, 0) AS finbal") : QStringLiteral("A.finbal"));
    c << QStringLiteral("A.TAX4NARR");
    for (const char* name : {"TAX4", "SBC_STAX", "KKC_STAX", "CGST", "SGST", "IGST", "UTT"})
        c << tax(name);
    // Layers without withOrgCode give a result one column shorter, so positions after this point
    // shift and columns are best found by name.
    if (!f.layers || f.sel.withOrgCode)
        c << QStringLiteral("A.orgclientid");
    c << QStringLiteral("A.ReportMsg");
    if (f.codes)
        c << QStringLiteral("A.LISTCODE");
    return c;
}

// The result's columns whose value is the selection's alone, by name, as
// the statement would read them.
std::map<QString, QVariant> constantColumns(const QueryFacts& f) {
    // A null that still carries the string type, so these columns stay text though they hold
    // nothing.
    const auto noText = QVariant(QMetaType(QMetaType::QString));
    const auto flagText = [](bool on) { return QVariant(on ? QStringLiteral("Y") : QStringLiteral("N")); };
    // EXCHANGE is the selection's value for the whole result, "All" included; a row's own exchange
    // travels as ex1.
    std::map<QString, QVariant> c{
        {QStringLiteral("BFCF"), flagText(f.sel.includeBfCf())},
        {QStringLiteral("User_Client"), f.sel.userClient ? QVariant(QStringLiteral("Y")) : noText},
        {QStringLiteral("ShowBrok"), flagText(f.sel.showBrokerage)},
        {QStringLiteral("RepType"), f.sel.asOnDate() ? QStringLiteral("ASON") : QStringLiteral("RANGE")},
        {QStringLiteral("clfooter"), flagText(f.sel.clientTotals)},
        {QStringLiteral("EXCHANGE"), db::toStoredValue(f.sel.exchange)},
        {QStringLiteral("incl"), flagText(f.sel.includeTaxes())},
        {QStringLiteral("Inclavgrate"), flagText(f.sel.avgRateFormat)},
        {QStringLiteral("ReportMsg"), db::toStoredValue(f.footer)},
    };
    QStringList zeros{QStringLiteral("stamp"), QStringLiteral("turnper"), QStringLiteral("staxturn")};
    if (!f.sel.includeTaxes())
        zeros << QStringLiteral("nsetax") << QStringLiteral("tstamp") << QStringLiteral("tstax1")
              << QStringLiteral("tstax2") << QStringLiteral("TSTAX3") << QStringLiteral("tstax")
              << QStringLiteral("TAX4") << QStringLiteral("SBC_STAX") << QStringLiteral("KKC_STAX")
              << QStringLiteral("CGST") << QStringLiteral("SGST") << QStringLiteral("IGST") << QStringLiteral("UTT");
    if (!f.sel.withMargin)
        zeros << QStringLiteral("margin");
    if (!f.sel.withFundBalance)
        zeros << QStringLiteral("finbal");
    // emplace leaves a name that is already in the map untouched, so a zero cannot replace one of
    // the values set above.
    for (const QString& zero : zeros)
        c.emplace(zero, QVariant(0));
    // The null stands for the whole result; with userIdWise the name is left out of the map, as
    // the value may then differ by row.
    if (!f.userIdWise)
        c.emplace(QStringLiteral("userid"), noText);
    if (!f.sel.withOrgCode)
        c.emplace(QStringLiteral("orgclientid"), noText);
    return c;
}

}  // namespace velto::reports::netposition::query
