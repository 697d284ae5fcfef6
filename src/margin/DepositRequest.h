#pragma once

#include "common/RunResult.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::margin {

// Which sign of the client's balance in the NSE capital-market back office
// counts towards his deposit.
enum class CapitalSign { Credit, Debit, Both };

// "Update Deposit Margin" of the margin day: the screen's dates, settlement
// numbers and switches, each by what it does. The presets are the screen's.
struct DepositRequest {
    QString exchange;
    QDate marginDate;
    QDate asOnDate;     // balances and holdings up to this day
    QDate nextDayDate;  // the T-day; not set: the working day after the margin date
    QString nseSettNo;  // capital-market rates of the NSE back office
    QString bseSettNo;  // its clearing rates
    CapitalSign capitalSign = CapitalSign::Credit;

    bool finBalance = true;               // the client's ledger balance
    bool securityValue = true;            // collateral deposited here
    bool cashMarginBalance = true;        // the client's cash margin account
    bool allExchanges = false;            // local ledger and vouchers of every exchange
    bool otherExchangeMargin = true;      // the F&O margin of the capital market (with capitalBalance)
    bool capitalBalance = false;          // the client's balance in the capital market
    bool commodityBalance = false;        // his balances in the commodity back office
    bool mcxBalance = false;              // his MCX currency balances here
    bool capitalStock = false;            // demat stock in the capital market
    bool ignoreIlliquidCapital = false;   // illiquid scrips left out of demat stock and POA holdings
    bool varianceApply = true;            // haircuts applied to capital-market securities and stock
    bool capitalSecurities = false;       // collateral deposited in the capital market
    bool bseBalance = false;              // his balances in the BSE back office
    bool bankReceipts = false;            // bank receipts due by the settlement day
    bool dpPoa = false;                   // holdings under power of attorney at the depositories
    bool ignoreIlliquidCurrency = false;  // illiquid scrips left out of the firm's own collateral (rate-file valuation)
    bool interestFutures = false;         // the interest-futures margins instead of the day's margins
    bool capitalFdr = false;              // open fixed deposits in the capital market
    bool unclearedCheques = false;        // vouchers not yet released
    bool ignoreOptionMtm = false;         // option MTM debits added back here, left out there
    bool capitalMarginAccount = false;    // the client's margin account in the capital market
    bool capitalOptionSellValue = false;  // his short options in the capital market
    bool excludeElmVariance = false;      // haircuts without the extreme-loss part (rate-file valuation)
    bool foInitialMargin = false;         // F&O margin lines out of the capital balance, its initial margin against
    bool mtmT1 = false;                   // the T-day pass after the day's deposits
    bool ownAccountsAtMargin = false;     // own accounts ("PRO" and more) deposit their margin, after the cap

    // The exchange's own rules (MarginEditRules): whose lines "Fin Bal of ...
    // Currency" reads; collateral of this exchange alone (a deposit without
    // one counts for every exchange), illiquid scrips out with
    // ignoreIlliquidCurrency and, with pinCollateralPrices, only the prices of
    // the latest price day; demat stock at the scrip master's haircut.
    QString currencyBalanceExchange = QStringLiteral("MCX");
    bool collateralOfExchangeOnly = false;
    bool pinCollateralPrices = false;
    bool capitalStockAtScripVariance = false;

    // Customer variants: "COR" and "TIZ" value collateral at the day's rate
    // file, "HBQ" takes the demat stock's haircut from the rate file alone,
    // "Q V J*" matches depository holdings on any DP of the depository.
    QString companyName;
    QString compPrefix;
};

// Done with "Data Updated Successfully" once committed; Refused, before
// anything was written, with every reason listed in `refusals`; Failed and
// rolled back on an error.
struct DepositResult : RunResult {
    QStringList refusals;
    // The last rate day before the margin date (before the T-day when that
    // pass ran), or that date itself: what the screen's statements read.
    QDate rateDate;
    // The latest collateral price day on or before the margin date, or that date.
    QDate collateralPriceDate;
};

}  // namespace velto::margin
