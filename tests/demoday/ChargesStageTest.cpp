#include "ReferenceRates.h"
#include "TestDatabase.h"
#include "billing/BillType.h"
#include "common/Rounding.h"
#include "demo/ChargeMasters.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

// The day's charges of the demo company in its GST year, on the near
// month's expiry: every client's futures, expiring futures and option bills
// checked column by column against figures worked out here from the day's
// files, the company's rate rows and the clients' switches; a second run
// changes nothing.
namespace velto::test {
namespace {

using billing::BillType;
using Amount = std::optional<double>;

const BillType kTypes[] = {BillType::DlyMtm, BillType::DlyExp, BillType::OptDly};
constexpr double kCgst = 9, kSgst = 9, kUtt = 9, kIgst = 18;  // the rates of a company since July 2017

Amount stored(const Amount& v) { return v ? Amount(roundDecimal(*v, 2) + 0.0) : std::nullopt; }
QString shown(const Amount& v) { return v ? QString::number(*v, 'f', 2) : QStringLiteral("~"); }

// One client's trades of one bill, from the trade file.
struct BillTrades {
    double turnover = 0;  // quantity times the amount price, by the contract's multiplier
    double amount = 0;    // what the client is owed: sales less purchases
    qint64 trades = 0;
    double brokerage = 0;  // from the trade book, which the brokerage stage checks
};

// A rate of the company's rate rows for one client, each value from the
// nearest of his levels where it is set: his own row, his state's and his
// branch's (stamp duty), the exchange's default.
struct Rate {
    Amount rate, maximum;
    std::optional<QString> basis;
    bool fixed = false;
};
Rate rateOf(const char* taxType, const demo::DemoClient& c, const QString& state, bool option) {
    QStringList levels{c.code};
    if (QLatin1String(taxType) == QLatin1String("STAMP"))
        levels << state << c.branch;
    levels << QStringLiteral("ZZZZZZ");
    Rate r;
    for (const QString& level : levels)
        for (const demo::DemoRate& row : demo::chargeRates()) {
            if (QLatin1String(row.taxType) != QLatin1String(taxType) || QLatin1String(row.code) != level)
                continue;
            if (!r.rate) {
                r.rate = option ? row.options.value_or(row.rate) : row.rate;
                r.fixed = row.fixed;
            }
            if (!r.maximum && row.maximum)
                r.maximum = row.maximum;
            if (!r.basis && row.basis)
                r.basis = QString::fromLatin1(row.basis);
        }
    return r;
}

QString stateOf(const QString& branch) {
    return branch == QLatin1String("BLR")   ? QStringLiteral("29")
           : branch == QLatin1String("CHD") ? QStringLiteral("04")
                                            : QStringLiteral("27");
}

class ChargesStageTest : public DatabaseTest {
protected:
    ChargesStageTest() : day(21, kTrades, demo::tradingDays(2, demo::DemoDay::kGstFirstDay)[1]) {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, day);
    }

    static constexpr qint64 kTrades = 1500;

    // Each client's trades by bill, worked from the files: the bank's rate
    // prices a cross pair in rupees, the yen trades by the hundred.
    QMap<QString, BillTrades> fromFiles(const demo::DayFiles& files) {
        const QMap<QString, double> rupeesOf = rupeesByCrossPair(files.rates);
        QMap<QString, BillTrades> bills;
        QFile trades(files.trades);
        EXPECT_TRUE(trades.open(QIODevice::ReadOnly));
        const QString expiry = day.day().toString(QStringLiteral("dd MMM yyyy")).toUpper();
        while (!trades.atEnd()) {
            const QList<QByteArray> f = trades.readLine().trimmed().split(',');
            const QString symbol = QString::fromLatin1(f[2]);
            const bool option = f[3] == "OPTCUR";
            const BillType type = option                                          ? BillType::OptDly
                                  : QString::fromLatin1(f[4]).toUpper() == expiry ? BillType::DlyExp
                                                                                  : BillType::DlyMtm;
            const bool yen = symbol.startsWith(QLatin1String("JPY"));
            const qint64 units = (f[12] == "1" ? 1 : -1) * f[13].toLongLong() * (yen ? 100000 : 1000);
            const double price = symbol.endsWith(QLatin1String("INR"))
                                     ? f[14].toDouble()
                                     : roundDecimal(f[14].toDouble() * rupeesOf.value(symbol), 4);
            const double value = double(units) * price * (yen ? 0.01 : 1);
            BillTrades& b = bills[QString::fromLatin1(f[16]) + u'|' + billing::billTypeCode(type)];
            b.turnover += std::abs(value);
            b.amount -= value;
            ++b.trades;
        }
        db::Query q = db().query(
            QStringLiteral("SELECT CLIENTCODE, INSTRUMENT_TYPE, EXPIRYDATE, TRN_BROK FROM %1 WHERE TRADE_DATE = ?")
                .arg(table(tables::CUTRNMAST)),
            {day.day()});
        while (q.next()) {
            const BillType type = q.text(1) == QLatin1String("OPTCUR") ? BillType::OptDly
                                  : q.date(2) == day.day()             ? BillType::DlyExp
                                                                       : BillType::DlyMtm;
            bills[q.text(0) + u'|' + billing::billTypeCode(type)].brokerage += q.number(3);
        }
        return bills;
    }

    // Each client's bills of the day as the charges should leave them,
    // built in the run's order: the minimum brokerage counts what the day's
    // earlier bills took.
    QMap<QString, QString> expected(const QMap<QString, BillTrades>& trades) {
        QMap<QString, QString> bills;
        for (const demo::DemoClient& c : day.clients()) {
            const QString state = stateOf(c.branch);
            const bool pays = c.settingsRow && c.method.startsWith(u'P');
            // A client without settings reads as empty settings: everything charged.
            const auto switchOf = [&c](const QString& stored) { return c.settingsRow ? stored : QString(); };
            double brokerageOfDay = 0;
            for (BillType type : kTypes)
                brokerageOfDay += trades.value(c.code + u'|' + billing::billTypeCode(type)).brokerage;
            double topUpBilled = 0;  // by the day's earlier bills
            double stampBilled = 0;  // likewise, before any maximum
            for (BillType type : kTypes) {
                // A bill of each type the client traded, none of the others.
                const QString key = c.code + u'|' + billing::billTypeCode(type);
                if (!trades.contains(key))
                    continue;
                const BillTrades t = trades.value(key);
                const bool option = type == BillType::OptDly;
                // Every charge of an option bill on the premium: the rows
                // name "P" or no basis.
                const auto charge = [&](const char* taxType, const QString& spared) -> Amount {
                    if (spared == QLatin1String("N"))
                        return 0.0;
                    const Rate r = rateOf(taxType, c, state, option);
                    if (!r.rate)
                        return std::nullopt;
                    return t.turnover * *r.rate / 100;
                };
                // A charge the client's switch marks "P" is paid to him,
                // once it is worked out (the stamp rounded up and capped).
                const auto paidIfMarked = [](Amount& a, const QString& marked) {
                    if (a && marked == QLatin1String("P"))
                        *a = -*a;
                };
                // The stamp's maximum holds for each bill alone: the
                // company leaves MAX_STAMP_COMB_BILL at its "N".
                Amount stamp = charge("STAMP", switchOf(c.stampSwitch));
                if (stamp) {
                    stamp = ceilDecimal(*stamp);
                    const Amount maximum = rateOf("STAMP", c, state, option).maximum;
                    if (maximum && *stamp > *maximum) {
                        stamp = *maximum;
                        ++stampsCapped;
                    } else if (maximum && stampBilled + *stamp > *maximum) {
                        ++stampsUnderTheirOwnCap;
                    }
                    stampBilled += *stamp;
                }
                Amount turnoverTax = charge("TRXNTAX", switchOf(c.turnTaxSwitch));
                Amount tax1 = charge("TAX1", switchOf(c.tax1Switch));
                const Amount tax3 = stored(charge("TAX3", QString()));  // every client charged
                Amount tax4 = charge("TAX4", switchOf(c.tax4Switch));
                paidIfMarked(stamp, switchOf(c.stampSwitch));
                paidIfMarked(turnoverTax, switchOf(c.turnTaxSwitch));
                paidIfMarked(tax1, switchOf(c.tax1Switch));
                paidIfMarked(tax4, switchOf(c.tax4Switch));
                // "Pay" turns the brokerage alone; the charges follow their switches.
                const double brokerage = pays ? -std::abs(t.brokerage) : t.brokerage;
                stamp = stored(stamp);
                // TAX4 holds the turnover tax ("010" on its one row): a bill
                // charged TAX4 carries it inside.
                if (stored(tax4).value_or(0) != 0)
                    turnoverTax = 0.0;
                // TAX2 a fixed amount a trade, whatever the brokerage's method.
                const Amount tax2 = stored(t.trades * *rateOf("TAX2", c, state, option).rate);
                Amount topUp;
                const double minimum = *rateOf("TOTMINBROK", c, state, false).rate;
                if (c.minimumBrokerage && c.settingsRow && t.turnover != 0 && minimum > brokerageOfDay + topUpBilled) {
                    topUp = stored(minimum - (brokerageOfDay + topUpBilled));
                    topUpBilled += *topUp;
                }
                const auto staxOf = [](const Amount& a) { return a ? Amount(0.0) : std::nullopt; };
                // GST on brokerage and the charges marked for it, by the
                // client's state against his branch's.
                const QString clientState = c.gstState.isEmpty() ? QStringLiteral("27") : c.gstState;
                const bool same = clientState == state;
                const double taxable = roundDecimal(stored(brokerage).value_or(0) + stored(turnoverTax).value_or(0) +
                                                        stored(tax1).value_or(0) + tax2.value_or(0) +
                                                        stored(tax4).value_or(0) + topUp.value_or(0),
                                                    2);
                const auto gst = [&](bool due, double rate) {
                    return c.gstExempt || !due ? 0.0 : roundDecimal(taxable * rate / 100, 2) + 0.0;
                };
                const bool territory = clientState == QLatin1String("04");
                QStringList columns{
                    QStringLiteral("GROSSAMT ") + shown(stored(t.amount)),
                    QStringLiteral("BROK ") + shown(stored(brokerage)),
                    QStringLiteral("TURNOVER ") + shown(stored(t.turnover)),
                    QStringLiteral("NSETAX ") + shown(stored(turnoverTax)),
                    QStringLiteral("STAMP ") + shown(stamp),
                    QStringLiteral("TAX1 ") + shown(stored(tax1)),
                    QStringLiteral("TAX2 ") + shown(tax2),
                    QStringLiteral("TAX3 ") + shown(tax3),
                    QStringLiteral("TAX4 ") + shown(stored(tax4)),
                    QStringLiteral("STAX ") + shown(0.0),
                    QStringLiteral("STAX_TURN ") + shown(staxOf(turnoverTax)),
                    QStringLiteral("STAX_STAMP ") + shown(staxOf(stamp)),
                    QStringLiteral("STAX_TAX1 ") + shown(staxOf(tax1)),
                    QStringLiteral("STAX_TAX2 ") + shown(staxOf(tax2)),
                    QStringLiteral("STAX_TAX3 ") + shown(staxOf(tax3)),
                    QStringLiteral("TOT ") + shown(topUp),
                    QStringLiteral("CGST ") + shown(gst(same, kCgst)),
                    QStringLiteral("SGST ") + shown(gst(same && !territory, kSgst)),
                    QStringLiteral("IGST ") + shown(gst(!same, kIgst)),
                    QStringLiteral("UTT ") + shown(gst(same && territory, kUtt)),
                    QStringLiteral("TOTAL_CHRG ") + shown(c.gstExempt ? 0.0 : taxable),
                };
                bills.insert(key, columns.join(QStringLiteral(", ")));
            }
        }
        return bills;
    }

    QMap<QString, QString> billed() {
        QMap<QString, QString> bills;
        const QStringList columns{
            QStringLiteral("GROSSAMT"),  QStringLiteral("BROK"),      QStringLiteral("TURNOVER"),
            QStringLiteral("NSETAX"),    QStringLiteral("STAMP"),     QStringLiteral("TAX1"),
            QStringLiteral("TAX2"),      QStringLiteral("TAX3"),      QStringLiteral("TAX4"),
            QStringLiteral("STAX"),      QStringLiteral("STAX_TURN"), QStringLiteral("STAX_STAMP"),
            QStringLiteral("STAX_TAX1"), QStringLiteral("STAX_TAX2"), QStringLiteral("STAX_TAX3"),
            QStringLiteral("TOT"),       QStringLiteral("CGST"),      QStringLiteral("SGST"),
            QStringLiteral("IGST"),      QStringLiteral("UTT"),       QStringLiteral("TOTAL_CHRG")};
        db::Query q = db().query(QStringLiteral("SELECT CLIENTID, BILLTYPE, %1 FROM %2 WHERE BDATE = ? AND "
                                                "EXCHANGE = 'NSE'")
                                     .arg(columns.join(QStringLiteral(", ")), table(tables::CUBILL)),
                                 {day.day()});
        while (q.next()) {
            if (q.text(0) == demo::DemoDay::kBroker || q.text(0) == demo::DemoDay::kProCode)
                continue;  // the member's own accounts
            QStringList values;
            for (int i = 0; i < columns.size(); ++i)
                values << columns[i] + u' ' + shown(q.isNull(i + 2) ? Amount() : Amount(q.number(i + 2) + 0.0));
            bills.insert(q.text(0) + u'|' + q.text(1), values.join(QStringLiteral(", ")));
        }
        return bills;
    }

    const demo::DemoDay day;
    QTemporaryDir folder;
    // Bills whose stamp the maximum cut, and later bills of a client under
    // the maximum alone that a maximum shared over the day would have cut.
    int stampsCapped = 0, stampsUnderTheirOwnCap = 0;
};

TEST_F(ChargesStageTest, EveryClientsChargesToThePaisaAndASecondRunChangesNothing) {
    const demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("day")));
    demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
    ASSERT_EQ(road.importContracts().outcome, Outcome::Done);
    ASSERT_EQ(road.importClosingPrices().outcome, Outcome::Done);
    ASSERT_EQ(road.importReferenceRates().outcome, Outcome::Done);
    ASSERT_EQ(road.importTrades().outcome, Outcome::Done);
    ASSERT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
    ASSERT_TRUE(road.schemeBrokerage().lotCalculated());

    const billing::ChargesResult charged = road.charges();
    ASSERT_EQ(charged.outcome, Outcome::Done) << charged.error.toStdString() << charged.message.text.toStdString();
    for (BillType type : kTypes)
        EXPECT_GT(charged.billsByType.value(billing::billTypeCode(type)), 0)
            << billing::billTypeCode(type).toStdString();
    // The member's own clearing account has no branch: its bills alone go without GST.
    for (const QString& bill : charged.withoutGst)
        EXPECT_TRUE(bill.contains(demo::DemoDay::kBroker) || bill.contains(demo::DemoDay::kProCode))
            << bill.toStdString();

    // The company's TAX4 covers the turnover tax it holds on every bill.
    EXPECT_TRUE(charged.tax4Short.isEmpty()) << charged.tax4Short.join(u'\n').toStdString();
    EXPECT_GT(count(tables::CUBILL, QStringLiteral("BDATE = ? AND CONTROL_TRNX > 0"), {day.day()}), 0);

    const QMap<QString, QString> want = expected(fromFiles(files));
    const QMap<QString, QString> got = billed();
    EXPECT_EQ(got.keys(), want.keys());
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();

    // The day tried what the figures above were meant to: spared and paid
    // charges, a capped stamp and a stamp under the maximum of its own bill
    // alone, the minimum brokerage, GST within a state, in a union territory
    // and across states, an exempt client.
    const auto bills = [this](const QString& condition) {
        return count(tables::CUBILL, QStringLiteral("BDATE = ? AND ") + condition, {day.day()});
    };
    EXPECT_GT(bills(QStringLiteral("NSETAX = 0")), 0);
    EXPECT_GT(bills(QStringLiteral("BROK < 0")), 0);
    EXPECT_GT(bills(QStringLiteral("STAMP < 0")), 0);
    EXPECT_GT(bills(QStringLiteral("TAX1 < 0")), 0);
    EXPECT_GT(bills(QStringLiteral("TOT > 0")), 0);
    EXPECT_GT(bills(QStringLiteral("SGST > 0")), 0);
    EXPECT_GT(bills(QStringLiteral("UTT > 0")), 0);
    EXPECT_GT(bills(QStringLiteral("IGST > 0")), 0);
    EXPECT_GT(bills(QStringLiteral("BROK > 0 AND TOTAL_CHRG = 0")), 0);
    EXPECT_GT(stampsCapped, 0);
    EXPECT_GT(stampsUnderTheirOwnCap, 0);

    const billing::ChargesResult again = road.charges();
    ASSERT_EQ(again.outcome, Outcome::Done) << again.error.toStdString();
    EXPECT_EQ(billed(), got);
}

}  // namespace
}  // namespace velto::test
