#include "OptionBillRun.h"

#include "FuturesDataChecks.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"

namespace velto::billing {

void OptionBillRun::prepareTables() { OptionSettlement::prepare(s_); }

// In place of the futures run's master checks: with GST charged on the
// day, its four accounts and the exchange's default state.
void OptionBillRun::masterChecks() {
    if (!gstCharged())
        return;
    for (const char* account : {"CGST", "SGST", "IGST", "UTT"})
        if (!PartyExists(s_, QLatin1String(account)))
            throw Stop{BillRunEnd::Refused,
                       ui::Message{QStringLiteral("Message"),
                                   QLatin1String(account) + QStringLiteral(" Code Doesn't Exist,Open it First"),
                                   ui::Icon::Information, ui::Buttons::Ok}};
    const std::optional<ParameterRow> row = ParameterRow::of(s_, request().exchange, {QStringLiteral("DEF_STCODE")});
    if (!row || row->text(QStringLiteral("DEF_STCODE")).isEmpty())
        refuse(QStringLiteral("Default State Code not Defined in Para"));
}

// Phase B: blank codes, the brokerage list, and for the expiry bills the
// symbols' expiry prices, one per symbol and day.
void OptionBillRun::dataChecks() {
    const QDate day = request().tradeDate;
    const QString& exchange = request().exchange;
    blankCodesAndBrokerage();
    if (request().type != BillType::OptExp)
        return;
    caption(QStringLiteral("Checking Closing Rates"));
    // Every open position expiring on the day is settled at its symbol's
    // price, traded on the day or not: the positions are held here, as the
    // cancellation will leave them, and the settlement reads them.
    const OptionSettlement expiry = settlement();
    expiry.holdPositions(s_, true);
    if (const QString refusal = expiry.priceRefusal(
            s_, FuturesDataChecks::withoutClosingRate(s_, day, exchange, request().type, request().client));
        !refusal.isEmpty())
        refuse(refusal);
}

OptionSettlement OptionBillRun::settlement() const {
    OptionSettlement settlement;
    settlement.tradeDate = request().tradeDate;
    settlement.exchange = request().exchange;
    settlement.client = request().client;
    settlement.brokerageOnExpiry = request().brokerageOnExpiry;
    return settlement;
}

void OptionBillRun::generateTrades() {
    OptionSettlement settlement = this->settlement();
    settlement.progress = [this](int lineNo, const QString& text) {
        step(lineNo);
        caption(text);
    };
    // An expiry run's checks held the positions: it generates nothing
    // without them.
    result().generatedTrades += settlement.run(s_, request().type, PositionsState::Held);
}

void OptionBillRun::postBillAmounts() {
    const bool daily = request().type == BillType::OptDly;
    const QString head = daily ? QStringLiteral("Daily Option Bill(") : QStringLiteral("Option Expiry Bill(");
    BillLines lines;
    lines.narration =
        head + shownExchange() + QStringLiteral("CDS) - ") + request().tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
    lines.scripCode = QStringLiteral("OPTDLY");
    lines.stockNarration = head + shownExchange() + QStringLiteral(")-");
    postBillLines(lines);
}

// The futures run's postings with the turnover tax and its service tax
// after the GST, the three service-tax narrations of the option bills, and
// the option run's steps.
QList<BillRun::ChargePosting> OptionBillRun::chargePostings() const {
    QList<ChargePosting> table = chargeTable();
    const auto take = [&](const QString& column) {
        for (qsizetype i = 0; i < table.size(); ++i)
            if (table[i].column == column)
                return table.takeAt(i);
        throw std::logic_error("no charge posting " + column.toStdString());
    };
    const ChargePosting turnoverTax = take(QStringLiteral("NSETAX"));
    const ChargePosting turnoverStax = take(QStringLiteral("STAX_TURN"));
    qsizetype afterGst = 0;
    while (afterGst < table.size() && table[afterGst].column != QLatin1String("STAMP"))
        ++afterGst;
    table.insert(afterGst, turnoverStax);
    table.insert(afterGst, turnoverTax);
    static const QHash<QString, std::pair<int, const char*>> kOwn{
        {"STAX", {3, nullptr}},     {"SBC_STAX", {3, nullptr}},
        {"KKC_STAX", {3, nullptr}}, {"TOT", {3, nullptr}},
        {"CGST", {3, nullptr}},     {"SGST", {3, nullptr}},
        {"IGST", {3, nullptr}},     {"UTT", {3, nullptr}},
        {"NSETAX", {4, nullptr}},   {"STAX_TURN", {5, nullptr}},
        {"STAMP", {6, nullptr}},    {"STAX_STAMP", {6, nullptr}},
        {"TAX1", {7, nullptr}},     {"STAX_TAX1", {7, "STAX on Tax1 Chrg for "}},
        {"TAX2", {8, nullptr}},     {"STAX_TAX2", {8, "STAX on Tax2 Chrg for "}},
        {"TAX3", {8, nullptr}},     {"STAX_TAX3", {8, "STAX on TAX3 Chrg for "}},
    };
    for (ChargePosting& p : table) {
        const auto own = kOwn.constFind(p.column);
        if (own == kOwn.cend())
            continue;  // the TAX4 parts keep the futures run's steps
        p.lineNo = own->first;
        if (own->second)
            p.nameAfter(QString::fromLatin1(own->second));
    }
    return table;
}

bool OptionBillRun::assignsGstBillNumbers() const {
    const QString& company = s_.vars.companyName;
    return company.startsWith(QLatin1String("COR")) || company.startsWith(QLatin1String("XUP")) ||
           company.startsWith(QLatin1String("QUTAV"));
}

// The daily premium bills of clients whose exchange trades of the day hold
// no futures; never the expiry bills.
SqlCondition OptionBillRun::fixedTax4Bills() const {
    if (request().type != BillType::OptDly)
        return {};
    return {QStringLiteral("EXISTS (SELECT 1 FROM %1 t WHERE t.CLIENTCODE = b.CLIENTID AND t.TRADE_DATE = b.BDATE "
                           "AND t.EXCHANGE = b.EXCHANGE AND t.TRADESTATUS IN ('11', '12')) AND NOT EXISTS "
                           "(SELECT 1 FROM %1 t WHERE t.CLIENTCODE = b.CLIENTID AND t.TRADE_DATE = b.BDATE "
                           "AND t.EXCHANGE = b.EXCHANGE AND t.TRADESTATUS IN ('11', '12') "
                           "AND t.INSTRUMENT_TYPE LIKE 'FUT%')")
                .arg(s_.table(tables::CUTRNMAST)),
            {}};
}

}  // namespace velto::billing
