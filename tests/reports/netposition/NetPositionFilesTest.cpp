/*
 * Checks the files the net position report is split into, one per client, group client or branch,
 * and the names, folders and layouts they get. The measure for most contents is the report itself:
 * a code's file must equal the text of a run narrowed to that code. writeCodeFiles is tested
 * first, then the export that lists its own codes, then the batch export that reaches the same
 * report through NetPositionBatchWriter. The last tests choose between a site's layout and the
 * built-in one. All files go to the fixture's temporary folder, and the fixtures build on one
 * another, so they share the same five trades.
 */
#include "NetPositionFixture.h"
#include "TestFiles.h"
#include "batch/ClientNetPositionExport.h"
#include "platform/reports/ReportSite.h"
#include "reports/netposition/NetPositionBatchWriter.h"
#include "reports/netposition/NetPositionExport.h"
#include "reports/netposition/NetPositionFiles.h"
#include "reports/netposition/NetPositionReport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::test;

namespace {

// A file that cannot be opened gives a text with its path instead of an empty one, so a comparison
// fails and names the missing file.
QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<no file %1>").arg(path);
}

// A PDF's text as a reader sees it.
QString pdfText(const QString& path) {
    QProcess p;
    // Needs pdftotext on the path. The last argument, a dash, sends the text to standard output;
    // without the tool the result is empty, and the checks for a client's name fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class NetPositionFilesTest : public NetPositionFixture {
protected:
    NetPositionFilesTest() {
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        add({"C1", kFut, 3000, 83.25, 30});
        add({"C1", kCall83, 5000, 0.3, 5});
        add({"C2", kFut, -1000, 83.4, 10});
        // C3 buys and sells 1000 of the same contract, so its net quantity is 0. It is the client
        // for whom an open-only statement differs from a full one.
        add({"C3", kFut, 1000, 83.2, 5});
        add({"C3", kFut, -1000, 83.3, 5});
    }
    // What a run narrowed to one code writes.
    QString narrowed(NetPositionSelection s, const QString& client) {
        s.setClient(client);
        return netPositionReport(session, s)->text(kNetPositionText);
    }
    // Keeps the order of the codes, because the tests compare the list of written codes in that
    // order.
    std::vector<CodeFile> filesFor(const QStringList& codes, const QString& extension) const {
        std::vector<CodeFile> out;
        for (const QString& c : codes)
            out.push_back({c, root.filePath(c + extension)});
        return out;
    }
    QTemporaryDir root;
};

TEST_F(NetPositionFilesTest, EachCodesFileIsWhatARunNarrowedToItWrites) {
    // Both settings write to the same paths, so the second pass replaces the files of the first,
    // and the checks after the loop read the open-only ones.
    for (bool openOnly : {false, true}) {
        auto s = selection();
        s.setOpenOnly(openOnly);
        const QStringList codes{"C1", "C2", "C3", "C9"};  // C9 has no positions
        QStringList heard;
        const CodeFilesResult r = writeCodeFiles(session, s, CodeList::Kind::Client, filesFor(codes, ".txt"),
                                                 FileKind::Text, {}, [&](const QString& c) { heard << c; });
        // A code without positions still gets its file and counts as written, not as failed.
        EXPECT_EQ(r.written, codes);
        EXPECT_TRUE(r.failed.isEmpty());
        // Compared as sets: the codes may be announced in any order, while the written list must
        // follow the request.
        EXPECT_EQ(QSet<QString>(heard.begin(), heard.end()), QSet<QString>(codes.begin(), codes.end()));
        for (const QString& c : codes)
            EXPECT_EQ(fileText(root.filePath(c + ".txt")), narrowed(s, c)) << c.toStdString() << " open " << openOnly;
    }
    const QString c1 = fileText(root.filePath("C1.txt"));
    EXPECT_TRUE(c1.contains("Client :   C1")) << c1.toStdString();
    EXPECT_FALSE(c1.contains("C2"));
    EXPECT_TRUE(c1.contains("83.5000"));
}

TEST_F(NetPositionFilesTest, PdfFilesReadBackPerClient) {
    const auto s = selection();
    const CodeFilesResult r =
        writeCodeFiles(session, s, CodeList::Kind::Client, filesFor({"C1", "C2"}, ".pdf"), FileKind::Pdf);
    // The parentheses keep the macro from splitting the braced list at its comma. The test stops
    // here if a file is missing, since the rest reads both.
    ASSERT_EQ(r.written, (QStringList{"C1", "C2"}));
    const QString c1 = pdfText(root.filePath("C1.pdf"));
    EXPECT_TRUE(c1.contains("Name C1")) << c1.toStdString();
    EXPECT_FALSE(c1.contains("Name C2"));
    EXPECT_TRUE(pdfText(root.filePath("C2.pdf")).contains("Name C2"));
}

TEST_F(NetPositionFilesTest, GroupClientsAndBranchesEachGetTheirMembers) {
    // C1 and C2 join one group and one branch while C3 stays outside, so its absence shows that
    // the file holds members alone.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G1', BRANCHIND = 'B1' WHERE PAR_CODE IN ('C1', 'C2')")
                     .arg(table(tables::CUPARTYMST)));
    auto s = selection();
    for (auto kind : {CodeList::Kind::GroupClient, CodeList::Kind::Branch}) {
        const QString code = kind == CodeList::Kind::Branch ? "B1" : "G1";
        ASSERT_EQ(writeCodeFiles(session, s, kind, filesFor({code}, ".txt"), FileKind::Text).written,
                  QStringList{code});
        // The conditional yields the field itself, branch or groupClient, and the code is assigned
        // to that one. The copy is made anew for each kind, so the two filters never add up.
        auto narrowedSelection = s;
        (kind == CodeList::Kind::Branch ? narrowedSelection.branch : narrowedSelection.groupClient) = code;
        EXPECT_EQ(fileText(root.filePath(code + ".txt")),
                  netPositionReport(session, narrowedSelection)->text(kNetPositionText));
        EXPECT_FALSE(fileText(root.filePath(code + ".txt")).contains("C3"));
    }
}

TEST_F(NetPositionFilesTest, ExportListsItsCodesFromTheSelectionsOwnTrades) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "K1"}, {"PAR_NAME", "Custodial"}, {"GROUPCLIENT", "G2"}});
    // Custodial trades lie in a table of their own, so this row is inserted directly and not
    // through add(). K1 is the sole member of G2, which lets the cases below tell whether that
    // table was read.
    insert(tables::CUCTRNMAST, {{"TRADE_DATE", kDay},
                                {"CLIENTCODE", "K1"},
                                {"EXCHANGE", "NSE"},
                                {"SYMBOL", "USDINR"},
                                {"SECURITYNAME", kFut.name},
                                {"EXPIRYDATE", kExpiry},
                                {"TRN_QTY", 1000},
                                {"TRADEPRICE", 83.0},
                                {"NETPRICE", 83.0},
                                {"MULTIPLIER", 1},
                                {"OPTIONTYPE", "FX"},
                                {"INSTRUMENT_TYPE", "FUTCUR"}});
    // C1 gets a group and a branch, C2 a group alone, and C3 neither.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G1', BRANCHIND = 'B1' WHERE PAR_CODE = 'C1'")
                     .arg(table(tables::CUPARTYMST)));
    db().execute(
        QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G3' WHERE PAR_CODE = 'C2'").arg(table(tables::CUPARTYMST)));
    struct Case {
        const char* name;
        std::function<void(NetPositionSelection&)> select;
        ExportKind kind;
        QStringList codes;
    };
    // A code is listed if the selection's own trades contain it, not because the masters do. Group
    // clients give G1 and G3: G2 has custodial trades alone and C3 adds no blank code. Asking for
    // G1 and G2 therefore leaves G1. The client range includes its lower end and accepts C9 as
    // upper end although no such client exists.
    const std::vector<Case> cases{
        {"clients", [](auto&) {}, ExportKind::ClientWise, {"C1", "C2", "C3"}},
        {"custodial clients", [](auto& s) { s.setCustodialTrades(true); }, ExportKind::ClientWise, {"K1"}},
        {"group clients", [](auto&) {}, ExportKind::GroupClientWise, {"G1", "G3"}},
        {"two of the groups",
         [](auto& s) { s.multiGroup = QStringLiteral("G1,G2"); },
         ExportKind::GroupClientWise,
         {"G1"}},
        {"branches: none without one", [](auto&) {}, ExportKind::BranchWise, {"B1"}},
        {"a client range", [](auto& s) { s.clientFrom = "C2", s.clientTo = "C9"; }, ExportKind::Pdf, {"C2", "C3"}},
        {"another exchange", [](auto& s) { s.exchange = QStringLiteral("BSE"); }, ExportKind::ClientWise, {}},
    };
    for (const Case& c : cases) {
        // A fresh selection per case, so one case's filter cannot leak into the next.
        auto s = selection();
        c.select(s);
        EXPECT_EQ(exportCodes(session, s, c.kind), c.codes) << c.name;
    }

    auto s = selection();
    s.exportPdf = true;
    s.exportClientWise = true;  // the first ticked decides
    // exportPdf was set first, yet client-wise wins: the rank of the kinds decides, not the order
    // of the assignments.
    EXPECT_EQ(exportKind(s), ExportKind::ClientWise);
    s.setDateRange();
    s.dateTo = kDay.addDays(1);
    // In a range the client-wise name carries both days, 15 and 16 March; the PDF name carries the
    // first day alone.
    EXPECT_EQ(exportFileName(s, ExportKind::ClientWise, "C1"), QStringLiteral("C1_RIR_DTRNG_15032024_16032024.txt"));
    EXPECT_EQ(exportFileName(s, ExportKind::Pdf, "C1"), QStringLiteral("NetPosition_15032024_C1.pdf"));
}

TEST_F(NetPositionFilesTest, CodesThatCannotNameAFileAreListed) {
    // The slash would make the file name a path into a folder "A", so this code cannot be used as
    // a name.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A/1"}, {"PAR_NAME", "Slashed"}});
    add({"A/1", kFut, 1000, 83.0});
    auto s = selection();
    s.exportClientWise = true;
    const ExportResult r = exportNetPosition(session, s, root.path(), QDate(2024, 3, 20), {});
    // One refused code does not stop the export: the other three are written, and the refused one
    // is reported apart from them.
    EXPECT_EQ(r.refused, QStringList{"A/1"});
    EXPECT_EQ(r.written, (QStringList{"C1", "C2", "C3"}));
    // The folder bears the day passed to the export, 20 March, not the day of the positions.
    EXPECT_EQ(QDir(root.filePath("20032024")).entryList(QDir::Files).size(), 3);
}

// Adds a batch request for all branches as on kDay, while the run itself takes place on a later
// day. The two dates differ on purpose in the checks: one picks positions and prices, the other
// names the folders.
class NetPositionBatchExportTest : public NetPositionFilesTest {
protected:
    batch::ClientNetPositionRequest request() const {
        batch::ClientNetPositionRequest r;
        r.exportPath = root.path();
        r.branch = QStringLiteral("All");
        r.exchange = QStringLiteral("NSE");
        r.asOn = kDay;
        return r;
    }
    QStringList written() const { return filesUnder(root.path()); }
    const QDate today{2024, 3, 20};
};

TEST_F(NetPositionBatchExportTest, EveryClientsFileAtTheDaysClosingPrices) {
    // A later day's prices must not value the day's positions.
    insert(tables::CUDAILYPRICE, {{"WDATE", today}, {"CONTNAME", kFut.name}, {"CLOSPRICE", 90}, {"EXCHANGE", "NSE"}});
    // Declared ahead of the export, which is given its address, so that it outlives the run.
    NetPositionBatchWriter writer;
    batch::ClientNetPositionExport run(session, &writer);
    auto r = request();
    // C3's position is closed, yet it is expected among the written files: open-only changes what
    // a file shows, not who gets one.
    r.openOnly = true;
    const auto result = run.run(r, today);
    ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
    EXPECT_EQ(result.written, (QStringList{"C1", "C2", "C3"}));
    // Each path is the client, the day of the run and the file name, which ends in the first five
    // characters of the company's name.
    EXPECT_EQ(written(), (QStringList{"C1/20-03-2024/NetPos_C1_Kaver.txt", "C2/20-03-2024/NetPos_C2_Kaver.txt",
                                      "C3/20-03-2024/NetPos_C3_Kaver.txt"}));
    // Built from the opening defaults, plus the open-only switch, to show that the batch starts
    // from the same selection as the report does.
    auto s = NetPositionSelection::openingDefaults(session.vars, "NSE", kDay);
    s.setOpenOnly(true);
    for (const char* c : {"C1", "C2", "C3"})
        EXPECT_EQ(fileText(root.filePath(QStringLiteral("%1/20-03-2024/NetPos_%1_Kaver.txt").arg(c))), narrowed(s, c))
            << c;
    const QString c1 = fileText(root.filePath("C1/20-03-2024/NetPos_C1_Kaver.txt"));
    // 83.5000 is the price at the positions' day; 90.0000 would mean that the price of the run's
    // day was taken.
    EXPECT_TRUE(c1.contains("83.5000")) << c1.toStdString();
    EXPECT_FALSE(c1.contains("90.0000"));
}

TEST_F(NetPositionBatchExportTest, DuplicatedMastersRefuseTheExportBeforeAnyFolder) {
    // A second row for a contract the fixture already has under the same exchange and expiry.
    insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", kFut.name}, {"EXPIRYDATE", kExpiry}});
    NetPositionBatchWriter writer;
    batch::ClientNetPositionExport run(session, &writer);
    const auto result = run.run(request(), today);
    EXPECT_EQ(result.outcome, velto::Outcome::Refused);
    EXPECT_EQ(result.message.text, QStringLiteral("Double Contract Found"));
    // The masters are checked before the first client's folder is made, so a refused run leaves
    // the export path empty.
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(NetPositionFileNames, TheCompanysPartHoldsOnlyWhatANameCan) {
    struct Case {
        const char* client;
        const char* company;
        const char* expected;
    };
    // The company's part is its first five characters, with those a file name cannot hold turned
    // into underscores: "A/B:C Ltd" is cut to "A/B:C" and becomes A_B_C. Dots and a trailing blank
    // stay, as in "Q.V. ", and a shorter name is used whole. Without a client the name is
    // report.txt, whatever the company.
    for (const Case& c : std::vector<Case>{{"C1", "Kaveri Forex", "NetPos_C1_Kaver.txt"},
                                           {"C1", "A/B:C Ltd", "NetPos_C1_A_B_C.txt"},
                                           {"C1", "Q.V. Forex", "NetPos_C1_Q.V. .txt"},
                                           {"C1", "KWO", "NetPos_C1_KWO.txt"},
                                           {"", "Kaveri", "report.txt"}})
        EXPECT_EQ(batch::netPositionFileName(c.client, c.company), QString::fromLatin1(c.expected)) << c.company;
}

}  // namespace

namespace {

// A site's own layout in the application folder, or the built-in one, and
// the printers a report goes to.
class NetPositionLayoutTest : public NetPositionFilesTest {
protected:
    // The temporary folder serves as the application folder in which a site's layouts are looked
    // up. The destructor empties the site setting before the base class removes that folder.
    NetPositionLayoutTest() { report::setSite({root.path(), root.filePath("clerk"), {}}); }
    ~NetPositionLayoutTest() override { report::setSite({}); }
    // Writes the smallest layout these tests need: a page 200 wide with one field. The name inside
    // tells which file was loaded. A failed ASSERT returns from this helper alone, not from the
    // test that called it.
    void siteLayout(const char* file, const char* name) {
        QFile f(root.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"name": "%1", "page": {"width": 200, "height": 100},
            "detail": {"lines": [[{"field": "CODE", "left": 0, "width": 20}]]}})")
                    .arg(QLatin1String(name))
                    .toUtf8());
    }
    // Two names that differ in model and spacing; the cases that expect a printer expect the
    // second, so it is not simply the first in the list.
    const std::vector<report::PrinterInfo> printers{{"Epson LQ-2070 ESC/P 2", ""}, {"EPSON LQ-2090 ESC/P2", ""}};
};

TEST_F(NetPositionLayoutTest, TheSitesLayoutTheBuiltInOneAndThePrinter) {
    struct Case {
        const char* name;
        const char* company;
        bool dealerSplit;  // "Userid/Clientwise"
        const char* layout;
        const char* printer;
        double paperWidthMm;  // the layout's own when no printer is chosen
    };
    siteLayout("comnetpos_id.json", "SiteById");
    // The built-in layouts are 450 wide with or without a printer. A site's layout is 200 wide by
    // itself and comes out at 350 once a printer is chosen, which is why the dealer's case expects
    // 350.
    const std::vector<Case> before{
        {"built in", "Kaveri Forex", false, "COMNETPOS", "EPSON LQ-2090 ESC/P2", 450},
        {"grouped by exchange, no printer", "CORAL Forex", false, "COMNETPOS_O", "", 450},
        {"the dealer's file", "Kaveri Forex", true, "SiteById", "EPSON LQ-2090 ESC/P2", 350},
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Set before the report is built: the company's name decides both the grouping by
            // exchange and whether a printer is chosen.
            session.vars.companyName = QString::fromLatin1(c.company);
            auto s = selection();
            s.userClient = c.dealerSplit;
            const auto r = netPositionReport(session, s, printers);
            EXPECT_EQ(r->name(), QString::fromLatin1(c.layout)) << c.name;
            EXPECT_EQ(r->printer(), QString::fromLatin1(c.printer)) << c.name;
            EXPECT_DOUBLE_EQ(r->pageSetup().widthMm, c.paperWidthMm) << c.name;
        }
    };
    check(before);
    // Only the dealer's file: a report without the split keeps the built-in one.
    siteLayout("comnetpos.json", "SiteOwn");
    // The same company and selection as the first case now give the site's layout, so the folder
    // is looked at again for each report and not once per session.
    check({{"the site's file", "Kaveri Forex", false, "SiteOwn", "EPSON LQ-2090 ESC/P2", 350},
           {"the site's file, no printer", "QUTE Forex", false, "SiteOwn", "", 200}});
}

}  // namespace
