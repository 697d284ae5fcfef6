#include "batch/BatchDayFiles.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::batch;

namespace {

BatchSettingsRow settings(const QString& path, const QString& htmlPath) {
    BatchSettingsRow row;
    row.path = path;
    row.htmlPath = htmlPath;
    return row;
}

TEST(BatchDayFiles, StandardNamesPerExchange) {
    const QDate day(2024, 4, 1);
    struct Case {
        const char* what;
        QString exchange;
        std::optional<BatchSettingsRow> row;
        QString member, folder;
        DayFiles expected;
    } cases[] = {
        {"NSE: one day folder, closing _1.CSV, margins .LIS",
         "NSE",
         settings("/data/batch", "/data/notes"),
         "12345",
         "/imports",
         {true,
          "/data/batch/NSE/01042024/FINAL_X_01042024_12345.txt",
          "/data/batch/NSE/01042024/X_CN01_01042024_1.CSV",
          "/data/batch/NSE/01042024/X_PS03_12345_01042024.CSV",
          "/data/batch/NSE/01042024/X_MG13_12345_01042024.LIS",
          QStringLiteral("/data/notes/NSE/"),
          {}}},
        {"NSE: a trailing separator is not doubled",
         "NSE",
         settings("/data/batch/", "/data/notes\\"),
         "12345",
         {},
         {true,
          "/data/batch/NSE/01042024/FINAL_X_01042024_12345.txt",
          "/data/batch/NSE/01042024/X_CN01_01042024_1.CSV",
          "/data/batch/NSE/01042024/X_PS03_12345_01042024.CSV",
          "/data/batch/NSE/01042024/X_MG13_12345_01042024.LIS",
          QStringLiteral("/data/notes/NSE/"),
          {}}},
        {"NSE without a member id: its part stays empty",
         "NSE",
         settings("/b", {}),
         {},
         {},
         {true,
          "/b/NSE/01042024/FINAL_X_01042024_.txt",
          "/b/NSE/01042024/X_CN01_01042024_1.CSV",
          "/b/NSE/01042024/X_PS03__01042024.CSV",
          "/b/NSE/01042024/X_MG13__01042024.LIS",
          QStringLiteral("/NSE/"),
          {}}},
        {"NSE without a settings row names nothing",
         "NSE",
         std::nullopt,
         "12345",
         "/imports",
         {false, {}, {}, {}, {}, std::nullopt, "NSE has no batch settings: its files are not named."}},
        {"MCX: the import folder, year month day, no day folder",
         "MCX",
         settings("/b", "/n"),
         "777",
         "/imports/mcx",
         {true,
          "/imports/mcx/MCX-SX_Trd20240401.CSV",
          "/imports/mcx/MCX-SX_MS20240401.CSV",
          "/imports/mcx/MCX-SX_POSITION_777_20240401.CSV",
          "/imports/mcx/MCX-SX_MARGIN_777_20240401.CSV",
          QStringLiteral("/n/MCX/"),
          {}}},
        {"MCX with a blank import folder and no settings row",
         "MCX",
         std::nullopt,
         "777",
         {},
         {true, "/MCX-SX_Trd20240401.CSV", "/MCX-SX_MS20240401.CSV", "/MCX-SX_POSITION_777_20240401.CSV",
          "/MCX-SX_MARGIN_777_20240401.CSV", std::nullopt,
          "MCX has no batch settings: the folder of the HTML contract notes is not named."}},
        {"BSE keeps its boxes", "BSE", settings("/b", "/n"), "1", "/i", {}},
        {"USE keeps its boxes", "USE", std::nullopt, "1", "/i", {}},
        {"the exchange is compared exactly", "nse", settings("/b", "/n"), "1", "/i", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DayFiles f = standardDayFiles(c.row, c.exchange, day, c.member, c.folder);
        EXPECT_EQ(f.named, c.expected.named);
        EXPECT_EQ(f.trades, c.expected.trades);
        EXPECT_EQ(f.closing, c.expected.closing);
        EXPECT_EQ(f.positions, c.expected.positions);
        EXPECT_EQ(f.margins, c.expected.margins);
        EXPECT_EQ(f.htmlFolder, c.expected.htmlFolder);
        EXPECT_EQ(f.note, c.expected.note);
    }
}

TEST(BatchDayFiles, TheVariantsEightNamesInTheDayFolderForEveryExchange) {
    const VariantDayFiles f = variantDayFiles(QStringLiteral("/data/qut"), QDate(2024, 12, 9), QStringLiteral("55"));
    EXPECT_TRUE(f.named);
    EXPECT_EQ(f.referenceRates, "/data/qut/09122024/CCRSett_prce_09122024.csv");
    EXPECT_EQ(f.trades, "/data/qut/09122024/X_TR02_55_NSE_09122024.CSV");
    EXPECT_EQ(f.bseTrades, "/data/qut/09122024/X_TR02_55_BSE_09122024.CSV") << "the screen's member in both";
    EXPECT_EQ(f.closing, "/data/qut/09122024/X_CN01_NSE_09122024_1.CSV");
    EXPECT_EQ(f.bseClosing, "/data/qut/09122024/X_CN01_BSE_09122024_1.CSV");
    EXPECT_EQ(f.positions, "/data/qut/09122024/X_PS04_55_09122024.CSV");
    EXPECT_EQ(f.margins, "/data/qut/09122024/X_MG13_55_09122024.LIS");
    EXPECT_EQ(f.stamp, "/data/qut/09122024/X_SD02_55_09122024.LIS");

    EXPECT_EQ(variantDayFiles(QString(), QDate(2024, 12, 9), "55").trades, "/09122024/X_TR02_55_NSE_09122024.CSV")
        << "a NULL PATH starts at the separator";
    EXPECT_FALSE(variantDayFiles(std::nullopt, QDate(2024, 12, 9), "55").named) << "no row: the boxes keep theirs";
}

}  // namespace
