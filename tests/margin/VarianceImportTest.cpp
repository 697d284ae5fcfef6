#include "CollateralFixture.h"
#include "DataCase.h"
#include "Modal.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/collateral/VarianceImport.h"
#include "margin/screens/AttachScreens.h"
#include "margin/screens/SCRIPMAIN.h"
#include "margin/screens/varimp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velto;
using namespace velto::margin;

namespace {

// The NSE VaR file as the exchange publishes it: the header with the file's
// day, then type-20 records of symbol, series, ISIN, the security and index
// VaR, the VaR margin (field 6), the extreme-loss and adhoc margins and the
// applicable rate (field 9).
QByteArray varFile() { return test::dataBytes(QStringLiteral("margin/varimp/C_VAR1_19122026_1.DAT")); }

class VarianceImportTest : public test::CollateralFileTest {
protected:
    void SetUp() override {
        const struct {
            const char *code, *symbol, *series, *isin, *bse;
            double variance;
        } scrips[] = {
            {"S1", "ABB", "EQ", "INE117A01022", "ABB", 50}, {"S2", "BHEL", "BE", "INE257A01026", "BHEL", 50},
            {"S3", "CIPLA", "EQ", "INE059A01026", "", 50},  {"S4", "DRL", "EQ", "INE089A01023", "DRL", 40},
            {"S5", "ITC", "EQ", "INE154A01025", "ITC", 50},
        };
        for (const auto& s : scrips)
            insert(tables::SHAREMST, {{"SH_CODE", s.code},
                                      {"SH_SYMBOL", s.symbol},
                                      {"SH_SERIES", s.series},
                                      {"ISINCODE", s.isin},
                                      {"BSE_SYMBOL", *s.bse ? QVariant(s.bse) : QVariant()},
                                      {"VARIANCE", s.variance},
                                      {"VARIANCE_NOELM", s.variance}});
    }
    // Each scrip as code:VARIANCE/VARIANCE_NOELM.
    QString percentages() {
        return rows(QStringLiteral("SELECT SH_CODE, VARIANCE, VARIANCE_NOELM FROM %1 ORDER BY SH_CODE")
                        .arg(table(tables::SHAREMST)))
            .join(' ');
    }
    QString validScrips() {
        return rows(QStringLiteral("SELECT SLNO, SYMBOL, SCRIPNAME FROM %1 ORDER BY SLNO").arg(table(tables::VARSCRIP)))
            .join(';');
    }
};

TEST_F(VarianceImportTest, TheNseFileResetsEveryScripAndSetsThoseItsRecordsFind) {
    const struct {
        const char* name;
        VarianceBasis basis;
        bool merge;
        QStringList validSymbols;
        const char* expected;
    } cases[] = {
        // BE records set the EQ scrip, the later record winning; a BE scrip is left at 0.
        {"symbol, merged", VarianceBasis::NseSymbol, true, {}, "S1|80|88 S2|0|0 S3|75|82 S4|0|0 S5|100|95"},
        // Each series its own; CIPLA is kept as EQ, so its BE record finds nothing.
        {"symbol, apart", VarianceBasis::NseSymbol, false, {}, "S1|85|90 S2|70|78 S3|0|0 S4|0|0 S5|100|95"},
        // By ISIN any series; the tick is ignored.
        {"ISIN", VarianceBasis::Isin, true, {}, "S1|80|88 S2|70|78 S3|75|82 S4|0|0 S5|100|95"},
        {"ISIN, listed only", VarianceBasis::Isin, true, {"ABB", "CIPLA"}, "S1|80|88 S2|0|0 S3|75|82 S4|0|0 S5|0|0"},
        // The list's symbols are compared as stored.
        {"ISIN, a list with blanks", VarianceBasis::Isin, true, {"ABB "}, "S1|0|0 S2|0|0 S3|0|0 S4|0|0 S5|0|0"},
    };
    const QString path = file("C_VAR1_19122026_1.DAT", varFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::VARSCRIP)));
        int serial = 0;
        for (const QString& symbol : c.validSymbols)
            insert(tables::VARSCRIP, {{"SLNO", ++serial}, {"SYMBOL", symbol}});
        const RunResult result = VarianceImport(session).nse({path, c.basis, c.merge});
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, "Variance SuccessFully Updated");
        EXPECT_EQ(result.message.title, "Message");
        // Every type-20 EQ or BE record counts, GAIL's too, which finds no scrip.
        EXPECT_EQ(result.rows, 6);
        EXPECT_EQ(percentages(), QLatin1String(c.expected));
    }
    // The day is noted once however often its file is imported.
    EXPECT_EQ(count(tables::VARDATE), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT VARDATE FROM %1").arg(table(tables::VARDATE))).toDate(),
              QDate(2026, 12, 19));
}

TEST_F(VarianceImportTest, AFaultyNseFileIsNamedAndChangesNothing) {
    const QString before = percentages();
    const struct {
        const char* name;
        QByteArray text;
        Outcome outcome;
        const char* shown;
    } cases[] = {
        {"a short record", varFile() + "20,DRL,EQ,INE089A01023,7.5\r\n", Outcome::Refused,
         "Line 10: a VaR record has 5 fields, 10 wanted"},
        {"no day", varFile().replace("19-12-2026", "19122026x"), Outcome::Refused,
         "Line 1: field 2: the file date \"19122026x\" is no dd-mm-yyyy date"},
        // A rate is a number: older versions stored 100 less the digits it
        // began with ("3x000" a percentage of 97), and 100 for a blank one,
        // counting the scrip whole without a haircut.
        {"a rate with text", varFile().replace("11.50", "3x000"), Outcome::Refused,
         "Line 9: field 10: \"3x000\" is no number"},
        {"a rate of two signs", varFile().replace("22.00", "--5"), Outcome::Refused,
         "Line 3: field 7: \"--5\" is no number"},
        {"a rate in full-width digits", varFile().replace("15.00", "\xEF\xBC\x91\xEF\xBC\x95"), Outcome::Refused,
         "Line 2: field 10: "},
        {"a blank rate", varFile().replace(",0.00, 0 ", ",0.00,"), Outcome::Refused,
         "Line 6: field 10: no applicable margin rate"},
        {"a blank rate without the extreme-loss margin", varFile().replace("12.00", " "), Outcome::Refused,
         "Line 4: field 7: no VaR margin rate"},
        // A rate outside 0 to 100: older versions stored VARIANCE 105 for
        // -5, a scrip counted above its value, and -50 for 150, one that
        // counted against the client.
        {"a rate below 0", varFile().replace("11.50", "-5"), Outcome::Refused,
         "Line 9: field 10: a percentage outside 0 to 100 (-5)"},
        {"a rate above 100", varFile().replace("11.50", "150"), Outcome::Refused,
         "Line 9: field 10: a percentage outside 0 to 100 (150)"},
        {"a rate by its exponent", varFile().replace("11.50", "1e5"), Outcome::Refused,
         "Line 9: field 10: a percentage outside 0 to 100 (100000)"},
        {"a rate without the extreme-loss margin above 100", varFile().replace("12.00", "100.01"), Outcome::Refused,
         "Line 4: field 7: a percentage outside 0 to 100 (100.01)"},
        {"a rate its column cannot hold", varFile().replace("11.50", "-9999999999999"), Outcome::Refused,
         "Line 9: field 10: a percentage outside 0 to 100 (-9999999999999)"},
        {"empty", QByteArray(), Outcome::Failed, "is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = VarianceImport(session).nse({file("var.dat", c.text), VarianceBasis::Isin, true});
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message.title, "Error");
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.shown))) << result.message.text.toStdString();
        EXPECT_EQ(percentages(), before);
        EXPECT_EQ(count(tables::VARDATE), 0);
    }
    const struct {
        QString path;
        const char* text;
    } refused[] = {{"  ", "Please Specify The File Name"}, {folder.filePath("none.dat"), "Invalid File. Name"}};
    for (const auto& r : refused) {
        const RunResult result = VarianceImport(session).nse({r.path, VarianceBasis::Isin, true});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.title, "Validate");
        EXPECT_EQ(result.message.icon, ui::Icon::Warning);
        EXPECT_EQ(result.message.text, QLatin1String(r.text));
    }
}

TEST_F(VarianceImportTest, TheBseWorkbookFillsOnlyTheScripsStillAtZero) {
    db().execute(
        QStringLiteral("UPDATE %1 SET VARIANCE = 0 WHERE SH_CODE IN ('S4', 'S5')").arg(table(tables::SHAREMST)));
    db().execute(QStringLiteral("UPDATE %1 SET VARIANCE = NULL WHERE SH_CODE = 'S2'").arg(table(tables::SHAREMST)));
    const RunResult faulty = VarianceImport(session).bse(test::dataFolder("margin/varimp/bse-haircut-faults.xls"));
    EXPECT_EQ(faulty.outcome, Outcome::Refused);
    EXPECT_TRUE(faulty.message.text.contains("Line 3: the rate \"abc\" is no number"))
        << faulty.message.text.toStdString();
    EXPECT_TRUE(faulty.message.text.contains("Line 4: the rate \"\" is no number"));
    // A rate outside 0 to 100 would count the scrip at more than its value,
    // or against the client.
    EXPECT_TRUE(faulty.message.text.contains("Line 5: the rate (column E): a percentage outside 0 to 100 (150)"))
        << faulty.message.text.toStdString();
    EXPECT_TRUE(faulty.message.text.contains("Line 6: the rate (column E): a percentage outside 0 to 100 (-5)"));
    EXPECT_EQ(percentages(), "S1|50|50 S2|~|50 S3|50|50 S4|0|40 S5|0|50");

    const RunResult result = VarianceImport(session).bse(test::dataFolder("margin/varimp/bse-haircut.xls"));
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, "File Successfully imported");
    EXPECT_EQ(result.rows, 5);
    // ABB keeps its 50; DRL takes its first row; ITC's rate kept as text is
    // read; BHEL is in no row and stays empty; the percentages without the
    // extreme-loss margin are not the workbook's.
    EXPECT_EQ(percentages(), "S1|50|50 S2|~|50 S3|50|50 S4|60|40 S5|77.5|50");

    for (const QString& path : {QString(), folder.filePath("none.xls")})
        EXPECT_EQ(VarianceImport(session).bse(path).message.text, "Not A valid File Name");
}

TEST_F(VarianceImportTest, TheValidScripListReplacesTheOneKept) {
    insert(tables::VARSCRIP, {{"SLNO", 9}, {"SYMBOL", "OLD"}});
    const QString list = file("valid.csv",
                              "Sr No,Symbol,Name of the Security\r\n"
                              "\r\n"
                              "1,ABB,ABB INDIA LTD\r\n"
                              "2, DR'REDDY ,DR. REDDY'S LABORATORIES\r\n"
                              "3,M&M,MAHINDRA, AND MAHINDRA\r\n"
                              "4,,NO SYMBOL\r\n"
                              "x5,BHEL,BHEL\r\n");
    const RunResult result = VarianceImport(session).validScrips(list);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, "File imported successfully.");
    EXPECT_EQ(result.message.title, "Message");
    EXPECT_EQ(result.message.icon, ui::Icon::Information);
    EXPECT_EQ(validScrips(), "1|ABB|ABB INDIA LTD;2| DR REDDY |DR. REDDY S LABORATORIES;3|M&M|MAHINDRA");

    // A symbol too long for the list leaves the list as it was.
    const RunResult faulty =
        VarianceImport(session).validScrips(file("long.csv", "1,ABB,ABB\r\n2,ABCDEFGHIJK,LONG\r\n"));
    EXPECT_EQ(faulty.outcome, Outcome::Refused);
    EXPECT_TRUE(faulty.message.text.contains("Line 2: SYMBOL: \"ABCDEFGHIJK\" is longer than 10 characters"))
        << faulty.message.text.toStdString();
    const RunResult missing = VarianceImport(session).validScrips(folder.filePath("none.csv"));
    EXPECT_EQ(missing.message.text, "Invalid File.");
    EXPECT_EQ(validScrips(), "1|ABB|ABB INDIA LTD;2| DR REDDY |DR. REDDY S LABORATORIES;3|M&M|MAHINDRA");
}

TEST_F(VarianceImportTest, TheScripMasterOpensTheWindowAsTheUserMeetsIt) {
    ScreenRegistry registry;
    attachScreens(registry);
    registry.bind(session, nullptr, nullptr);
    SCRIPMAIN master(session, &registry);
    auto watch = test::onModal<varimp>([&](varimp& window) {
        varimp* w = &window;
        EXPECT_EQ(w->windowTitle(), "Variance Updation");
        EXPECT_EQ(w->Combo1->currentText(), "NSE");
        EXPECT_TRUE(w->Option1->isChecked());
        EXPECT_TRUE(w->Check1->isChecked());
        EXPECT_FALSE(w->Check1->isEnabled());
        w->Option2->setChecked(true);
        EXPECT_TRUE(w->Check1->isEnabled());
        w->Check1->setChecked(false);
        EXPECT_EQ(w->nseRequest().basis, VarianceBasis::NseSymbol);
        EXPECT_FALSE(w->nseRequest().mergeBeIntoEq);

        w->Command1_Click();
        EXPECT_EQ(dialogs.last().text, "Please Specify The File Name");
        w->Text1->setText(file("C_VAR1_19122026_1.DAT", varFile()));
        w->Command1_Click();
        EXPECT_EQ(dialogs.last().text, "Variance SuccessFully Updated");
        EXPECT_EQ(w->Text2->text(), "6");
        // The list import reads the same box whatever the exchange.
        w->Combo1->setCurrentText("BSE");
        w->Command3_Click();
        EXPECT_EQ(dialogs.last().text, "File imported successfully.");
        w->Command1_Click();
        EXPECT_EQ(dialogs.last().title, "Error");
    });
    const QList<QAction*> actions = master.findChildren<QAction*>();
    const auto open = std::find_if(actions.begin(), actions.end(),
                                   [](const QAction* a) { return a->text() == QLatin1String("Var File Import"); });
    ASSERT_NE(open, actions.end());
    (*open)->trigger();
    EXPECT_TRUE(watch.shown());
    EXPECT_EQ(percentages(), "S1|85|90 S2|70|78 S3|0|0 S4|0|0 S5|100|95");
}

}  // namespace
