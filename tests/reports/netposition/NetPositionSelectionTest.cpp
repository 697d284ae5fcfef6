#include "common/Session.h"
#include "reports/netposition/NetPositionBatchWriter.h"
#include "reports/netposition/NetPositionSelection.h"
#include "reports/netposition/NetPositionVariants.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using namespace velto::reports::netposition;

namespace {

const QDate kToday(2024, 3, 15);

ProgramVars company(const char* name) {
    ProgramVars v;
    v.companyName = QString::fromLatin1(name);
    return v;
}

// The boxes a rule touches, as one line: what a user sees after the clicks.
QString boxes(const NetPositionSelection& s) {
    return QStringLiteral("%1 bfcf=%2 firstBf=%3 lastCf=%4 open=%5 zero=%6 taxes=%7 optionBf=%8 to=%9 table=%10")
        .arg(s.asOnDate() ? "ason" : "range")
        .arg(s.includeBfCf())
        .arg(s.firstBf())
        .arg(s.lastCf())
        .arg(s.openOnly())
        .arg(s.zeroOnly())
        .arg(s.includeTaxes())
        .arg(s.optionBf())
        .arg(s.dateTo.toString(QStringLiteral("dd-MM-yyyy")))
        .arg(QLatin1String(tradeTable(s.source()).name));
}

TEST(NetPositionSelection, InterlocksFollowTheScreensRules) {
    struct Case {
        const char* name;
        std::function<void(NetPositionSelection&)> clicks;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"opening", [](auto&) {},
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"brought-forward boxes stay off as on a date",
         [](auto& s) {
             s.setFirstBf(true);
             s.setLastCf(true);
             s.setOptionBf(true);
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"a range ticks the taxes", [](auto& s) { s.setDateRange(); },
         "range bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=1 optionBf=0 to= table=CUTRNMAST"},
        {"1st BF unticks BF/CF",
         [](auto& s) {
             s.setIncludeBfCf(true);
             s.setDateRange();
             s.setFirstBf(true);
         },
         "range bfcf=0 firstBf=1 lastCf=0 open=0 zero=0 taxes=1 optionBf=0 to= table=CUTRNMAST"},
        {"BF/CF cannot join Last CF",
         [](auto& s) {
             s.setDateRange();
             s.setLastCf(true);
             s.setIncludeBfCf(true);
         },
         "range bfcf=0 firstBf=0 lastCf=1 open=0 zero=0 taxes=1 optionBf=0 to= table=CUTRNMAST"},
        {"unticking 1st BF unticks Last CF",
         [](auto& s) {
             s.setDateRange();
             s.setFirstBf(true);
             s.setLastCf(true);
             s.setFirstBf(false);
         },
         "range bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=1 optionBf=0 to= table=CUTRNMAST"},
        {"as on a date again clears the range's boxes",
         [](auto& s) {
             s.setDateRange();
             s.dateToEntered(QDate(2024, 3, 20));
             s.setFirstBf(true);
             s.setLastCf(true);
             s.setOptionBf(true);
             s.setAsOnDate();
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"open and zero exclude each other",
         [](auto& s) {
             s.setOpenOnly(true);
             s.setZeroOnly(true);
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=1 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"zero then open",
         [](auto& s) {
             s.setZeroOnly(true);
             s.setOpenOnly(true);
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=1 zero=0 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"custodial, then summary, then summary off reads the trade book",
         [](auto& s) {
             s.setCustodialTrades(true);
             s.setSummaryTable(true);
             s.setSummaryTable(false);
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=0 optionBf=0 to= table=CUTRNMAST"},
        {"the box ticked last names the table",
         [](auto& s) {
             s.setSummaryTable(true);
             s.setCustodialTrades(true);
         },
         "ason bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=0 optionBf=0 to= table=CUCTRNMAST"},
        {"Date From in a range fills Date To",
         [](auto& s) {
             s.setDateRange();
             s.dateFromEntered(QDate(2024, 3, 1));
         },
         "range bfcf=0 firstBf=0 lastCf=0 open=0 zero=0 taxes=1 optionBf=0 to=01-03-2024 table=CUTRNMAST"},
    };
    for (const Case& c : cases) {
        auto s = NetPositionSelection::openingDefaults(company("Kaveri Forex"), QStringLiteral("NSE"), kToday);
        c.clicks(s);
        EXPECT_EQ(boxes(s), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(NetPositionSelection, DateBoxesCopyAsTheScreenDoes) {
    auto s = NetPositionSelection::openingDefaults(company("Kaveri Forex"), QStringLiteral("NSE"), kToday);
    EXPECT_EQ(s.dateFrom, kToday);
    EXPECT_EQ(s.closingDate, kToday);
    s.dateFromEntered(QDate(2024, 3, 1));
    // As on a date only the closing-price day follows.
    EXPECT_EQ(s.closingDate, QDate(2024, 3, 1));
    EXPECT_FALSE(s.dateTo.isValid());
    s.setDateRange();
    s.dateToEntered(QDate(2024, 3, 8));
    EXPECT_EQ(s.closingDate, QDate(2024, 3, 8));
    EXPECT_EQ(s.dateFrom, QDate(2024, 3, 1));
}

TEST(NetPositionSelection, CompaniesOpenOnTheirOwnDefaults) {
    const auto plain = NetPositionSelection::openingDefaults(company("Kaveri Forex"), QStringLiteral("NSE"), kToday);
    EXPECT_TRUE(plain.showBrokerage);
    EXPECT_EQ(plain.exchange, QStringLiteral("NSE"));

    EXPECT_FALSE(
        NetPositionSelection::openingDefaults(company("PAVRUTI Forex"), QStringLiteral("NSE"), kToday).showBrokerage);

    const auto range = NetPositionSelection::openingDefaults(company("QUTAVI Capital"), QStringLiteral("NSE"), kToday);
    EXPECT_EQ(range.exchange, QStringLiteral("All"));
    EXPECT_EQ(boxes(range), QStringLiteral("range bfcf=0 firstBf=1 lastCf=0 open=0 zero=0 taxes=1 optionBf=1 to= "
                                           "table=CUTRNMAST"));
    EXPECT_TRUE(range.exportPdf);
}

// The batch's day is the day valued, whatever day the export runs, and a
// firm that opens on a date range gets that day as both ends.
TEST(NetPositionSelection, TheBatchValuesItsOwnDay) {
    Session session;
    const QDate asOn(2024, 3, 12);
    for (const char* name : {"Kaveri Forex", "QUTAVI Capital"}) {
        session.vars = company(name);
        const auto s = NetPositionBatchWriter::selection(session, {"NSE", asOn, "C1", true, "/tmp"});
        EXPECT_EQ(s.exchange, QStringLiteral("NSE")) << name;
        EXPECT_EQ(s.dateFrom, asOn) << name;
        EXPECT_EQ(s.closingDate, asOn) << name;
        EXPECT_EQ(s.dateTo, s.asOnDate() ? QDate() : asOn) << name;
        EXPECT_TRUE(s.openOnly()) << name;
    }
    session.vars = company("QUTAVI Capital");
    EXPECT_FALSE(NetPositionBatchWriter::selection(session, {"NSE", asOn, "C1", false, "/tmp"}).asOnDate());
}

TEST(NetPositionVariants, CompanyNamesChooseTheirVariants) {
    struct Case {
        const char* company;
        Variant variant;
        bool expected;
    };
    const std::vector<Case> cases{
        {"KWOLITY Forex", Variant::FuturesOnlyPeriodMtm, true},
        {"Q.V. Forex", Variant::FuturesOnlyPeriodMtm, true},
        {"Q.V.Forex", Variant::FuturesOnlyPeriodMtm, false},
        {"kwolity Forex", Variant::FuturesOnlyPeriodMtm, false},  // case counts
        {"PAVRU Traders", Variant::FuturesOnlyPeriodMtm, false},
        {"PAVRU Traders", Variant::PositionMtmInLayers, true},
        {"VEKODA", Variant::PositionMtmInLayers, true},
        {"GEJ", Variant::PositionMtmInLayers, true},
        {"Kaveri Forex", Variant::PositionMtmInLayers, false},
        {"QUTAV Forex", Variant::NoOptionBfMtm, true},
        {"QUEST Forex", Variant::NoOptionBfMtm, false},
        {"CORAL Forex", Variant::ExchangeGroupedLayout, true},
        {"QUTE", Variant::ExchangeGroupedLayout, true},
        {"Kaveri Forex", Variant::ExchangeGroupedLayout, false},
        {"PAVRU", Variant::NoBrokerageShown, true},
        {"QUTAV", Variant::RangeOpening, true},
        {"QUTA", Variant::RangeOpening, false},
        {"PAVRU Forex", Variant::GridByGroupClient, true},
        {"pavru Forex", Variant::GridByGroupClient, false},
        {"HWKE Forex", Variant::GridNetLotsOnly, true},
        {"VYKAMI", Variant::GridNetLotsOnly, true},
        {"VYKAM", Variant::GridNetLotsOnly, false},
        {"VEKODA", Variant::GridPositionMtm, true},
        {"VEKO", Variant::GridPositionMtm, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasVariant(company(c.company), c.variant), c.expected) << c.company;
}

}  // namespace
