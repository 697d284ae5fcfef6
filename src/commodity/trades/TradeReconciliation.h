#pragma once

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::commodity {

// "Trade Checking for Reconciliation": where the signed traded value of an
// exchange's commodity trades, SUM(TRN_QTY * TRADEPRICE), does not come to
// zero, drilled down from the dates of a range to a date's symbols and
// expiries, a symbol's trade numbers and its trades. The grouped levels
// leave out the groups that cancel, compared rounded to six decimals so that
// a group that cancels does so on every engine. Trade dates read
// "05-mar-2024", expiries "05-03-2024". Reads only.
struct ReconLevel {
    QStringList headings;
    QList<QStringList> rows;
};

ReconLevel reconDates(const Session& s, const QString& exchange, const QDate& from, const QDate& to);
ReconLevel reconSymbols(const Session& s, const QString& exchange, const QDate& date);
ReconLevel reconTradeNumbers(const Session& s, const QString& exchange, const QDate& date, const QString& symbol);
// Every trade of the symbol on the date, those that cancel too.
ReconLevel reconTrades(const Session& s, const QString& exchange, const QDate& date, const QString& symbol);

// "05-mar-2024", as the level above hands its date down.
QString reconDateText(const QDate& date);
QDate reconDate(const QString& text);

}  // namespace velto::commodity
