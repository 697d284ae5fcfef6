#pragma once

#include "common/Session.h"
#include "platform/reports/RowSource.h"

#include <QDate>
#include <QString>
#include <stdexcept>

// The margin statement's rows: per client the margins of the exchange's MG13
// file and the deposit held against them and, in the new form, the
// client's collateral securities with their value.
namespace velto::margin {

// "Report1", "Report2", "Report3" go to paper and "report.txt";
// "Daily Margin" is the client's statement, one PDF each.
enum class StatementKind { Report1, Report2, Report3, DailyMargin };

// What differs in the statement of an exchange (MarginEditRules). MCX-SX
// states its file's regular and special margins against the total margin,
// names its clearing corporation, takes only collateral deposited for it (or
// for none) and lists an illiquid scrip at no value rather than leaving it out.
struct StatementRules {
    bool regularAndSpecialMargins = false;
    QString clearingCorporation;  // the EXCHANGE field; empty: the row's exchange
    QString newDailyMarginLayout = QStringLiteral("Mg13_New_Nse");
    QString plainDailyMarginLayout = QStringLiteral("mg13");
    int report1And3CharactersPerInch = 15;  // "Report2" is always at 15
    bool collateralOfExchangeOnly = false;  // also at the price file's prices
    bool illiquidAtNoValue = false;         // "Ignore Iliquid Scrip (Curr)" only at the rate file's
};

struct MarginStatementRequest {
    QDate marginDate;
    QString exchange;
    QDate asOnDate;  // securities deposited up to this day; none when it is not given
    QDate rateDate;  // the price day of the securities where rates come from RATEFILE
    StatementKind kind = StatementKind::Report1;
    bool newForm = false;          // "New": with the securities
    bool shortOnly = false;        // "Short Only": deposit below the row's total margin
    bool interestFutures = false;  // "NSE Interest Future Index": CUMARGIN_INTFUT
    bool ignoreIlliquid = false;   // "Ignore Iliquid Scrip (Curr)"
    bool excludeElm = false;       // "Exclude ELM Variance Apply" (RATEFILE pricing only)
    QString client;                // one client; empty: every client of the day
    StatementRules rules;
    // "KWO*": collateral at the prices of this day alone (the latest price
    // day on or before the margin date).
    bool pinCollateralPrices = false;
    QDate collateralPriceDate;
    // "COR", "KUF" and "Q V" print "Daily Margin" on the lists' printers too.
    bool dailyMarginOnListPrinter = false;
};

// The three shapes of the rows, each in the order of its fields below;
// rows come by client code (then scrip name), margin amounts NULL as 0.
// Plain: WDATE, CLIENTCD, PAR_NAME, ACTUALCODE, MARGIN (the initial margin),
//   MTMVALUE, DEPOSITMARGIN, INITMARGIN, SPLMGN1 (with the net buy premium),
//   SECURITYCR, MARGINCR (with the FDR value), MARGINADJUST, DEMVAL, CASHCR,
//   PAR_ADD1, PAR_ADD2, PAR_ADD3, PHNOS, EMAILNO, ADDMAR (0), EXCHANGE.
// With securities: the same but SPLMGN1 after MARGIN and plain, MARGINCR
//   plain, then SCRIPCD (the scrip's name), QTY, SEC_VALUE, CLOSPRICE,
//   VARIANCE, once per security the client holds (once, empty, when none).
//   A scrip without a price has neither price nor value.
// Rates of the day: as with securities without SPLMGN1, MARGIN being the
//   total margin; prices from RATEFILE (NSE's, else BSE's, on the rate date),
//   only securities of the exchange (or of none); no price values 0.
report::RowSource plainStatementRows(const Session& s, const MarginStatementRequest& request);
report::RowSource securitiesStatementRows(const Session& s, const MarginStatementRequest& request);
report::RowSource ratesStatementRows(const Session& s, const MarginStatementRequest& request);
// MCX-SX: WDATE, CLIENTCD, PAR_NAME, ACTUALCODE, MARGIN (the total margin),
//   MTMVALUE, DEPOSITMARGIN, INITMARGIN, SECURITYCR, MARGINCR (with the FDR
//   value unless "New"), MARGINADJUST, DEMVAL, CASHCR, REGMGN, SPLMGN,
//   PAR_ADD1, PAR_ADD2, PAR_ADD3, PHNOS, EMAILNO, ADDMAR (0), EXCHANGE (the
//   clearing corporation); with "New" then SCRIPCD, QTY, SEC_VALUE,
//   CLOSPRICE, VARIANCE and ILIQUID, an illiquid scrip at value and variance 0.
report::RowSource regularAndSpecialStatementRows(const Session& s, const MarginStatementRequest& request);

// The shape the request and the firm take: MCX-SX's own; else plain unless
// "New" is ticked, then the rates of the day for the firm "TIZ", else with
// securities.
// Throws StatementRefused when a deposited scrip has two prices.
report::RowSource marginStatementRows(const Session& s, const MarginStatementRequest& request);

// A statement that cannot be made right: the reason is shown as is.
class StatementRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString text() const { return QString::fromStdString(what()); }
};

// The clients who get a "Daily Margin" statement of the day: those with
// margin rows of any file type but MG16 and MG17, by client code, whether
// or not they have an e-mail address.
QStringList statementClients(const Session& s, const MarginStatementRequest& request);

}  // namespace velto::margin
