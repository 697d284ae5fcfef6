#include "CommodityPositionFixture.h"
#include "DataCase.h"
#include "common/screens/ScreenRegistry.h"
#include "reports/positions/ActualPosition.h"
#include "reports/screens/AttachScreens.h"
#include "reports/screens/conetpos_act.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::test {
namespace {

using namespace reports::positions;
using reports::conetpos_act;

const QDate kAfter(2024, 3, 16);

// A trade of the walk: quantity (bought positive) at a price, multiplier 1
// unless given.
struct Walked {
    double qty, price, multiplier = 1;
};

struct MatchCase {
    const char* name;
    std::vector<Walked> trades;
    // squared, purchase value, sale value, balance, average, balance value,
    // and the balance's profit at a closing rate of 120
    std::vector<double> figures;
};

class ActualMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ActualMatch, SquaresInSerialOrder) {
    std::vector<ActualTrade> trades;
    double bought = 0, sold = 0;
    for (const Walked& w : GetParam().trades) {
        const double value = std::abs(w.qty) * w.price * w.multiplier;
        ActualTrade t;
        (w.qty > 0 ? t.boughtQty : t.soldQty) = std::abs(w.qty);
        (w.qty > 0 ? t.boughtValue : t.soldValue) = w.qty == 0 ? 0 : value;
        (w.qty > 0 ? bought : sold) += std::abs(w.qty);
        t.tradePrice = w.price;
        t.closeRate = 120;
        t.multiplier = w.multiplier;
        trades.push_back(t);
    }
    const ActualFigures f = matchActual(trades, bought, sold);
    EXPECT_EQ((std::vector<double>{f.squaredQty, f.purchaseValue, f.saleValue, f.balanceQty, f.averageRate,
                                   f.balanceValue, f.balanceProfit()}),
              GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActualMatch,
    ::testing::Values(
        // The first buy is squared whole; the later buy is the balance.
        MatchCase{"BuyTenSellTenBuyFive", {{10, 100}, {-10, 110}, {5, 105}}, {10, 1000, 1100, 5, 105, 525, 75}},
        // The first buy reaches the sales exactly; the second is the balance.
        MatchCase{"BuyFiveBuyFiveSellFive", {{5, 100}, {5, 102}, {-5, 104}}, {5, 500, 520, 5, 102, 510, 90}},
        MatchCase{"SellFourBuyFourSquaresAll", {{-4, 100}, {4, 98}}, {4, 392, 400, 0, 0, 0, 0}},
        // A short balance priced above its mean loses.
        MatchCase{"OnlySales", {{-3, 100}, {-4, 104}}, {0, 0, 0, -7, 102, -714, -126}},
        MatchCase{"OnlyPurchasesTakeThePlainMean", {{1, 100}, {9, 110}}, {0, 0, 0, 10, 105, 1050, 150}},
        // A trade of no quantity is in neither total but is a balance trade.
        MatchCase{"ANoughtTradeStillPrices", {{2, 100}, {0, 90}}, {0, 0, 0, 2, 95, 190, 50}},
        // The crossing buy gives back its excess; left alone, it prices the
        // balance: four left at 100, not at no price.
        MatchCase{"BuyTenSellSix", {{10, 100}, {-6, 110}}, {6, 600, 660, 4, 100, 400, 80}},
        // The average is of the trades wholly past the squared point only.
        MatchCase{"ShortAfterSomePurchases", {{3, 100}, {-5, 110}, {-2, 108}}, {3, 300, 330, -4, 108, -432, -48}},
        // The excess comes off the squared value with the multiplier the
        // value carries; the balance's value and profit are rupees too, its
        // average a rate.
        MatchCase{"MultiplierInEveryRupeeFigure", {{2, 100, 10}, {-1, 110, 10}}, {1, 1000, 1100, 1, 100, 1000, 200}}),
    [](const ::testing::TestParamInfo<MatchCase>& i) { return std::string(i.param.name); });

class ActualPositionReport : public CommodityPositionFixture {
protected:
    ActualPositionReport() {
        session.vars.compPrefix = QStringLiteral("KAV");
        // Gold carried in on the first day and sold on the switch day (the
        // new rate, as the bills charge it from that day), silver bought
        // before it (the old rate), on it and after it, and a call sold
        // without a closing price.
        trade({"C1", kGoldFut, 3, 59000, 0.0, kBefore, "BF"});
        trade({"C1", kGoldFut, -3, 60000, 6.0});
        trade({"C1", kSilver, 1, 71500, 4.0, kBefore});
        trade({"C1", kSilver, 1, 71600, 4.0});
        trade({"C1", kSilver, -1, 71800, 4.0, kAfter});
        trade({"C1", kGoldCe61, -2, 700});
        trade({"C2", kGoldFut, 1, 60000, 0.0, kBefore});
        trade({"C3", kGoldFut, 2, 60000, 0.0, kBefore});
    }
    static ActualPositionRequest overTheRange() {
        ActualPositionRequest r;
        r.exchange = QStringLiteral("MCX");
        r.client = QStringLiteral("C1");
        r.range = true;
        r.firstBf = true;
        r.from = kBefore;
        r.to = kAfter;
        r.closingDate = kDay;
        r.printDate = kAfter;
        return r;
    }
};

TEST_F(ActualPositionReport, TheFileAsTheOfficesPrintIt) {
    DataCase(QStringLiteral("reports/positions/actual-position/range-first-bf"))
        .expectText(QStringLiteral("expected.txt"), actualPositionText(session, overTheRange()));
    // As on the first day nothing is carried apart; a client without
    // settings at the exchange has his totals and no trade rows, so his
    // contract shows its balance at no rate; a client without trades has
    // the heading and the totals, all 0.
    ActualPositionRequest asOn = overTheRange();
    asOn.range = false;
    for (const char* client : {"C3", "C4"}) {
        asOn.client = QLatin1String(client);
        DataCase(QStringLiteral("reports/positions/actual-position/as-on-") + QLatin1String(client))
            .expectText(QStringLiteral("expected.txt"), actualPositionText(session, asOn));
    }
}

// Older data holds some clients' settings twice: the report reads each
// trade once, as it does from one row.
TEST_F(ActualPositionReport, TwinSettingsRowsPrintTheSameFile) {
    twinSettingsRow(QStringLiteral("C1"), QStringLiteral("MCX"));
    DataCase(QStringLiteral("reports/positions/actual-position/range-first-bf"))
        .expectText(QStringLiteral("expected.txt"), actualPositionText(session, overTheRange()));
}

QString printFile(const QTemporaryDir& site) {
    QFile file(site.filePath(QStringLiteral("clerk/report.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Opened by name; View writes the file, Dos Print prints it, and after
// "Client Code is Missing!" Dos Print prints nothing.
TEST_F(ActualPositionReport, ViewsAndPrintsAndRefusesAMissingClient) {
    ScreenRegistry registry;
    reports::attachScreens(registry);
    EXPECT_TRUE(registry.hasWindow("conetpos_act"));

    conetpos_act w(session);
    EXPECT_EQ(w.windowTitle(), "Net Position on Actual Basis");
    EXPECT_FALSE(w.Check1->isEnabled());
    w.Option2->setChecked(true);
    EXPECT_TRUE(w.Check1->isEnabled());
    w.Check1->setChecked(true);
    w.Option1->setChecked(true);
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.Check1->isEnabled());

    w.Text1->setText(QStringLiteral("C1"));
    w.DTP1->setDate(kBefore);
    w.DTP2->setDate(kAfter);
    w.DTP3->setDate(kDay);
    w.Command1->click();
    const QString viewed = printFile(site);
    EXPECT_EQ(viewed, actualPositionText(session, w.request()));
    EXPECT_TRUE(viewed.contains("As on Date :14-03-2024"));
    w.Command4->click();
    EXPECT_EQ(print.printed(), viewed);

    w.Text1->clear();
    w.Command4->click();
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(dialogs.last().text, "Client Code is Missing!");
    EXPECT_EQ(printFile(site), viewed);
}

}  // namespace
}  // namespace velto::test
