#pragma once

#include "ExchangeFiles.h"
#include "NseTradeFile.h"

#include <QList>
#include <functional>

namespace velto::demo {

// A client of the demo company and the brokerage his slab charges on NSE.
struct DemoClient {
    QString code;
    QString name;
    QString basis;  // "Unit": `perLot` rupees a lot; "Value": `rate` per cent of the price
    double perLot = 0;
    double rate = 0;
    QString method;    // "Charge" or "Pay"
    int decimals = 4;  // of the rate a unit
};

// The files of one day, as the exchanges and the bank publish them.
struct DayFiles {
    QString contracts;  // the contract master of the month
    QString prices;     // the day's closing prices
    QString rates;      // the bank's reference rates
    QString trades;     // the day's NSE trade file
};

// A trading day of a generated company on NSE, the same for the same seed
// and size: its clients, the month's contracts, and the day's trades drawn
// one by one (never held together, so that a day of a million trades takes
// the memory of one).
class DemoDay {
public:
    static inline const QString kMember = QStringLiteral("12345");    // the member's code at NSE
    static inline const QString kProCode = QStringLiteral("PRO01");   // his own account
    static inline const QString kBroker = QStringLiteral("BROKER");   // the clearing member's account
    static inline const QString kUnmapped = QStringLiteral("ZZ999");  // the late client's code
    static constexpr int kLot = 1000;                                 // units of currency a contract

    DemoDay(quint32 seed, qint64 trades, const QDate& day = QDate(2012, 3, 26));

    QDate day() const { return day_; }
    qint64 size() const { return trades_; }
    // The clients the company has opened.
    const QList<DemoClient>& clients() const { return clients_; }
    // A client who trades the day before his account is opened: the day's
    // file carries his code, the client master does not yet.
    const DemoClient& lateClient() const { return late_; }
    // The month's contracts: futures of four pairs and a cross pair for three
    // expiries, options at several strikes.
    const QList<ContractRow>& contracts() const { return contracts_; }
    // The contracts the day trades (the rupee futures).
    QList<ContractRow> traded() const;

    // Every trade of the day in file order: buys and sells of several
    // clients a contract, squared-off pairs, a few of the unmapped code.
    void forEachTrade(const std::function<void(const NseTradeLine&)>& take) const;

    // Writes the day's files into `folder`, under the names the exchanges use.
    DayFiles writeFiles(const QString& folder) const;

private:
    quint32 seed_;
    qint64 trades_;
    QDate day_;
    QList<DemoClient> clients_;
    DemoClient late_;
    QList<ContractRow> contracts_;
};

}  // namespace velto::demo
