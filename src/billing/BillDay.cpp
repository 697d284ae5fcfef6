/*
 * Gathers the exchange's parameter row, the NSE row and the day's tax rates into one value that
 * the charge steps read without going back to the tables. The load fills it in a single pass and
 * derives the firm-specific rules from the company name in the exchange's row. Order matters
 * inside it: the GST rates are built from the service-tax rates, and the active/passive switch
 * needs the clearing start settled first.
 */
#include "BillDay.h"

#include "common/ParameterRow.h"
#include "common/Parameters.h"

namespace velto::billing {

namespace {

// Holds the name of each column that load reads from the exchange's own row; keep the two in step
// when a read is added there. The NSE columns are listed at their own read.
const QStringList kColumns = {
    QStringLiteral("COMPANY"),
    QStringLiteral("TURNTAXONEXPIRY"),
    QStringLiteral("STAMPROUND"),
    QStringLiteral("STAMPONEXPIRY"),
    QStringLiteral("TAX1ONCL"),
    QStringLiteral("TAX2ONCL"),
    QStringLiteral("TAX3ONEXP"),
    QStringLiteral("STAXTURN_ACTIVATE"),
    QStringLiteral("MTMDAYS"),
    QStringLiteral("FOSTTONBILLEFFECTDATE"),
    QStringLiteral("NSETAXCD"),
    QStringLiteral("STAMPDUTYCONTROL"),
    QStringLiteral("TAX1CONTROL"),
    QStringLiteral("TAX2CONTROL"),
    QStringLiteral("TAX3CONTROL"),
    QStringLiteral("TAX4CONTROL"),
    QStringLiteral("TOT_CONTROLAC"),
    QStringLiteral("DEF_STCODE"),
    QStringLiteral("MAX_STAMP_COMB_BILL"),
    QStringLiteral("STAMPONCL"),
    QStringLiteral("ACTIVE_FLAG"),
};

bool like(const QString& text, const char* prefix) { return text.startsWith(QLatin1String(prefix)); }

}  // namespace

// Prefixes may overlap and most rules are tested independently: a name beginning VUDRA also begins
// VUD, so it gets TAX1 on priced trades only, TAX2 on the strike and TAX3 without BSE together. A
// name that matches nothing keeps the struct's defaults.
ChargeVariants ChargeVariants::of(const QString& companyName) {
    ChargeVariants v;
    v.chargesOnStrikeAtExercise = like(companyName, "XUPEN") || like(companyName, "HWKE") || like(companyName, "QUTAV");
    v.stampOnStrikeAtExercise = like(companyName, "OQUE");
    v.tax1PricedOnlyAtExercise = like(companyName, "VUD") || like(companyName, "YIB");
    if (like(companyName, "KWO"))
        v.tax2AtExercise = Tax2Basis::PremiumPlusStrike;
    else if (like(companyName, "VUDRA") || like(companyName, "CORVEX"))
        v.tax2AtExercise = Tax2Basis::Strike;
    v.tax3LeavesOutBse = like(companyName, "VUDRA");
    return v;
}

BillDay BillDay::load(const Session& s, const QDate& tradeDate, const QString& exchange) {
    BillDay d;
    d.tradeDate = tradeDate;
    d.exchange = exchange;
    const ParameterRow p = ParameterRow::required(s, exchange, kColumns);
    auto text = [&p](const char* column) { return p.text(QString::fromLatin1(column)); };
    // Only the exact text N switches a charge off; an empty text or a lower-case n leaves it on.
    // The switches compared with Y work the other way round.
    auto notNo = [&text](const char* column) { return text(column) != QLatin1String("N"); };

    d.companyName = text("COMPANY");
    d.variants = ChargeVariants::of(d.companyName);
    d.turnTaxOnExpiry = notNo("TURNTAXONEXPIRY");
    d.stampRound = text("STAMPROUND");
    d.stampCapAcrossBills = text("MAX_STAMP_COMB_BILL") == QLatin1String("Y");
    d.stampOnExpiry = notNo("STAMPONEXPIRY");
    d.stampOnCloseOuts = notNo("STAMPONCL");
    d.tax1OnCloseOuts = notNo("TAX1ONCL");
    d.tax2OnCloseOuts = notNo("TAX2ONCL");
    d.tax3OnExpiry = notNo("TAX3ONEXP");
    d.staxOnTurnoverTax = text("STAXTURN_ACTIVATE") == QLatin1String("Y");
    d.mtmDays = int(p.number(QStringLiteral("MTMDAYS")));
    d.sttOnBillDate = p.date(QStringLiteral("FOSTTONBILLEFFECTDATE"));
    d.turnoverTaxAccount = text("NSETAXCD");
    d.stampAccount = text("STAMPDUTYCONTROL");
    d.taxAccounts = {text("TAX1CONTROL"), text("TAX2CONTROL"), text("TAX3CONTROL"), text("TAX4CONTROL")};
    d.topUpAccount = text("TOT_CONTROLAC");
    d.defaultState = text("DEF_STCODE");

    d.brokerageStaxRate = GetStaxRate(s, tradeDate, exchange);
    d.staxRates = StaxRates::of(s, tradeDate, exchange);
    d.gst = GstRates::of(d.staxRates);
    d.preApr2019 = velto::preApr2019(tradeDate);

    const ParameterRow nse =
        ParameterRow::required(s, QStringLiteral("NSE"),
                               {QStringLiteral("CLEARING_STARTDATE"), QStringLiteral("STAMP_BUY_STARTDATE"),
                                QStringLiteral("STAMP_BUY_TYPE")});
    const QDate clearingStart = nse.date(QStringLiteral("CLEARING_STARTDATE"));
    // An invalid QDate sorts before every valid one, so without the isValid test an unset start
    // would count as long past. The start day is included: with a start on the 10th, the 9th gives
    // false and the 10th true.
    d.clearingStarted = clearingStart.isValid() && tradeDate >= clearingStart;
    d.activePassive = text("ACTIVE_FLAG") == QLatin1String("Y") && !d.clearingStarted;
    const QDate stampBuyStart = nse.date(QStringLiteral("STAMP_BUY_STARTDATE"));
    d.stampBuyStarted = stampBuyStart.isValid() && tradeDate >= stampBuyStart;
    // Until stamp on purchases has started the type is C, whatever the NSE row holds.
    d.stampBuyType = d.stampBuyStarted ? nse.text(QStringLiteral("STAMP_BUY_TYPE")) : QStringLiteral("C");
    return d;
}

}  // namespace velto::billing
