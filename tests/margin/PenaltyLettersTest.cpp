/*
 * Follows the penalty letters from the stored penalty rows to the mailed PDF and its log entry,
 * and tries the screen that starts the mailing. The constructor seeds clients who end differently:
 * one can be mailed, the others fail on the file name, the address or the server. The tests use
 * PenaltyLetters directly, then mailPenaltyLetters() against an SmtpPeer, alone and from two
 * workstations, and last the same run through Penality_Log. The counts expected in the tests
 * follow from the seeded clients, so a client added there changes them.
 */
#include "OtherWorkstation.h"
#include "PenaltyFixture.h"
#include "SmtpPeer.h"
#include "TestFiles.h"
#include "common/MailRun.h"
#include "margin/penalty/PenaltyLetters.h"
#include "margin/screens/Penality_Log.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <QJsonArray>

using namespace velto;
using namespace velto::margin::penalty;

namespace {

class PenaltyLettersTest : public test::PenaltyTest {
protected:
    PenaltyLettersTest() {
        // Letters are written to CURPENALTY below the application folder, so it points at the
        // temporary folder and the files go away with the fixture.
        session.applicationFolder = folder.path();
        session.vars.loginName = QStringLiteral("Admin");
        session.vars.companyName = QStringLiteral("TEST CURRENCY BROKING LTD");
        // C01's address is good, C02's is the one the test server is told to refuse, and C03's is
        // malformed. C04 and A/B have none.
        const std::pair<const char*, const char*> addresses[] = {
            {"C01", "c01@client.test"}, {"C02", "refused@client.test"}, {"C03", "not an address"}};
        for (const auto& [code, email] : addresses)
            db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                         {QString::fromLatin1(email), QString::fromLatin1(code)});
        // The slash cannot stand in a file name, so this client has a penalty but gets no letter
        // file.
        client("A/B", {}, {});
        // Inserted straight into the table, so the letters are tested without running a posting.
        // GONE has a penalty but no client record and must drop out of letters, mails and log.
        for (const auto& [code, shortfall, penalty] :
             {std::tuple{"C01", 15000.0, 150.0}, std::tuple{"C02", 2000.0, 20.0}, std::tuple{"C03", 3000.0, 30.0},
              std::tuple{"C04", 4000.0, 40.0}, std::tuple{"A/B", 5000.0, 50.0}, std::tuple{"GONE", 1.0, 1.0}})
            insert(tables::PENALTY_TB, {{"EXCHANGE", "NSE"},
                                        {"WDATE", kPosting},
                                        {"TR_DATE", kTrade},
                                        {"CODE", code},
                                        {"SHORTFAL_AMT", shortfall},
                                        {"PENALTY_AMT", penalty},
                                        {"FILETYPE", 1}});
    }

    QString pdfText(const QString& path) {
        // The "-" makes pdftotext write to standard output, which is where the text is taken from.
        return QString::fromUtf8(test::run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out);
    }
};

TEST_F(PenaltyLettersTest, EachClientsLetterIsAPdfOfHisOwnPenalty) {
    const PenaltyLetters letters(session);
    // write() works on what read() returned and answers with one entry a client in code order,
    // including the client whose letter could not be written.
    const std::vector<LetterFile> written = letters.write(kTrade, "NSE", letters.read(kTrade, "NSE"));
    QStringList clients;
    for (const LetterFile& letter : written)
        clients << letter.client;
    EXPECT_EQ(clients, (QStringList{"A/B", "C01", "C02", "C03", "C04"})) << "GONE is no client";
    EXPECT_EQ(written[0].file, QString()) << "a code that cannot name a file gets no letter";
    EXPECT_EQ(written[0].unwritten, QStringLiteral("letter not written"));
    EXPECT_EQ(written[1].file, folder.filePath(QStringLiteral("CURPENALTY/RirPenalty_C01_15012025_NSE.pdf")));
    EXPECT_EQ(written[1].email, QStringLiteral("c01@client.test"));
    const std::pair<const char*, const char*> amounts[] = {
        {"15000.00", "150.00"}, {"2000.00", "20.00"}, {"3000.00", "30.00"}, {"4000.00", "40.00"}};
    // Starts at 1 because entry 0, A/B, has no file. amounts[] begins with C01, hence c - 1.
    for (size_t c = 1; c < written.size(); ++c) {
        const QString text = pdfText(written[c].file);
        for (const char* shown :
             {"TEST CURRENCY BROKING LTD", "15-01-2025", amounts[c - 1].first, amounts[c - 1].second})
            EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
        // A client's name must show in his own PDF and in none of the others, so no letter carries
        // a second client's page.
        for (size_t other = 1; other < written.size(); ++other)
            EXPECT_EQ(text.contains(QStringLiteral("NAME ") + written[other].client), other == c) << other;
        // qpdf --check ends with 0 only when it finds neither errors nor warnings.
        EXPECT_EQ(test::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), written[c].file}).code, 0);
    }
    // Five pages against four files: the combined report needs no file name for each client, so
    // A/B has his page here.
    EXPECT_EQ(letters.letters(kTrade, "NSE")->pageCount(), 5) << "a page a client; GONE is no client";
    // The letters go to the last of the listed printers installed, as the
    // other reports choose theirs; without one they keep the layout's.
    const std::vector<report::PrinterInfo> installed{{QStringLiteral("Epson LQ-1070 ESC/P 2"), {}},
                                                     {QStringLiteral("Office Laser"), {}},
                                                     {QStringLiteral("Epson LQ-2070 ESC/P 2"), {}}};
    EXPECT_EQ(letters.letters(kTrade, "NSE", {}, installed)->printer(), QStringLiteral("Epson LQ-2070 ESC/P 2"));
    EXPECT_EQ(letters.letters(kTrade, "NSE", {}, {{QStringLiteral("Office Laser"), {}}})->printer(),
              letters.letters(kTrade, "NSE")->printer());
}

TEST_F(PenaltyLettersTest, TheMailRunLogsWhatReallyHappenedToEachClient) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    LetterMailing m{kTrade, "NSE", {}, QStringLiteral("Currency Margin Shortage-NSE"), QStringLiteral("Admin|KEY1")};
    // The last field, the digital ID, is empty, so the run is refused. It logs nothing either: the
    // log read below holds just the five entries of the next run.
    EXPECT_EQ(
        mailPenaltyLetters(session, {kTrade, "NSE", {}, "s", {}}, peer.account(mail::Security::StartTls)).message.text,
        QStringLiteral("Please Specify The Digital ID"));
    const LettersMailed r = mailPenaltyLetters(session, m, peer.account(mail::Security::StartTls));
    EXPECT_EQ(r.lastLetter, folder.filePath(QStringLiteral("CURPENALTY/RirPenalty_C04_15012025_NSE.pdf")))
        << "the letter written last, which \"File Name\" shows";
    EXPECT_EQ(r.message.title, QStringLiteral("Alert"));
    // Of the five clients only C01 is reached. The text is compared up to C02's reason, whose
    // wording this test leaves open.
    EXPECT_TRUE(r.message.text.startsWith(
        QStringLiteral("Penalty letters sent to 1 of 5 clients. Not sent:\nA/B: letter not written\nC02: ")))
        << r.message.text.toStdString();
    const std::vector<QJsonObject> inbox = peer.received();
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox[0][QStringLiteral("to")].toString(), QStringLiteral("c01@client.test"));
    EXPECT_EQ(inbox[0][QStringLiteral("subject")].toString(), QStringLiteral("Currency Margin Shortage-NSE"));
    EXPECT_EQ(inbox[0][QStringLiteral("attachments")].toArray()[0][QStringLiteral("name")].toString(),
              QStringLiteral("RirPenalty_C01_15012025_NSE.pdf"));
    // FILENAME is reduced to 0 or 1, since only its presence matters here. SIGN_ID is "Admin|KEY1"
    // and contains the separator itself, so it fills two places in each joined row.
    const QStringList log = rows(
        QStringLiteral("SELECT CODE, EMAILNO, SENDID, CASE WHEN FILENAME IS NULL THEN 0 ELSE 1 END, SIGN_ID, DOC_TYPE, "
                       "STATUS, EXCHANGE FROM %1 ORDER BY CODE")
            .arg(table(tables::DIGITAL_LOGFILE)));
    // One entry for each client, mailed or not. A/B alone has no file, while C04 has a letter but
    // no address to send it to.
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0], QStringLiteral("A/B|~|Admin|0|Admin|KEY1|PENALTY|NOT SENT: letter not written|NSE"));
    EXPECT_EQ(log[1], QStringLiteral("C01|c01@client.test|Admin|1|Admin|KEY1|PENALTY|SEND|NSE"));
    EXPECT_TRUE(log[2].startsWith(QStringLiteral("C02|refused@client.test|Admin|1|Admin|KEY1|PENALTY|NOT SENT: ")))
        << log[2].toStdString();
    EXPECT_TRUE(log[3].startsWith(QStringLiteral("C03|not an address|Admin|1|Admin|KEY1|PENALTY|NOT SENT: ")))
        << log[3].toStdString();
    EXPECT_EQ(log[4], QStringLiteral("C04|~|Admin|1|Admin|KEY1|PENALTY|EMAIL ADD. NOT DEFINED|NSE"));
}

// A site's letter that cannot be laid out stops the run before the first
// mail: nobody is mailed, nothing is logged and no letter is left behind.
TEST_F(PenaltyLettersTest, ALetterThatCannotBeDrawnStopsTheRunBeforeAnyMail) {
    // The page is 25 high with a margin of 15. Taken at top and bottom, the margins need 30, which
    // leaves no room for a line.
    test::write(folder.filePath(QStringLiteral("curshort_Ltr.json")), R"({
 "name": "curshort_Ltr",
 "page": {"width": 210, "height": 25, "margin": 15, "fontSize": 10},
 "groups": [{"field": "PAR_CODE", "header": {"lines": [
   [{"object": "company", "text": "", "left": 0, "width": 90}, {"object": "letterDate", "text": "", "left": 90, "width": 30}],
   [{"object": "signatory", "text": "", "left": 0, "width": 90}]]}}],
 "detail": {"lines": [[{"field": "AMT", "format": "0.00", "left": 0, "width": 40}]]}
})");
    report::setSite({folder.path(), folder.filePath(QStringLiteral("clerk")), QString()});
    // The site is set for the whole process and not for this session, so later tests would use
    // this layout too. The guard resets it however the test ends, and it needs a name, because an
    // unnamed guard would reset the site at once.
    const auto builtInAgain = qScopeGuard([] { report::setSite({}); });
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    const LetterMailing m{
        kTrade, "NSE", {}, QStringLiteral("Currency Margin Shortage-NSE"), QStringLiteral("Admin|KEY1")};
    EXPECT_THROW(mailPenaltyLetters(session, m, peer.account(mail::Security::StartTls)), report::ReportError);
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE), 0);
    EXPECT_EQ(count(tables::MAIL_BATCH_LOG), 0);
    // Hidden and system files are listed as well, so a temporary file left over would show. A
    // folder that was never created also gives an empty list.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("CURPENALTY"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

// Two workstations that mail the day's letters together mail each client
// once; a later run mails none of them again, unasked, while the letters that did not go are tried again unasked.
TEST_F(PenaltyLettersTest, ALaterRunNeverMailsALetterAgain) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    const LetterMailing m{
        kTrade, "NSE", {}, QStringLiteral("Currency Margin Shortage-NSE"), QStringLiteral("Admin|KEY1")};
    std::vector<LettersMailed> answered;  // the runs that were asked, in order
    const test::BatchRunTwice twice =
        test::runBatchTwice(database, session, peer, [&](Session& s, const MailAgain& again) {
            // Both workstations share m, so each run copies it before setting its own `again`.
            LetterMailing mine = m;
            mine.again = again;
            const LettersMailed r = mailPenaltyLetters(s, mine, peer.account(mail::Security::StartTls));
            // mailPenaltyLetters() reports a refusal as an outcome. Throwing it as MailRunRefused
            // lets the helper tell a refused run from one that took place.
            if (r.outcome == Outcome::Refused)
                throw MailRunRefused(r.message.text);
            if (again)
                answered.push_back(r);
        });
    // C01 is the one client who can be reached, so a single message for both runs together shows
    // that he was not mailed twice.
    EXPECT_EQ(twice.together, (std::map<QString, int>{{"c01@client.test", 1}}));
    // No number of refusals is expected: the list may be empty, and the loop fixes only the
    // wording.
    for (const QString& refusal : twice.refusals)
        EXPECT_EQ(refusal,
                  QStringLiteral("Mail of PENALTY of NSE for 15-01-2025 is in progress on another workstation!"));
    EXPECT_TRUE(test::askedOnlyOfRefusedForGood(twice.asked)) << "what went is not asked about";
    EXPECT_EQ(twice.afterNo, twice.together);
    ASSERT_EQ(answered.size(), 2u);
    // C01's letter went earlier, so four of the five clients remain and he is counted in the
    // closing line instead. None of the four can succeed: A/B has no letter, C02 is refused, C03's
    // address is malformed and C04 has none.
    EXPECT_TRUE(
        answered[0].message.text.startsWith(QStringLiteral("Penalty letters sent to 0 of 4 clients. Not sent:\n")))
        << answered[0].message.text.toStdString();
    EXPECT_TRUE(answered[0].message.text.endsWith(QStringLiteral("\nNo. Of Files Sent Before: 1")));
    EXPECT_EQ(answered[1].message.text.section(QLatin1Char('\n'), 0, 0),
              answered[0].message.text.section(QLatin1Char('\n'), 0, 0));
    // Even the answer yes brings no further message to C01.
    EXPECT_EQ(twice.afterYes, twice.together);
    EXPECT_EQ(count(tables::DIGITAL_LOGFILE, QStringLiteral("CODE = 'C01' AND STATUS = 'SEND'")), 1)
        << "a letter not mailed again is not logged again";
}

TEST_F(PenaltyLettersTest, TheLetterScreenMailsTheDayThroughTheMailServer) {
    test::SmtpPeer peer{test::SmtpPeer::Mode::StartTls, true, QStringLiteral("refused@client.test")};
    // Set before the screen is built, because its subject line already holds the exchange when it
    // opens.
    session.currentExchange = QStringLiteral("NSE");
    // The lambda refers to peer, so peer must outlive the screen. Being declared first, it is
    // destroyed last.
    margin::Penality_Log w(session, nullptr, [&] { return peer.account(mail::Security::StartTls); });
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Digital Certificate Found!"));
    EXPECT_EQ(w.Subject->text(), QStringLiteral("Currency Margin Shortage-NSE"));
    w.Email->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Please Specify The Digital ID"));
    // The screen found no certificate to list, so an entry is added by hand to get past the check
    // on the digital ID.
    w.DigitalId->addItem(QStringLiteral("ABCDEF|Admin"));
    w.Date->setText(QStringLiteral("15-01-2025"));
    w.Client->setText(QStringLiteral("ZZ9"));
    w.View->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));
    w.Client->setText(QStringLiteral("C01"));
    w.Email->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Files Send"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Alert"));
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(w.FileName->text(), folder.filePath(QStringLiteral("CURPENALTY/RirPenalty_C01_15012025_NSE.pdf")));
    // A mailing of every client shows the letter written last; C01 has had
    // his and is not mailed it again, unasked.
    w.Client->clear();
    // Counted before the click, so that exactly one more dialog, the result itself, is allowed.
    const size_t shown = dialogs.messages.size();
    w.Email->click();
    EXPECT_EQ(dialogs.messages.size(), shown + 1) << "nothing asked";
    EXPECT_EQ(peer.received().size(), 1u);
    EXPECT_EQ(w.FileName->text(), folder.filePath(QStringLiteral("CURPENALTY/RirPenalty_C04_15012025_NSE.pdf")));
}

}  // namespace
