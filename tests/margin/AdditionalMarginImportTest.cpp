/*
 * Runs importAdditionalMargin on good and bad files of NCDEX and MCX and compares the whole
 * ADDMARGIN table with what is expected. A request names the exchange, day, file, format and
 * basis; the run answers with an outcome, a message and a row count. Good files must replace their
 * own day and map each file code to a client. Refused ones must leave the table as it was, which
 * the tests prove with a snapshot taken by stored() beforehand. The last test does the same import
 * through the AddMgnImp window.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "margin/AdditionalMarginImport.h"
#include "margin/screens/AddMgnImp.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::margin;

namespace {

const QDate k12(2008, 3, 12);
// CAM in the name marks the new NCDEX format and ADMG the old one; both names end in the day,
// 12032008 for k12.
const QString kNew = QStringLiteral("NCDEX_CAM10_00123_12032008.CSV");
const QString kOld = QStringLiteral("NCDEX_ADMG_00123_12032008.CSV");
const QString kMcx = QStringLiteral("addmargin.txt");

// C1 and C2 are clients; on NCDEX the exchange knows C2 by the short code C1.
class AdditionalMarginImportTest : public test::DatabaseTest {
protected:
    AdditionalMarginImportTest() {
        for (const char* code : {"C1", "C2"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code}});
        // This makes the basis visible in the result: the file code C1 is client C1 by "Actual"
        // but C2 by "Short", and the file code C2 has no client by "Short".
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NCDEX"}, {"SHORTCODE", "C1"}});
    }
    // The exchange's file, copied into `folder` (under the test's own folder).
    QString copied(const QString& name, const QString& folder = QStringLiteral("in")) {
        QDir(dir.path()).mkpath(folder);
        const QString path = dir.filePath(folder + QLatin1Char('/') + name);
        // QFile::copy does not overwrite: a second call for the same name and folder leaves the
        // first copy, which has the same content.
        QFile::copy(test::dataFolder(QStringLiteral("margin/commodity/") + name), path);
        return path;
    }
    // The folder part of `name` must exist already; the caller creates it.
    QString written(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        test::write(path, text);
        return path;
    }
    static AdditionalMarginImportRequest request(const QString& exchange, const QString& path,
                                                 NcdexAdditionalFormat format = NcdexAdditionalFormat::New,
                                                 const QString& basis = QStringLiteral("Actual")) {
        AdditionalMarginImportRequest r;
        r.exchange = exchange;
        r.marginDate = k12;
        r.basis = basis;
        r.path = path;
        r.format = format;
        return r;
    }
    RunResult run(const AdditionalMarginImportRequest& r) { return importAdditionalMargin(session, r); }
    // "exchange|day|type|symbol|file code|margin|client", "~" for NULL.
    QStringList stored() {
        // ROW_ID keeps the rows of an exchange in the order they were stored, so expected lists
        // follow the lines of the file. The "~" keeps a NULL client apart from an empty one.
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT EXCHANGE, WDATE, INSTRUMENT_TYPE, SYMBOL, ACTUALCODE, MARGIN, "
                                           "CLIENTCD FROM %1 ORDER BY EXCHANGE, ROW_ID")
                                .arg(table(tables::ADDMARGIN)));
        while (q.next())
            out << QStringList{q.text(0),
                               q.date(1).toString(QStringLiteral("dd-MM-yyyy")),
                               q.text(2),
                               q.text(3),
                               q.text(4),
                               QString::number(q.number(5)),
                               q.isNull(6) ? QStringLiteral("~") : q.text(6)}
                       .join(u'|');
        return out;
    }
    // A row the update screen completed by hand, which a refused run must keep.
    void typed(const char* exchange) {
        // ZZ is neither a client nor a short code here, so mapping the row afresh could not arrive
        // at C1. If a refused run touched the mapping, stored() would differ.
        insert(tables::ADDMARGIN, {{"EXCHANGE", exchange},
                                   {"WDATE", k12},
                                   {"SYMBOL", "TYPED"},
                                   {"ACTUALCODE", "ZZ"},
                                   {"MARGIN", 5},
                                   {"CLIENTCD", "C1"}});
    }
    // Made anew for each test and deleted with it, so files of one test cannot be found by
    // another.
    QTemporaryDir dir;
};

TEST_F(AdditionalMarginImportTest, EachFileLoadsItsDayWithItsCodesMapped) {
    struct Case {
        QString exchange, file;
        NcdexAdditionalFormat format;
        QString basis;
        QStringList rows;
    };
    // Puts the day in place of %1; the rest of the row is compared as written, including the blank
    // that ends "GUARSEED ".
    const auto at = [](const char* row) { return QString::fromLatin1(row).arg(QStringLiteral("12-03-2008")); };
    // The first two cases read the same file and differ in the basis alone: CHANA's code C1
    // becomes client C1, then C2. X9 belongs to nobody and stays NULL without stopping the import.
    // The old format is given an empty basis and maps by short code.
    const std::vector<Case> cases{
        {"NCDEX",
         kNew,
         NcdexAdditionalFormat::New,
         "Actual",
         {at("NCDEX|%1|FUTCOM|CHANA|C1|1225|C1"), at("NCDEX|%1|FUTCOM|SOYBEAN|C2|210.08|C2"),
          at("NCDEX|%1|FUTCOM|GUARSEED |X9|300|~")}},
        {"NCDEX",
         kNew,
         NcdexAdditionalFormat::New,
         "Short",
         {at("NCDEX|%1|FUTCOM|CHANA|C1|1225|C2"), at("NCDEX|%1|FUTCOM|SOYBEAN|C2|210.08|~"),
          at("NCDEX|%1|FUTCOM|GUARSEED |X9|300|~")}},
        {"NCDEX",
         kOld,
         NcdexAdditionalFormat::Old,
         "",
         {at("NCDEX|%1|FUTCOM|CHANA|C1|1225|C2"), at("NCDEX|%1|FUTCOM|SOYBEAN|C2|210.08|~")}},
        {"MCX",
         kMcx,
         NcdexAdditionalFormat::New,
         "Actual",
         {at("MCX|%1|FUTCOM|GOLD|C1|4800|C1"), at("MCX|%1|FUTCOM|SILVER|C2|1225.5|C2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + c.basis.toStdString());
        // The cases share one table, and stored() reads all of it, so rows of the case before
        // would spoil the comparison.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::ADDMARGIN)));
        const AdditionalMarginImportRequest r = request(c.exchange, copied(c.file), c.format, c.basis);
        // The second pass must first remove what the first one stored; otherwise the new-format
        // NCDEX file would leave six rows instead of three.
        for (int time = 0; time < 2; ++time) {
            const RunResult result = run(r);
            ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
            EXPECT_EQ(result.message.text, QStringLiteral("Additional Margin File Imported Successfully!"));
            EXPECT_EQ(result.message.title, QStringLiteral("Message"));
            EXPECT_EQ(result.rows, c.rows.size());
            EXPECT_EQ(stored(), c.rows) << "imported twice, the rows of one import";
        }
        AdditionalMarginImportRequest remove = r;
        // With this set the day's rows are removed and none are read in, so the old format and MCX
        // need no file at all.
        remove.deleteOnly = true;
        remove.path = c.file == kNew ? remove.path : QString();  // "New" takes the day from the name
        const RunResult deleted = run(remove);
        EXPECT_EQ(deleted.message.text, QStringLiteral("Import for this Date is Cancelled"));
        EXPECT_TRUE(stored().isEmpty());
    }
}

TEST_F(AdditionalMarginImportTest, TheFormatIsToldByTheFileNameAlone) {
    // A folder holding "CAM" or "ADMG" refused good files in older versions.
    EXPECT_EQ(run(request("NCDEX", copied(kOld, "CAMPUS"), NcdexAdditionalFormat::Old)).outcome, Outcome::Done);
    // Each folder carries the other format's mark, so a test on the whole path would take the file
    // for the wrong format.
    EXPECT_EQ(run(request("NCDEX", copied(kNew, "ADMG"), NcdexAdditionalFormat::New)).outcome, Outcome::Done);
    // Added after the two good imports, so that `before` holds both their rows and a hand-made
    // one.
    typed("NCDEX");
    const QStringList before = stored();
    // The first two files exist but are of the other format; the last two are a path with no file
    // and an empty path, which get the same message.
    const struct {
        QString path;
        NcdexAdditionalFormat format;
        QString message;
    } refusals[] = {
        {copied(kOld), NcdexAdditionalFormat::New, "Plz Select New Format File!"},
        {copied(kNew), NcdexAdditionalFormat::Old, "Plz Select Old Format File!"},
        {dir.filePath("none.csv"), NcdexAdditionalFormat::Old, "Missing or Invalid File!"},
        {QString(), NcdexAdditionalFormat::Old, "Missing or Invalid File!"},
    };
    for (const auto& r : refusals) {
        const RunResult result = run(request("NCDEX", r.path, r.format));
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.text, r.message);
        EXPECT_EQ(stored(), before) << "a refused run maps nothing: the typed code stays";
    }
    // The file exists, so it is the exchange that stops the run. The outcome is NotRun, not
    // Refused.
    EXPECT_EQ(run(request("BSE", copied(kMcx))).outcome, Outcome::NotRun);
    EXPECT_EQ(stored(), before);
}

TEST_F(AdditionalMarginImportTest, AFileWithABadLineChangesNothing) {
    // Both exchanges get a row, since the cases below import for either one.
    typed("NCDEX");
    typed("MCX");
    const QStringList before = stored();
    const QByteArray head =
        "Client Code,Member Code,Trade Date,Series,Instrument Type,Symbol,Expiry Date,Option Type,"
        "Strike Price,Long Qty,Short Qty,Net Qty,Settlement Price,Rate,Additional Margin\n";
    const QByteArray good = "C1,00123,12-03-2008,1,FUTCOM,CHANA,20-Mar-2008,,,10,0,10,2450.00,5.00,1225.00\n";
    // The old format has seven columns, with the date first and the client code in field 6.
    const QByteArray oldHead = "Date,Member Code,Member Name,Instrument Type,Symbol,Client Code,Additional Margin\n";
    // A line short of fields, a margin that is no number, an empty margin and a symbol too long
    // are each refused. A single line of another day is reported by its line number, while a file
    // wholly of another day gets a message about the file.
    const struct {
        const char* exchange;
        NcdexAdditionalFormat format;
        QByteArray text;
        const char* reason;  // in the message, with the line
    } cases[] = {
        {"NCDEX", NcdexAdditionalFormat::New, head + good + "C2,00123,12-03-2008,1,FUTCOM,CHANA\n", "Line 3:"},
        {"NCDEX", NcdexAdditionalFormat::New,
         head + good + "C2,00123,12-03-2008,1,FUTCOM,CHANA,20-Mar-2008,,,10,0,10,2450.00,5.00,12x5\n", "field 15"},
        {"NCDEX", NcdexAdditionalFormat::New,
         head + good + "C2,00123,12-03-2008,1,FUTCOM,CHANA,20-Mar-2008,,,10,0,10,2450.00,5.00,\n", "field 15"},
        {"NCDEX", NcdexAdditionalFormat::New,
         head + "C2,00123,12-03-2008,1,FUTCOM,A_SYMBOL_OF_MORE_THAN_20,20-Mar-2008,,,1,0,1,1,1,1\n",
         "field 6 (SYMBOL): longer than 20 characters (24)"},
        // The day is the name's: a line of another trade date would be stored as the 12th's.
        {"NCDEX", NcdexAdditionalFormat::New,
         head + good + "C2,00123,13-03-2008,1,FUTCOM,SOYBEAN,20-Apr-2008,,,0,5,-5,1400.50,3.00,210.08\n",
         "Line 3: a line of 13-03-2008 in an import of 12-03-2008"},
        {"NCDEX", NcdexAdditionalFormat::New,
         head + "C2,00123,13-03-2008,1,FUTCOM,SOYBEAN,20-Apr-2008,,,0,5,-5,1400.50,3.00,210.08\n",
         "is of 13-03-2008, not of 12-03-2008."},
        {"NCDEX", NcdexAdditionalFormat::Old,
         oldHead + "12-Mar-2008,00123,V,FUTCOM,CHANA,C1,10\n13-Mar-2008,00123,V,FUTCOM,CHANA,C2,20\n", "Line 3:"},
        {"NCDEX", NcdexAdditionalFormat::Old, oldHead + "11-Mar-2008,00123,V,FUTCOM,CHANA,C1,10\n", "11-03-2008"},
        {"MCX", NcdexAdditionalFormat::New,
         "Date,Symbol,Expiry,Type,Member,Client,Lots,Rate,Margin\n12-03-2008,GOLD,05APR2008,FUTCOM,1,C1,1,1,10\n",
         "field 9"},
    };
    // Numbers a folder for each case, because several cases need the same file name.
    int n = 0;
    for (const auto& c : cases) {
        // The name has to suit the format asked for, or the run would be refused for its name
        // before its lines mattered. Case 0 gives bad0/NCDEX_CAM10_00123_12032008.CSV.
        const QString name = QString::fromLatin1(c.exchange) == QLatin1String("MCX")
                                 ? QStringLiteral("bad%1/addmargin.txt").arg(n)
                                 : QStringLiteral("bad%1/NCDEX_%2_00123_12032008.CSV")
                                       .arg(n)
                                       .arg(c.format == NcdexAdditionalFormat::New ? "CAM10" : "ADMG0");
        ++n;
        QDir(dir.path()).mkpath(name.section(u'/', 0, 0));
        const RunResult result = run(request(c.exchange, written(name, c.text), c.format));
        SCOPED_TRACE(result.message.text.toStdString());
        EXPECT_EQ(result.outcome, Outcome::Refused);
        // Section 1 is the name without its folder, which is what the clerk would recognise.
        EXPECT_TRUE(result.message.text.contains(name.section(u'/', 1))) << "the file is named";
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.reason)));
        EXPECT_EQ(stored(), before) << "the day stays as it was";
    }
}

TEST_F(AdditionalMarginImportTest, AShortCodeOfTwoClientsRefusesTheFile) {
    typed("NCDEX");
    const QStringList before = stored();
    // Now C1 and C2 both have the short code C1 on NCDEX, so a line with that code could belong to
    // either.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NCDEX"}, {"SHORTCODE", "C1"}});
    // The basis must be "Short" here, as "Actual" matches the client's own code.
    const RunResult result = run(request("NCDEX", copied(kNew), NcdexAdditionalFormat::New, "Short"));
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Duplicate Entry Exist in Data!"));
    EXPECT_EQ(stored(), before);
}

TEST_F(AdditionalMarginImportTest, TheWindowProposesTheExchangesFile) {
    // The NULL NSETRDID leaves NCDEX without the id its proposed file name needs.
    insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}, {"NSETRDID", QVariant()}});
    session.exchanges = QStringList{QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    AddMgnImp window(session);
    // Choosing NCDEX first makes the step to MCX a real change; a combo box signals nothing when
    // the same text is set again.
    window.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    window.Combo1->setCurrentText(QStringLiteral("MCX"));
    // Frame1 is open for NCDEX and closed for MCX, which has one format.
    EXPECT_FALSE(window.Frame1->isEnabled());
    EXPECT_TRUE(window.TxtFileName->text().endsWith(QLatin1String("addmargin.txt")));
    // A text no proposal would produce, so it shows whether the change of exchange overwrote the
    // box.
    window.TxtFileName->setText(QStringLiteral("kept.csv"));
    window.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    EXPECT_EQ(window.TxtFileName->text(), QStringLiteral("kept.csv")) << "without a trading-member id";
    EXPECT_TRUE(window.Frame1->isEnabled());

    // Imported as the clerk does it: the day, the file, "Old", Import.
    window.DTP1->setDate(k12);
    window.TxtFileName->setText(copied(kOld));
    // Option2 is "Old", which must agree with the ADMG file chosen above.
    window.Option2->setChecked(true);
    // With "Actual" the old file maps C1 to C1 and C2 to C2, where the empty basis in the first
    // test gave C2 and none. The window's choice therefore reaches the import.
    window.Combo2->setCurrentText(QStringLiteral("Actual"));
    window.CmdImport_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Additional Margin File Imported Successfully!"));
    // Label4 shows the number of rows imported, one for each line below the heading.
    EXPECT_EQ(window.Label4->text(), QStringLiteral("2"));
    EXPECT_EQ(stored(), (QStringList{"NCDEX|12-03-2008|FUTCOM|CHANA|C1|1225|C1",
                                     "NCDEX|12-03-2008|FUTCOM|SOYBEAN|C2|210.08|C2"}));
}

}  // namespace
