#pragma once

#include "Calendar.h"
#include "demo/files/ExchangeFiles.h"
#include "demo/files/NseTradeFile.h"
#include "demo/files/PositionFiles.h"
#include "demo/margins/MarginFiles.h"

#include <QList>
#include <functional>

namespace velto::demo {

// A client of the demo company and the brokerage his slabs charge on NSE.
struct DemoClient {
    QString code;
    QString name;
    QString basis;  // futures, "Unit": `perLot` rupees a lot; "Value": `rate` per cent of the price
    double perLot = 0;
    double rate = 0;
    QString method;    // "Charge" or "Pay"
    int decimals = 4;  // of the rate a unit
    // Without one his trades are priced as by empty settings ("Charge", 2 decimals).
    bool settingsRow = true;
    double optionPerLot = 0;   // options: rupees a lot
    double sameDayPerLot = 0;  // futures squared off within the day: rupees a lot; 0: no such slab
    QString scheme;            // "LOT": rupees a lot from the ad-hoc charge master, `schemePerLot`
    double schemePerLot = 0;
    QString pan;
    QString branch, subBranch;  // codes of the branch master
    QString bank;               // code of the bank master
    // The GST company's charges on NSE (none for a day of 2012): the
    // turnover tax's, stamp duty's, TAX1's and TAX4's switches ("N" spared,
    // "C", "P" or empty charged), his GST state where it is not his branch's, exempt from
    // GST, paying at least the day's minimum brokerage.
    QString turnTaxSwitch, stampSwitch, tax1Switch;
    QString tax4Switch = QStringLiteral("N");  // TAX4APPLIED, as a new settings row has it
    QString gstState;
    bool gstExempt = false;
    bool minimumBrokerage = false;
};

// The files of one day, as the exchanges and the bank publish them.
struct DayFiles {
    QString contracts;   // the contract master of the month
    QString prices;      // the day's closing prices
    QString rates;       // the bank's reference rates
    QString trades;      // the day's NSE trade file
    QString positions;   // the day's NSE position file (PS03)
    MarginFiles margin;  // the day's NSE margin files
    QString span;        // the clearing corporation's risk-parameter (SPAN) file of the day
};

// A trading day of a generated company on NSE, the same for the same seed
// and size: its clients, the month's contracts, and the day's trades drawn
// one by one (never held together, so that a day of a million trades takes
// the memory of one).
class DemoDay {
public:
    static inline const QString kMember = QStringLiteral("12345");         // the member's code at NSE
    static inline const QString kProCode = QStringLiteral("PRO01");        // his own account
    static inline const QString kBroker = QStringLiteral("BROKER");        // the clearing member's account
    static inline const QString kUnmapped = QStringLiteral("ZZ999");       // the late client's code
    static inline const QString kMarginControl = QStringLiteral("EMARG");  // takes the margin postings' contra lines
    static inline const QString kPenaltyControl =
        QStringLiteral("PENALTY");     // takes the shortfall penalties' contra lines
    static constexpr int kLot = 1000;  // units of currency a contract
    // The control account of the clients' option MTM.
    static inline const QString kOptionMtmAccount = QStringLiteral("OPTMTMCTRL");

    static inline const QDate kFirstDay = QDate(2012, 3, 27);                      // the day before the March expiry
    static inline const QDate kGstFirstDay = kFirstDay.addDays(kGstEraShiftDays);  // its GST twin

    DemoDay(quint32 seed, qint64 trades, const QDate& day = kFirstDay, int clients = 40);

    QDate day() const { return day_; }
    qint64 size() const { return trades_; }
    // The clients the company has opened.
    const QList<DemoClient>& clients() const { return clients_; }
    // A client who trades the day before his account is opened: when asked
    // for, the day's file carries his code, the client master does not yet.
    // The standard day maps every trade.
    const DemoClient& lateClient() const { return late_; }
    void setLateClientTrades(bool trades) { lateTrades_ = trades; }
    // The month's contracts: futures of four pairs and a cross pair for three
    // expiries, options at several strikes.
    const QList<ContractRow>& contracts() const { return contracts_; }
    // The contracts the day trades: those not yet expired.
    QList<ContractRow> traded() const;
    // The central bank's reference rates of the day by cross pair, as the
    // rate file gives them: the rupees of the pair's second currency.
    QList<std::pair<QString, double>> referenceRates() const;

    // Every trade of the day in file order: buys and sells of several
    // clients a contract (rupee, yen and cross futures, rupee options),
    // squared-off pairs, a few of the unmapped code.
    void forEachTrade(const std::function<void(const NseTradeLine&)>& take) const;

    // Writes the day's files into `folder`, under the names the exchanges use.
    DayFiles writeFiles(const QString& folder) const;
    // Writes the day's MCX commodity trade file ("TRD20120327.CSV") into
    // `folder`: the mapped clients' trades as trades of the commodity
    // future. Returns its path.
    QString writeCommodityFile(const QString& folder) const;

    // Writes the day's PS03 file to `path`: a line per client and contract
    // still open, brought forward from the demo days before it in its era
    // (as if each had been traded in full) and the day's trades on top.
    void writePositionFile(const QString& path) const;

private:
    quint32 seed_;
    qint64 trades_;
    QDate day_;
    QList<DemoClient> clients_;
    DemoClient late_;
    bool lateTrades_ = false;
    QList<ContractRow> contracts_;
};

}  // namespace velto::demo
