#include "CollateralFixture.h"
#include "DataCase.h"
#include "margin/collateral/ClosingRateImport.h"
#include "margin/screens/SecPriceImp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate kDay(2025, 12, 24);

// The NSE PD file: market, series, symbol, name, previous close, open,
// high, low, close, traded value; its heading finds no scrip. A blank price
// is 0. The last line ends without a line end.
QByteArray pdFile() { return test::dataBytes(QStringLiteral("margin/closingrates/PD241225.CSV")); }

// The cash market's MD file: date, symbol, series, name, open, high, low, close.
QByteArray mdFile() { return test::dataBytes(QStringLiteral("margin/closingrates/24120000.MD")); }

// The CP file: the scrip and its closing price in paise.
QByteArray cpFile() { return test::dataBytes(QStringLiteral("margin/closingrates/CP241225")); }

class ClosingRateImportTest : public test::CollateralFileTest {
protected:
    void SetUp() override {
        insert(
            tables::SHAREMST,
            {{"SH_CODE", "S1"}, {"SH_SYMBOL", "ABB"}, {"SH_SERIES", "EQ"}, {"VARIANCE", 80}, {"VARIANCE_NOELM", 85}});
        insert(tables::SHAREMST, {{"SH_CODE", "S2"}, {"SH_SYMBOL", "ABB"}, {"SH_SERIES", "BE"}});
        insert(tables::SHAREMST, {{"SH_CODE", "S3"}, {"SH_SYMBOL", "BHEL"}, {"SH_SERIES", "EQ"}, {"VARIANCE", 70}});
    }
    RunResult run(PriceFile kind, const QString& path, bool merge = false, const QString& prefix = {},
                  bool deleting = false) {
        return ClosingRateImport(session).run({kind, kDay, path, merge, deleting, prefix});
    }
    QString prices() {
        return rows(QStringLiteral("SELECT SCRIPCD, CLOSPRICE, CASE WHEN VALUEDATE IS NULL THEN '-' ELSE 'dated' END "
                                   "FROM %1 ORDER BY SCRIPCD, CLOSPRICE")
                        .arg(table(tables::SECURITYVALUEPRICE)))
            .join(' ');
    }
    QString rates() {
        return rows(QStringLiteral("SELECT TRN_CODE, RATE_SYMBOL, SERIES, OPRATE, HIGH, LOW, CLOS, RATE_CODE, "
                                   "RATE_SETTNO, RATE_VAR, RATE_VAR_NOELM FROM %1 ORDER BY RATE_SETTNO, RATE_CODE, "
                                   "SERIES, CLOS")
                        .arg(table(tables::RATEFILE)))
            .join(' ');
    }
};

TEST_F(ClosingRateImportTest, EachStandardReaderWritesItsFilesPrices) {
    const struct {
        const char* name;
        PriceFile kind;
        const char* file;
        QByteArray text;
        bool merge;
        qint64 counted;
        const char* prices;
        const char* rates;
    } cases[] = {
        // A lower-case name passes. Every scrip found writes a rate; only N
        // lines of EQ or BE a price.
        {"PD", PriceFile::Pd, "pd241225.csv", pdFile(), true, 4, "S1|104.5|- S2|103|- S3|0|-",
         "N|ABB|EQ|101|105|99|104.5|S1|N|80|85 N|ABB|BE|101|105|99|103|S2|N|~|~ "
         "N|BHEL|EQ|51|52|49|0|S3|N|70|~ Y|BHEL|EQ|51|52|49|51.5|S3|N|70|~"},
        // Every line counts. BHEL's last line is its price; BE's line only a rate.
        {"MD", PriceFile::Md, "24120000.MD", mdFile(), false, 5, "S1|104.5|- S3|52|-",
         "N|ABB|EQ|101|105|99|104.5|S1|N|80|85 N|ABB|BE|101|105|99|103|S2|N|~|~ "
         "N|BHEL|EQ|51|52|49|51.5|S3|N|70|~ N|BHEL|EQ|51|52|49|52|S3|N|70|~"},
        // Merged, the BE scrip is priced and its rate filed as EQ.
        {"MD merged", PriceFile::Md, "24120000.md", mdFile(), true, 5, "S1|104.5|- S2|103|- S3|52|-",
         "N|ABB|EQ|101|105|99|104.5|S1|N|80|85 N|ABB|EQ|101|105|99|103|S2|N|~|~ "
         "N|BHEL|EQ|51|52|49|51.5|S3|N|70|~ N|BHEL|EQ|51|52|49|52|S3|N|70|~"},
        // CP lines name the scrip by code, the price in paise for the rate.
        {"CP", PriceFile::Cp, "CP241225", cpFile(), false, 2, "S1|12345|- S3|5000|-",
         "~|S1|EQ|~|~|~|123.45|S1|B|80|~ ~|S3|EQ|~|~|~|50|S3|B|70|~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::RATEFILE)));
        const RunResult result = run(c.kind, file(QLatin1String(c.file), c.text), c.merge);
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, "Closing Price Successfully Imported");
        EXPECT_EQ(result.rows, c.counted);
        EXPECT_EQ(prices(), QLatin1String(c.prices));
        EXPECT_EQ(rates(), QLatin1String(c.rates));
        EXPECT_EQ(count(tables::RATEFILE, "WDATE = ?", {kDay}), count(tables::RATEFILE));
    }
}

TEST_F(ClosingRateImportTest, AStandardImportReplacesItsOwnDayAndMarkerOnly) {
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S9"}, {"CLOSPRICE", 1}, {"VALUEDATE", QDate(2025, 12, 1)}});
    insert(tables::RATEFILE, {{"RATE_CODE", "S9"}, {"RATE_SETTNO", "N"}, {"WDATE", kDay.addDays(-1)}});
    ASSERT_EQ(run(PriceFile::Pd, file("PD241225.CSV", pdFile())).outcome, Outcome::Done);
    ASSERT_EQ(run(PriceFile::Cp, file("CP241225", cpFile())).outcome, Outcome::Done);
    // CP wrote its own prices over PD's, of any day, and left PD's rates.
    EXPECT_EQ(prices(), "S1|12345|- S3|5000|-");
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'N' AND WDATE = ?", {kDay}), 4);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'B'"), 2);
    // MD replaces PD's day of N rates.
    ASSERT_EQ(run(PriceFile::Md, file("24120000.MD", mdFile())).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'N' AND WDATE = ?", {kDay}), 4);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'N' AND SERIES = 'BE'"), 1);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_CODE = 'S9'"), 1);

    // Deleting the day reads nothing: the prices go, the CP rates of the day.
    const RunResult removed = run(PriceFile::Cp, file("CP241225", "S1|1\r\n"), false, {}, true);
    EXPECT_EQ(removed.message.text, "Closing Price for Given Date are Removed");
    EXPECT_EQ(removed.rows, 0);
    EXPECT_EQ(count(tables::SECURITYVALUEPRICE), 0);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'B'"), 0);
    EXPECT_EQ(count(tables::RATEFILE, "RATE_SETTNO = 'N'"), 5);
}

TEST_F(ClosingRateImportTest, TheFirmsReadersKeepDatedPricesAlone) {
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S9"}, {"CLOSPRICE", 1}, {"VALUEDATE", kDay.addDays(-1)}});
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S8"}, {"CLOSPRICE", 1}, {"VALUEDATE", kDay}});
    const struct {
        const char* name;
        PriceFile kind;
        const char* prefix;
        const char* file;
        QByteArray text;
        bool merge;
        qint64 counted;
        const char* prices;
    } cases[] = {
        // Only N lines of EQ or BE, each under its series.
        {"KWO PD", PriceFile::Pd, "KWO", "PD241225.CSV", pdFile(), false, 3, "S1|104.5|dated S2|103|dated S3|0|dated"},
        // Only EQ lines, found by symbol whatever their series, every line counted.
        {"COR MD", PriceFile::Md, "COR", "24120000.MD", mdFile(), false, 5, "S1|104.5|dated S3|51.5|dated S3|52|dated"},
        {"KWO MD merged", PriceFile::Md, "KWO", "24120000.MD", mdFile(), true, 5,
         "S1|103|dated S1|104.5|dated S3|51.5|dated S3|52|dated"},
        // By symbol, the price as read.
        {"KWO CP", PriceFile::Cp, "KWO", "CP241225", cpFile(), false, 1, "S1|1|dated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.kind, file(QLatin1String(c.file), c.text), c.merge, QLatin1String(c.prefix));
        EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.rows, c.counted);
        EXPECT_EQ(rows(QStringLiteral("SELECT SCRIPCD, CLOSPRICE, 'dated' FROM %1 WHERE VALUEDATE = ? ORDER BY "
                                      "SCRIPCD, CLOSPRICE")
                           .arg(table(tables::SECURITYVALUEPRICE)),
                       {kDay})
                      .join(' '),
                  QLatin1String(c.prices));
        // Another day's prices and every rate stay.
        EXPECT_EQ(count(tables::SECURITYVALUEPRICE, "SCRIPCD = 'S9'"), 1);
        EXPECT_EQ(count(tables::RATEFILE), 0);
    }
    // COR's PD file is the standard one.
    ASSERT_EQ(run(PriceFile::Pd, file("PD241225.CSV", pdFile()), false, "COR").outcome, Outcome::Done);
    EXPECT_EQ(prices(), "S1|104.5|- S2|103|- S3|0|-");
}

TEST_F(ClosingRateImportTest, ARefusedOrFaultyFileChangesNothing) {
    insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S9"}, {"CLOSPRICE", 1}});
    insert(tables::RATEFILE, {{"RATE_CODE", "S9"}, {"RATE_SETTNO", "N"}, {"WDATE", kDay}});
    const struct {
        const char* name;
        PriceFile kind;
        QString path;
        const char* title;
        const char* text;
    } cases[] = {
        {"PD of another day", PriceFile::Pd, file("PD231225.CSV", pdFile()), "",
         "Invalid File Name. file name should be PD241225.CSV"},
        {"PD as text", PriceFile::Pd, file("PD241225.TXT", pdFile()), "",
         "Invalid File Name. file name should be PD241225.CSV"},
        {"CP with an extension", PriceFile::Cp, file("CP241225.TXT", cpFile()), "",
         "Invalid File Name. file name should be CP241225"},
        {"MD of another month", PriceFile::Md, file("24110000.MD", mdFile()), "",
         "Invalid File Name. file name should be 24120000.MD"},
        {"no PD", PriceFile::Pd, folder.filePath("PD241225.CSV.none"), "Error", "Not A Valid File Name"},
        {"no MD", PriceFile::Md, QString(), "Validate", "Not a Valid File Name"},
        // A price RATEFILE cannot hold, on a line that would write it.
        {"a price too large", PriceFile::Pd,
         file("pd241225.csv", "N,EQ,ABB,ABB INDIA LTD,1,1,1,1,1234567,1\r\nN,EQ,NOSUCH,X,1,1,1,1,99999999,1\r\n"),
         "Error", "Line 1: CLOS: \"1234567\" has more than 6 digits before its point"},
        {"a short line", PriceFile::Md, file("24120000.MD", "20251224,ABB,EQ,ABB INDIA LTD,101\r\n"), "Error",
         "Line 1: the line has 5 fields, 8 wanted"},
        // A price that is no number, on a line that writes: older versions
        // valued "3x000" at 3, "--5" and full-width digits at 0.
        {"a PD closing price with text", PriceFile::Pd,
         file("Pd241225.csv", "N,EQ,NOSUCH,X,1,1,1,1,3x000,1\r\nN,EQ,ABB,ABB INDIA LTD,1,1,1,1,3x000,1\r\n"), "Error",
         "Line 2: field 9: \"3x000\" is no number"},
        {"a PD opening price of two signs", PriceFile::Pd, file("pD241225.csv", "Y,EQ,BHEL,BHEL,1,--5,1,1,1,1\r\n"),
         "Error", "Line 1: field 6: \"--5\" is no number"},
        {"an MD low price in full-width digits", PriceFile::Md,
         file("24120000.md", "20251224,ABB,EQ,ABB INDIA LTD,101,105,\xEF\xBC\x99\xEF\xBC\x99,104.5\r\n"), "Error",
         "Line 1: field 7: "},
        {"an MD closing price with text", PriceFile::Md,
         file("24120000.Md", "20251224,ABB,EQ,ABB INDIA LTD,101,105,99,3x000\r\n"), "Error",
         "Line 1: field 8: \"3x000\" is no number"},
        {"a CP price of two signs", PriceFile::Cp, file("CP241225", "S1|--5\r\n"), "Error",
         "Line 1: field 2: \"--5\" is no number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.kind, c.path);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        if (*c.title)
            EXPECT_EQ(result.message.title, QLatin1String(c.title));
        else
            EXPECT_EQ(result.message.title, ui::applicationTitle());
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(prices(), "S9|1|-");
        EXPECT_EQ(count(tables::RATEFILE), 1);
    }
}

TEST_F(ClosingRateImportTest, TheScreenImportsAsTheUserMeetsIt) {
    SecPriceImp w(session);
    EXPECT_EQ(w.windowTitle(), "Closing Rate Import");
    EXPECT_EQ(w.Combo1->count(), 3);
    EXPECT_EQ(w.Combo1->itemText(0), "MD File(Cash Mkt)");
    EXPECT_EQ(w.Combo1->currentText(), "PD File(NSE)");
    EXPECT_EQ(w.DTPicker1->date(), QDate::currentDate());
    EXPECT_EQ(w.Label3->text(), "Rec. Coppied");
    w.Check2->click();
    EXPECT_EQ(w.Label3->text(), "Rec. Deleted");
    w.Check2->click();
    EXPECT_EQ(w.Label3->text(), "Rec. Imported");

    w.DTPicker1->setDate(kDay);
    w.Text1->setText(file("PD231225.CSV", pdFile()));
    w.Proceed->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Invalid File Name. file name should be PD241225.CSV"});
    w.Text1->setText(file("PD241225.CSV", pdFile()));
    w.Proceed->click();
    EXPECT_EQ(dialogs.last().text, "Closing Price Successfully Imported");
    EXPECT_EQ(w.Text2->text(), "4");
    EXPECT_EQ(w.request().file, PriceFile::Pd);
    w.Combo1->setCurrentText("CP File");
    EXPECT_EQ(w.request().file, PriceFile::Cp);
}

}  // namespace
