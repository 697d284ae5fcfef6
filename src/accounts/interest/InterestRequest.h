#pragma once

#include <QDate>
#include <QString>

namespace velto::accounts {

// What one interest run on debit balances is asked to do: the cycle, which
// clients and movements count, the rate and the way interest is charged.
struct InterestRequest {
    QString cycleNo;  // "0003"; empty until a cycle is chosen
    QDate from, to;   // the cycle's first and last day
    // The client range counts only with both ends.
    QString clientFrom, clientTo;
    QString branch;                            // only that branch's clients; "HO" also takes clients without one
    QString groupClient;                       // only the clients of that group client
    QString exchange = QStringLiteral("NSE");  // client rates, states, parameters and taxes of this exchange
    double rate = 0;                           // percent a year for clients without a rate of their own
    bool creditBalances = false;               // flat interest also on credit balances
    bool excludeMargin = true;                 // margin lines and the daily-margin accounts left out
    bool slab = false;                         // slab interest instead of the flat rate
    bool unreleasedCheques = false;            // saved, unreleased vouchers counted
    bool collateral = false;                   // deposited securities offset a debit, up to the margin
    bool pledgeable = false;                   // only pledgeable securities, at half their market value
    bool excludeCapitalCodes = false;          // codes the capital-market back office also has left out
    bool taxes = false;                        // service tax with its cesses and GST on the interest

    bool clientRange() const { return !clientFrom.isEmpty() && !clientTo.isEmpty(); }
    // The rate box counts by the number it begins with ("12.5%" is 12.5).
    static double rateOf(const QString& text);
    // Only a capital "Y" switches the taxes on.
    static bool taxesOf(const QString& text) { return text == QLatin1String("Y"); }
};

}  // namespace velto::accounts
