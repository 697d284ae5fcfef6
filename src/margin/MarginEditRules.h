#pragma once

#include "DepositRequest.h"
#include "MarginSave.h"
#include "MarginStatementData.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velto::margin {

// What a column of the margin grid shows of a row.
enum class MarginCell {
    FileCode,
    ClientName,
    ClientId,
    TotalMargin,
    ExtremeLoss,
    InitialMargin,
    RegularMargin,
    SpecialMargin,
    DepositMargin,
    MarginAc,
    SecurityAc,
    DemVal,
    FinBal,
    AdjustMgDr,  // always shown empty
    RowId,
    ShortFall,
    CommBal,
    CurrencyBal,  // the other exchange's currency segment
    BseBal,
    ShortFallWithBalances,
    BankReceipt,
    DpPoa,
    Fdr,
    MtmT1,
};

struct MarginColumn {
    MarginCell cell;
    QString heading;
    bool twoDecimals = false;  // "0.00"; otherwise the plain number
    bool hidden = false;
};

// What the day's margin editing does differently per exchange, and nothing
// else: the NSE, BSE and USE window and the MCX-SX window share the rest.
struct MarginEditRules {
    QStringList exchanges;
    // The grid from its first column on.
    QList<MarginColumn> columns;
    // The short colour: the deposit as shown (negatives as 0) below the
    // margin, or the stored one.
    bool shortOnShownDeposit = false;
    // "Total Init Margin" of the regular margins, "Total Extreme Loss" 0:
    // the file has no extreme loss.
    bool totalsOfRegularMargin = false;
    // Refresh empties the date box rather than setting it to today.
    bool refreshEmptiesDate = false;
    // The deposit run shows the grid again; otherwise typed edits stay until Save.
    bool depositRunShowsGrid = true;
    // Which stored margins the two cells beside "Total Margin" hold.
    MarginParts parts = MarginParts::ExtremeLossAndInitial;
    // "+1500" leaves the MG16 and MG17 rows alone (a NULL file type is MG13's).
    bool cushionSkipsNonDepositRows = false;
    // The deposit run's rules for these exchanges.
    QString currencyBalanceExchange = QStringLiteral("MCX");
    bool collateralOfExchangeOnly = false;
    bool capitalStockAtScripVariance = false;
    bool otherExchangeMargin = true;
    // The statements' shape, layouts and print widths.
    StatementRules statement;
    // The firms that print the lists on their own printers ("COR", "KUF",
    // "Q V") print "Daily Margin" there too.
    bool dailyMarginOnFirmsListPrinter = false;

    static const MarginEditRules& of(const QString& exchange);

    // The grid column (counted from 1) showing `cell`; 0 when none does.
    int columnOf(MarginCell cell) const;

    // The run's rule switches; the screen adds its boxes and dates.
    DepositRequest depositRequest(const QString& exchange) const;
    // The same for Save and for the statements.
    MarginSaveRequest saveRequest(const QString& exchange) const;
    MarginStatementRequest statementRequest(const QString& exchange) const;
};

}  // namespace velto::margin
