/*
 * Writes a small generated day to a temporary folder and compares what the contract and price
 * readers return with the rows held by the generator object. Records are matched by position, so
 * the files must keep the order of contracts(). Separate cases check that output depends on the
 * seed and that the trading calendar skips closed days.
 */
#include "demo/DemoDay.h"
#include "masters/contracts/ContractReader.h"
#include "masters/contracts/ContractReaders.h"
#include "masters/prices/PriceReader.h"
#include "masters/prices/PriceReaders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The generator's files read back through the program's own readers, which
// were written apart from it: each must give what the generator meant.
namespace velto::test {
namespace {

// Hashes the raw bytes, so a change in line ends or field order shows as much as a changed value.
QByteArray digest(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class GeneratedFilesTest : public ::testing::Test {
protected:
    // The order of these members matters: `files` is initialised from `day` and `folder`, so both
    // must be declared before it.
    demo::DemoDay day{7, 300};
    QTemporaryDir folder;
    demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("a")));
};

TEST_F(GeneratedFilesTest, TheSameSeedWritesTheSameBytes) {
    // Built anew with the fixture's own arguments and written to another folder, so neither the
    // path nor an earlier run may influence the contents.
    const demo::DayFiles again = demo::DemoDay(7, 300).writeFiles(folder.filePath(QStringLiteral("b")));
    const demo::DayFiles other = demo::DemoDay(8, 300).writeFiles(folder.filePath(QStringLiteral("c")));
    for (const auto member :
         {&demo::DayFiles::contracts, &demo::DayFiles::prices, &demo::DayFiles::rates, &demo::DayFiles::trades})
        EXPECT_EQ(digest(files.*member), digest(again.*member)) << (files.*member).toStdString();
    // Only the trades are required to differ under another seed.
    EXPECT_NE(digest(files.trades), digest(other.trades));
}

TEST_F(GeneratedFilesTest, TheContractMasterReadsBackAsMeant) {
    files::LineReader lines(files.contracts);
    files::BadLines bad;
    QList<masters::ContractLine> read;
    masters::contractReader(masters::ContractLayout::Nse)
        ->read(
            lines, [&read](masters::ContractLine&& c) { read << std::move(c); }, bad);
    EXPECT_TRUE(bad.isEmpty());
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(read.size(), day.contracts().size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const demo::ContractRow& meant = day.contracts()[i];
        EXPECT_EQ(read[i].instrumentType, meant.instrumentType) << i;
        EXPECT_EQ(read[i].symbol, meant.symbol) << i;
        EXPECT_EQ(read[i].expiry, meant.expiry) << i;
        // Only the start of the name is compared: an OPTCUR contract on JPYINR must begin
        // "OPTCURJPYINR", whatever follows.
        EXPECT_TRUE(read[i].name.startsWith(meant.instrumentType + meant.symbol)) << read[i].name.toStdString();
    }
}

TEST_F(GeneratedFilesTest, TheClosingPricesReadBackAsMeant) {
    files::LineReader lines(files.prices);
    files::BadLines bad;
    QList<masters::PriceLine> read;
    // The reader is given the day, and each line it returns must carry that day.
    masters::priceReader(masters::PriceLayout::Cn, day.day())
        ->read(
            lines, [&read](masters::PriceLine&& p) { read << std::move(p); }, bad);
    EXPECT_TRUE(bad.isEmpty());
    ASSERT_EQ(read.size(), day.contracts().size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const demo::ContractRow& meant = day.contracts()[i];
        EXPECT_DOUBLE_EQ(read[i].price, meant.closingPrice) << i;
        EXPECT_EQ(read[i].expiry, meant.expiry) << i;
        EXPECT_EQ(read[i].day, day.day()) << i;
        // Option type and strike are compared for options only; for other instruments the test
        // makes no demand on them.
        if (meant.instrumentType == QLatin1String("OPTCUR")) {
            EXPECT_EQ(read[i].optionType, meant.optionType) << i;
            EXPECT_DOUBLE_EQ(read[i].strike.toDouble(), meant.strikePrice) << i;
        }
    }
}

// The first date counts as one of the days asked for. 30 March 2012 is a Friday, so the second day
// is Monday 2 April; from Wednesday 4 April two holidays and a week-end are passed over to reach
// Monday the 9th.
TEST(DemoCalendarTest, TradingDaysPassOverWeekEndsAndHolidays) {
    const struct {
        QDate first;
        int count;
        QList<QDate> days;
    } cases[] = {
        {demo::DemoDay::kFirstDay, 3, {QDate(2012, 3, 27), QDate(2012, 3, 28), QDate(2012, 3, 29)}},
        {QDate(2012, 3, 30), 2, {QDate(2012, 3, 30), QDate(2012, 4, 2)}},
        {QDate(2012, 4, 4), 2, {QDate(2012, 4, 4), QDate(2012, 4, 9)}},  // Mahavir Jayanti, Good Friday
    };
    for (const auto& c : cases)
        EXPECT_EQ(demo::tradingDays(c.count, c.first), c.days) << c.first.toString(Qt::ISODate).toStdString();
}

}  // namespace
}  // namespace velto::test
