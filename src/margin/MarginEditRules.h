#pragma once

#include "DepositRequest.h"
#include "MarginSave.h"
#include "MarginStatementData.h"

#include <QString>
#include <QStringList>

namespace velto::margin {

// What the day's margin editing does differently per exchange, and nothing
// else: the NSE, BSE and USE window and the MCX-SX window share the rest.
struct MarginEditRules {
    QStringList exchanges;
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

    // The run's rule switches; the screen adds its boxes and dates.
    DepositRequest depositRequest(const QString& exchange) const;
    // The same for Save and for the statements.
    MarginSaveRequest saveRequest(const QString& exchange) const;
    MarginStatementRequest statementRequest(const QString& exchange) const;
};

}  // namespace velto::margin
