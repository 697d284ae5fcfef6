#pragma once

#include "platform/db/Values.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace velto {
struct Session;
}

namespace velto::reports::turnover {

// The unit the turnover columns are shown in; brokerage and lots stay as they are.
enum class TurnoverUnit { Normal, Lakh, Crore };

// Everything the turnover-brokerage statement reads from its window.
struct TurnoverSelection {
    QDate dateFrom, dateTo;
    QString exchange = QStringLiteral("All");  // an exchange, or "All"
    QString client, symbol, group;
    QString branch;
    QString branchMode = QStringLiteral("Only");  // "Only" or "Exclude"; other texts narrow nothing
    QString subBranch;
    QString proClients;              // client codes separated by ","
    bool strikePlusPremium = false;  // "Strikeprice+Premium"; else "Premium"
    TurnoverUnit unit = TurnoverUnit::Normal;
    bool includeBfCf = false;          // "Include BF/CF"
    bool includeExchangeTrxn = false;  // "Include Exchange Trxn."
    bool excludeExpiry = false;        // "Exclude Expiry Trades"
    bool expiryOnPremium = false;      // "Expiry Trades on the basis of premium"
    bool custodianOnly = false;        // "Custodian Trades Only"
    bool only11 = false;               // "11 Trades Only"
};

// The statements by kind: the thirteen report types and the two custodial
// twins of "None" and "ClientWise".
enum class TurnoverKind {
    None = 0,
    ClientWise = 1,
    ClientDateWise = 2,
    SymbolWise = 3,
    UserIdWise = 4,
    ClientInstrument = 5,
    InstrumentWise = 6,
    CtclIdWise = 7,
    BranchWise = 8,
    SubBranchWise = 9,
    ClientPro = 10,
    CustodialNone = 11,
    MonthWise = 12,
    SymbolExpiry = 13,
    CustodialClientWise = 14,
};

// The report types as the window lists them.
const QStringList& turnoverReportTypes();
// The statement a report type shows: with custodian trades only, "None" (or
// an empty type) and "ClientWise" read the custodial trades and the other
// types have none; nothing for a text that names no type.
std::optional<TurnoverKind> turnoverKind(const QString& reportType, bool custodianOnly);

// What the fifteen kinds return, column by column, under these names.
QStringList turnoverColumns(TurnoverKind kind);
// The three columns the report's statement carries first: the period as the
// date boxes show it and the exchange.
inline const QStringList kReportColumns{QStringLiteral("FDATE"), QStringLiteral("TDATE"), QStringLiteral("EXCHANGE")};

struct TurnoverStatement {
    QString sql;
    db::Params params;
    QStringList columns;  // in the statement's order, report columns first
};

// One grouped statement per kind: an inner sum per grouping key, symbol and
// active/passive flag, added up per key outside. Every typed value is bound;
// rows come ordered by the kind's key ("CtclIdWise" by brokerage, highest
// first), so that both engines list them alike.
class TurnoverQuery {
public:
    static TurnoverStatement statement(const Session& session, TurnoverKind kind, const TurnoverSelection& selection,
                                       bool withReportColumns = false);
};

}  // namespace velto::reports::turnover
