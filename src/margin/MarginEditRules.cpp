/*
 * Builds two fixed rule sets for editing a day's margins and hands out the one that serves an
 * exchange. of() makes both once and returns a shared constant, which is then asked for grid
 * columns and for requests already carrying the exchange's switches. The first set lives on the
 * defaults declared in the struct; the second overrides them field by field, so changing a default
 * changes the first set and perhaps the second.
 */
#include "MarginEditRules.h"

namespace velto::margin {

namespace {

using C = MarginCell;

// These helpers fill MarginColumn by position: the third value is twoDecimals, the fourth hidden.
// Reordering the struct's fields would silently swap the two flags, as both are bool.
MarginColumn amount(C cell, const char* heading) { return {cell, QString::fromLatin1(heading), true}; }
MarginColumn plain(C cell, const char* heading) { return {cell, QString::fromLatin1(heading)}; }
MarginColumn hidden(C cell, const char* heading) { return {cell, QString::fromLatin1(heading), false, true}; }

// Sets only the exchanges and the columns; every other rule keeps its default from the struct.
MarginEditRules nseBseUse() {
    MarginEditRules r;
    r.exchanges = {QStringLiteral("NSE"), QStringLiteral("USE"), QStringLiteral("BSE")};
    // The order here is the grid's order, and columnOf() counts along it, hidden columns included.
    // Moving an entry renumbers those after it.
    r.columns = {plain(C::FileCode, "File Code"),
                 plain(C::ClientName, "Client Name"),
                 plain(C::ClientId, "Client Id"),
                 amount(C::TotalMargin, "Total Margin"),
                 amount(C::ExtremeLoss, "Extreme Loss"),
                 amount(C::InitialMargin, "Initial Margin"),
                 amount(C::DepositMargin, "Deposit Margin"),
                 plain(C::MarginAc, "Margin A/c"),
                 plain(C::SecurityAc, "Security A/c"),
                 plain(C::DemVal, "Dem Val"),
                 plain(C::FinBal, "Fin Bal"),
                 hidden(C::AdjustMgDr, "Adjust-Mg Dr"),
                 hidden(C::RowId, "Row Id"),
                 plain(C::SpecialMargin, "Spec Margin"),
                 plain(C::ShortFall, "Short Fall"),
                 plain(C::CommBal, "Comm Bal"),
                 plain(C::CurrencyBal, "MCX Currency"),
                 plain(C::BseBal, "BSE Bal"),
                 plain(C::ShortFallWithBalances, "ShortFall with Comm+MCX+BSE Bal"),
                 plain(C::BankReceipt, "Bank Receipt(T+1)"),
                 plain(C::DpPoa, "DP POA"),
                 plain(C::Fdr, "FDR"),
                 plain(C::MtmT1, "MTM T1")};
    return r;
}

// MCX-SX's file carries regular and special margins, its currency balance is
// the member's NSE segment, and its own accounts are no clients.
MarginEditRules mcxSx() {
    MarginEditRules r;
    r.exchanges = {QStringLiteral("MCX")};
    // Regular and special margin stand where the other grid has extreme loss and initial margin.
    // The deposit is shown as a plain number here, and the Adjust-Mg Dr column is visible.
    r.columns = {plain(C::FileCode, "File Code"),
                 plain(C::ClientName, "Client Name"),
                 plain(C::ClientId, "Client Id"),
                 amount(C::TotalMargin, "Total Margin"),
                 amount(C::RegularMargin, "Regular Margin"),
                 amount(C::SpecialMargin, "Special Margin"),
                 plain(C::DepositMargin, "Deposit Margin"),
                 plain(C::MarginAc, "Margin A/c"),
                 plain(C::SecurityAc, "Security A/c"),
                 plain(C::DemVal, "Dem Val"),
                 plain(C::FinBal, "Fin Bal"),
                 plain(C::AdjustMgDr, "Adjust-Mg Dr"),
                 hidden(C::RowId, "Row Id"),
                 plain(C::ShortFall, "Short Fall"),
                 plain(C::CommBal, "Comm Bal"),
                 plain(C::CurrencyBal, "NSE Currency"),
                 plain(C::BseBal, "BSE Bal"),
                 plain(C::ShortFallWithBalances, "ShortFall with Comm+NSE+BSE Bal"),
                 plain(C::BankReceipt, "Bank Receipt(T+1)"),
                 plain(C::DpPoa, "DP POA"),
                 plain(C::Fdr, "FDR")};
    r.shortOnShownDeposit = true;
    r.totalsOfRegularMargin = true;
    r.refreshEmptiesDate = true;
    r.depositRunShowsGrid = false;
    // Has to agree with the fifth and sixth columns above, which show the regular and the special
    // margin.
    r.parts = MarginParts::RegularAndSpecial;
    r.cushionSkipsNonDepositRows = true;
    // The headings "NSE Currency" and "ShortFall with Comm+NSE+BSE Bal" spell this choice out as
    // fixed text, so they must change along with it.
    r.currencyBalanceExchange = QStringLiteral("NSE");
    r.collateralOfExchangeOnly = true;
    r.capitalStockAtScripVariance = true;
    r.otherExchangeMargin = false;
    r.statement.regularAndSpecialMargins = true;
    r.statement.clearingCorporation = QStringLiteral("MCCIL");
    r.statement.newDailyMarginLayout = QStringLiteral("mg13_new");
    r.statement.plainDailyMarginLayout = QStringLiteral("mg13_MCX");
    r.statement.report1And3CharactersPerInch = 12;
    // Separate from the deposit run's switch of the same name above: depositRequest() copies that
    // one, statementRequest() this one. Setting only one would let deposits and statements follow
    // different collateral rules.
    r.statement.collateralOfExchangeOnly = true;
    r.statement.illiquidAtNoValue = true;
    r.dailyMarginOnFirmsListPrinter = true;
    return r;
}

}  // namespace

// Only the MCX list is searched, and case matters; an exchange in neither list, or an empty one,
// gets the first set. The references stay valid for the program's life, and the sets are built on
// the first call.
const MarginEditRules& MarginEditRules::of(const QString& exchange) {
    static const MarginEditRules nse = nseBseUse(), mcx = mcxSx();
    return mcx.exchanges.contains(exchange) ? mcx : nse;
}

// Hidden columns have numbers too: RowId is 13 in both sets. A cell's number can differ between
// them, as SpecialMargin is 14 in the first and 6 in the second, so callers should ask rather than
// keep a constant.
int MarginEditRules::columnOf(MarginCell cell) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].cell == cell)
            return i + 1;
    // Zero is no grid column, so a caller has to test for it before using the number; ExtremeLoss
    // gives it under the MCX rules.
    return 0;
}

// The exchange comes from the caller because one set serves several: NSE, USE and BSE share their
// switches but not their name.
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
    // Copied whole, so a new field in StatementRules reaches the statements without a change here,
    // unlike the switches above that are copied one by one.
    r.rules = statement;
    return r;
}

}  // namespace velto::margin
