/*
 * Builds client profiles, mails them as welcome letters and lists clients with their brokerage
 * slabs, against a test database and an SMTP peer run by the test itself. The fixture stores three
 * clients who differ in what decides their place in a report: AB01 has NSE settings and two
 * all-instrument slabs, CD02 has NSE settings and one slab for a single instrument, EF03 has
 * neither. The letter tests ask for June 2024, the month in which the three were introduced, and
 * compare the result list of a run with the mails the peer received.
 */
#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "clients/ClientListing.h"
#include "clients/WelcomeLetterRun.h"
#include "common/MailRun.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::clients;

namespace {

// The last day of each stored slab, late enough that the slabs are still open in the June 2024
// range of the letters.
const QDate kOpenEnd(2050, 12, 31);

class ClientProfileTest : public test::DatabaseTest {
protected:
    ClientProfileTest() {
        for (const char* code : {"AB01", "CD02", "EF03"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                        {"PAR_NAME", QStringLiteral("CLIENT ") + code},
                                        {"GROUPCODE", "Sundry Debtors/Creditors"},
                                        {"EMAILNO", QStringLiteral("%1@client.test").arg(code).toLower()},
                                        {"INTRODATE", QDate(2024, 6, 10)},
                                        {"ACTIVEFLAG", "1001"},
                                        {"BANKADD11", "FORT"},
                                        {"BANKADD12", "MUMBAI"}});
        for (const char* code : {"AB01", "CD02"})
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", code}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "S"}});
        // The newer slab goes in first, so rows left in the order of insertion would show 0.02
        // before 0.03 and fail the profile test.
        slab("AB01", QDate(2024, 1, 1), "AllTyp", 0.02, 10);
        slab("AB01", QDate(2023, 1, 1), "AllTyp", 0.03, 20);
        // An instrument other than "AllTyp" keeps CD02 out of the profile of many clients, while
        // the profile of one client still finds this slab.
        slab("CD02", QDate(2024, 1, 1), "FUTCUR", 0.05, 5);
    }
    // The slabs share exchange, type and last day, so a difference between two rows of a report
    // comes from the arguments given here.
    void slab(const char* client, const QDate& from, const char* instrument, double rate, double minimum) {
        insert(tables::CUBROKSLAB, {{"SLB_CLIENTCD", client},
                                    {"EXCHANGE", "NSE"},
                                    {"SLBFROM", from},
                                    {"SLBTO", kOpenEnd},
                                    {"SLB_BROKTYPE", "NN"},
                                    {"SLB_INSTRUMENT", instrument},
                                    {"BROKTYPE", "Value"},
                                    {"FIXEDBROK", rate},
                                    {"FIXMIN", minimum}});
    }
    // Finds the value by column name, so the tests do not depend on the order of the columns. The
    // name must be a field of the report: indexOf gives -1 for an unknown one, which cannot index
    // a row.
    static QVariant field(const report::ReportData& data, size_t row, const char* name) {
        return data.rows[row][data.fields.indexOf(QLatin1String(name))];
    }
    // The letters of the clients who opened their accounts in June 2024.
    WelcomeLetterRequest juneLetters(const test::SmtpPeer& server) const {
        // The account asks for STARTTLS, so the peer passed in must have been started in that
        // mode, as the callers do.
        WelcomeLetterRequest request;
        request.profile = {"NSE", QDate(2024, 6, 1), QDate(2024, 6, 30), {}, {}};
        request.applicationFolder = folder.path();
        request.account = server.account(mail::Security::StartTls);
        return request;
    }
    // Takes the exported texts and the PDFs of the letters, and is deleted with its contents when
    // the test ends.
    QTemporaryDir folder;
};

TEST_F(ClientProfileTest, EachClientOnceWithHisFirstTwoSlabsInOrder) {
    // Both dates are empty, so the date of introduction leaves no client out.
    const ClientProfileRequest request{"NSE", {}, {}, {}, {}};
    const report::ReportData range = clientProfileRows(session, request);
    ASSERT_EQ(range.rows.size(), 1u) << "CD02 has no all-instrument slab, EF03 no NSE settings";
    EXPECT_EQ(field(range, 0, "PAR_CODE").toString(), QStringLiteral("AB01"));
    EXPECT_DOUBLE_EQ(field(range, 0, "FIXEDBROK").toDouble(), 0.03) << "the first by its first day";
    EXPECT_DOUBLE_EQ(field(range, 0, "FIXEDBROK1").toDouble(), 0.02);
    EXPECT_EQ(field(range, 0, "BANKADD").toString(), QStringLiteral("FORT  MUMBAI"));
    EXPECT_EQ(field(range, 0, "AC_NSE").toString(), QStringLiteral("Y"));
    EXPECT_EQ(field(range, 0, "AC_BSE").toString(), QStringLiteral("Y"));
    EXPECT_EQ(field(range, 0, "AC_MCX").toString(), QStringLiteral("N"));

    // CD02 is absent from the rows above but has a profile of his own here. His single slab fills
    // FIXEDBROK and leaves the second rate without a value.
    const report::ReportData single = clientProfileOf(session, request, "CD02");
    ASSERT_EQ(single.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(field(single, 0, "FIXEDBROK").toDouble(), 0.05) << "any instrument for one client";
    EXPECT_FALSE(field(single, 0, "FIXEDBROK1").isValid());
    EXPECT_FALSE(field(single, 0, "AC_BSE").isValid()) << "left empty in the one-client profile";
    // A client without NSE settings and slabs gives an empty report, not an error.
    EXPECT_TRUE(clientProfileOf(session, request, "EF03").rows.empty());

    const QString text = folder.filePath("report.txt");
    clientProfileReport(clientProfileRows(session, request)).exportText(text, {60, 15});
    // A form feed parts the pages, so the piece before the first one is page one, and its line
    // ends are counted against the 60 passed to the export.
    const QStringList pages = QString::fromLatin1(test::read(text)).split(QLatin1Char('\f'));
    EXPECT_EQ(pages.first().count(QStringLiteral("\r\n")), 60) << "pages of 60 lines";
    EXPECT_TRUE(pages.first().contains(QStringLiteral("CLIENT AB01")));
}

TEST_F(ClientProfileTest, WelcomeLettersReachTheServerAndTheOthersAreListed) {
    // The peer refuses CD02's address and accepts the others, so one run yields the three results:
    // AB01 sent, CD02 failed, EF03 skipped. The failure of CD02 does not stop the run before EF03.
    test::SmtpPeer server(test::SmtpPeer::Mode::StartTls, true, QStringLiteral("cd02@client.test"));
    WelcomeLetterRequest request = juneLetters(server);
    // The footer is stored with a blank on either side; the expected mail body holds it trimmed.
    insert(tables::REPORTMSG, {{"REPORTTYPE", "Welcome Letter"}, {"REPORTFOOTER", " Welcome aboard. "}});
    const QList<WelcomeLetter> letters = sendWelcomeLetters(session, request);
    ASSERT_EQ(letters.size(), 3);
    EXPECT_EQ(letters[0].result, WelcomeLetter::Result::Sent);
    EXPECT_EQ(letters[1].result, WelcomeLetter::Result::Failed) << "the server refused his address";
    EXPECT_FALSE(letters[1].reason.isEmpty());
    EXPECT_EQ(letters[2].result, WelcomeLetter::Result::Skipped) << "no NSE settings";

    const auto inbox = server.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(), QStringLiteral("Client Profile"));
    // Mail lines end in CR LF, so the CRs are removed before the comparison with plain line feeds.
    EXPECT_EQ(inbox[0][QStringLiteral("body")].toString().remove(QLatin1Char('\r')),
              QStringLiteral("Dear Client, \n\nWelcome aboard.\n\n\n"));
    EXPECT_EQ(inbox[0][QStringLiteral("attachments")].toArray().first()[QStringLiteral("name")].toString(),
              QStringLiteral("Client_Profile_AB01.pdf"));

    // The PDF stays on disk after mailing, in a subfolder named after the first day of the range:
    // 1 June 2024 gives "01062024".
    const QString pdf = folder.filePath("01062024/Client_Profile_AB01.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // qpdf checks the structure of the file and ends with 0 when it finds nothing wrong; pdftotext
    // with "-" writes the text to its standard output, where the client code is looked for.
    EXPECT_EQ(test::run("qpdf", {"--check", pdf}).code, 0);
    EXPECT_TRUE(test::run("pdftotext", {pdf, "-"}).out.contains("AB01"));

    // The size counts letters of any result, not mails sent, so it stays at three whatever
    // happened to them in the run before.
    request.profile.dateTo = QDate();
    EXPECT_EQ(sendWelcomeLetters(session, request).size(), 3) << "'Date To' empty: no date range, as the report";
}

// A second clerk who starts the same letters while the first run mails is
// refused before his first mail: each client gets his letter once.
TEST_F(ClientProfileTest, OneRunOfTheWelcomeLettersAtATime) {
    test::SmtpPeer server(test::SmtpPeer::Mode::StartTls);
    WelcomeLetterRequest request = juneLetters(server);
    // A second session on the same database and owner, which stands for the other clerk's
    // workstation.
    Session other = test::anotherWorkstation(database, owner());
    QStringList refusals;
    // The second run starts inside the callback of the first, so the two overlap without any
    // dependence on timing. The callback comes once for each of the three clients, hence three
    // equal refusals below.
    const QList<WelcomeLetter> letters = sendWelcomeLetters(session, request, [&](const QString&) {
        refusals << test::refusalOf([&] { sendWelcomeLetters(other, request); });
    });
    EXPECT_EQ(refusals, QStringList(3, QStringLiteral("Mail of Welcome Letter of NSE for 01-06-2024 to 30-06-2024 is "
                                                      "in progress on another workstation!")));
    ASSERT_EQ(letters.size(), 3);
    QStringList mailed;
    for (const QJsonObject& m : server.received())
        mailed << m[QStringLiteral("to")].toString();
    // The test is about who got a letter, not in which order, so the addresses are sorted before
    // the comparison.
    mailed.sort();
    EXPECT_EQ(mailed, (QStringList{"ab01@client.test", "cd02@client.test"}));
}

// Two workstations that start the month's letters together mail each client
// once; a later run mails none of them again, unasked.
TEST_F(ClientProfileTest, ALaterRunNeverMailsAWelcomeLetterAgain) {
    test::SmtpPeer server(test::SmtpPeer::Mode::StartTls);
    WelcomeLetterRequest request = juneLetters(server);
    const test::BatchRunTwice runs =
        test::runBatchTwice(database, session, server, [&](Session& s, const MailAgain& again) {
            // Each run changes its own copy, because two runs may overlap and each has its own
            // answer to the question of mailing again.
            WelcomeLetterRequest mine = request;
            mine.again = again;
            sendWelcomeLetters(s, mine);
        });
    // EF03 is missing from the map because he has no NSE settings and so gets no mail. The same
    // counts must hold after the later runs, whether the question would be answered with no or
    // with yes.
    const std::map<QString, int> once{{"ab01@client.test", 1}, {"cd02@client.test", 1}};
    EXPECT_EQ(runs.together, once);
    EXPECT_TRUE(runs.asked.empty()) << "what went is not asked about";
    EXPECT_EQ(runs.afterNo, once);
    EXPECT_EQ(runs.afterYes, once);
}

TEST_F(ClientProfileTest, AWelcomeLetterWhoseCodeCannotNameAFileWritesAndSendsNothing) {
    test::SmtpPeer server(test::SmtpPeer::Mode::StartTls);
    insert(tables::CUPARTYMST, {{"PAR_CODE", "../../W1"},
                                {"PAR_NAME", "CLIENT W1"},
                                {"EMAILNO", "w1@client.test"},
                                {"INTRODATE", QDate(2024, 6, 10)}});
    // With NSE settings the client is not skipped like EF03, so the run reaches the point where
    // his code must name a file.
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "../../W1"}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "W"}});
    WelcomeLetterRequest request;
    request.profile = {"NSE", QDate(2024, 6, 1), QDate(2024, 6, 30), {}, {}};
    // The application folder lies one level below the temporary one. Two steps up from its dated
    // subfolder, as in "app/01062024/../..", is the temporary folder itself, where the last checks
    // look for stray PDFs.
    request.applicationFolder = folder.filePath("app");
    // Naming a client limits the run to him: the three clients of the fixture fall into the same
    // range, yet one letter comes back.
    request.client = "../../W1";
    request.account = server.account(mail::Security::StartTls);
    const QList<WelcomeLetter> letters = sendWelcomeLetters(session, request);
    ASSERT_EQ(letters.size(), 1);
    EXPECT_EQ(letters[0].result, WelcomeLetter::Result::Failed);
    EXPECT_EQ(letters[0].reason, QStringLiteral("the client code holds \"..\""));
    EXPECT_TRUE(server.received().empty());
    EXPECT_FALSE(QFile::exists(folder.filePath("Client_Profile_W1.pdf")));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

TEST_F(ClientProfileTest, TheClientListWithItsOpenSlabs) {
    ClientListingFilters every;
    every.exchange = "BOTH";
    QStringList listed;
    const report::ReportData summary = clientListingSummary(session, every);
    for (const auto& row : summary.rows)
        listed << row[0].toString() + ":" + row[4].toString() + ":" + QString::number(row[6].toDouble());
    // AB01 takes one row per slab, and 0.02 stands before 0.03 although its slab starts later,
    // unlike in the profile. EF03 keeps a row without a slab, with "Not Def" as the type and 0 as
    // the rate.
    EXPECT_EQ(listed, (QStringList{"AB01:Value:0.02", "AB01:Value:0.03", "CD02:Value:0.05", "EF03:Not Def:0"}));
    ClientListingFilters nse;
    nse.exchange = "NSE";
    nse.dateFrom = QDate(2024, 6, 1);
    EXPECT_EQ(clientListingSummary(session, nse).rows.size(), 3u) << "one date box: no date filter";

    ClientListingFields some;
    some.pan = true;
    const report::ReportData detail = clientListingDetail(session, nse, some);
    // With PAN alone ticked the detail still has its 15 columns: an unticked field loses its
    // values, not its place, so positions stay fixed.
    ASSERT_EQ(detail.fields.size(), 15);
    ASSERT_EQ(detail.rows.size(), 3u);
    EXPECT_FALSE(detail.rows[0][2].isValid()) << "an unticked field is an empty column";

    const QString text = folder.filePath("report.txt");
    // The flag tells the report which layout the rows have, false for the summary and true for the
    // detail, so it must match the function that built the data.
    clientListingReport(summary, false).exportText(text, {60, 12});
    EXPECT_TRUE(test::read(text).contains("CLIENT EF03"));
    clientListingReport(detail, true).exportText(text, {60, 12});
    EXPECT_TRUE(test::read(text).contains("CLIENT CD02"));
}

}  // namespace
