#include "MarginEditRules.h"

namespace velto::margin {

namespace {

MarginEditRules nseBseUse() {
    MarginEditRules r;
    r.exchanges = {QStringLiteral("NSE"), QStringLiteral("USE"), QStringLiteral("BSE")};
    return r;
}

// MCX-SX's file carries regular and special margins, its currency balance is
// the member's NSE segment, and its own accounts are no clients.
MarginEditRules mcxSx() {
    MarginEditRules r;
    r.exchanges = {QStringLiteral("MCX")};
    r.parts = MarginParts::RegularAndSpecial;
    r.cushionSkipsNonDepositRows = true;
    r.currencyBalanceExchange = QStringLiteral("NSE");
    r.collateralOfExchangeOnly = true;
    r.capitalStockAtScripVariance = true;
    r.otherExchangeMargin = false;
    r.statement.regularAndSpecialMargins = true;
    r.statement.clearingCorporation = QStringLiteral("MCCIL");
    r.statement.newDailyMarginLayout = QStringLiteral("mg13_new");
    r.statement.plainDailyMarginLayout = QStringLiteral("mg13_MCX");
    r.statement.report1And3CharactersPerInch = 12;
    r.statement.collateralOfExchangeOnly = true;
    r.statement.illiquidAtNoValue = true;
    r.dailyMarginOnFirmsListPrinter = true;
    return r;
}

}  // namespace

const MarginEditRules& MarginEditRules::of(const QString& exchange) {
    static const MarginEditRules nse = nseBseUse(), mcx = mcxSx();
    return mcx.exchanges.contains(exchange) ? mcx : nse;
}

DepositRequest MarginEditRules::depositRequest(const QString& exchange) const {
    DepositRequest r;
    r.exchange = exchange;
    r.currencyBalanceExchange = currencyBalanceExchange;
    r.collateralOfExchangeOnly = collateralOfExchangeOnly;
    r.capitalStockAtScripVariance = capitalStockAtScripVariance;
    r.otherExchangeMargin = otherExchangeMargin;
    return r;
}

MarginSaveRequest MarginEditRules::saveRequest(const QString& exchange) const {
    MarginSaveRequest r;
    r.exchange = exchange;
    r.parts = parts;
    r.cushionSkipsNonDepositRows = cushionSkipsNonDepositRows;
    return r;
}

MarginStatementRequest MarginEditRules::statementRequest(const QString& exchange) const {
    MarginStatementRequest r;
    r.exchange = exchange;
    r.rules = statement;
    return r;
}

}  // namespace velto::margin
