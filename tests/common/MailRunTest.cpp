#include "OtherWorkstation.h"
#include "SmtpPeer.h"
#include "common/ErrorReporter.h"
#include "common/MailRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace velto;

namespace {

class MailRunTest : public test::DatabaseTest {
protected:
    static inline const QDate kFrom{2024, 3, 20}, kTo{2024, 3, 26};
    const MailBatch week{QStringLiteral("Trade Confirmation"), QStringLiteral("NSE"), kFrom, kTo};
};

// Which batches one run keeps out, and in what words: while another
// workstation's run of a batch is held open here, the same batch is refused
// in the dispatch's words, and from another window of this workstation too;
// another exchange's, period's or kind's goes; once the run ends it starts.
// Runs of real batches started together are their own tests' concern.
TEST_F(MailRunTest, OneRunOfABatchAtATime) {
    Session other = test::anotherWorkstation(database, owner());
    {
        const MailRun running = MailRun::start(other, week);
        struct Case {
            const char* name;
            MailBatch batch;
            const char* refusal;  // nullptr: it starts
        } cases[] = {
            {"same batch", week,
             "Mail of Trade Confirmation of NSE for 20-03-2024 to 26-03-2024 is in progress on another workstation!"},
            {"other exchange", {week.kind, QStringLiteral("MCX"), kFrom, kTo}, nullptr},
            {"other period", {week.kind, week.exchange, kFrom, kFrom}, nullptr},
            {"other kind", {QStringLiteral("Financial Ledger"), week.exchange, kFrom, kTo}, nullptr},
        };
        for (const Case& c : cases) {
            try {
                const MailRun mine = MailRun::start(session, c.batch);
                EXPECT_EQ(c.refusal, nullptr) << c.name << " started";
            } catch (const MailRunRefused& e) {
                ASSERT_NE(c.refusal, nullptr) << c.name << " refused";
                EXPECT_EQ(e.message().text, QString::fromLatin1(c.refusal)) << c.name;
                EXPECT_EQ(e.message().title, QStringLiteral("Validate"));
            }
        }
        EXPECT_THROW(MailRun::start(other, week), MailRunRefused) << "another window of the same workstation";
    }
    EXPECT_NO_THROW(MailRun::start(session, week)) << "the other run ended";
}

TEST_F(MailRunTest, TheRefusalNamesTheBatchAsItIs) {
    const QString tail = QStringLiteral(" is in progress on another workstation!");
    const std::pair<MailBatch, QString> cases[] = {
        {{QStringLiteral("PENALTY"), QStringLiteral("NSE"), kFrom, {}},
         QStringLiteral("Mail of PENALTY of NSE for 20-03-2024")},
        {{QStringLiteral("PENALTY"), QStringLiteral("NSE"), kFrom, kFrom},
         QStringLiteral("Mail of PENALTY of NSE for 20-03-2024")},
        {{QStringLiteral("Security Register"), {}, kTo, {}},
         QStringLiteral("Mail of Security Register for 26-03-2024")},
        {{QStringLiteral("Advance Brokerage Reminders"), {}, {}, {}},
         QStringLiteral("Mail of Advance Brokerage Reminders")},
    };
    for (const auto& [batch, text] : cases)
        EXPECT_EQ(mailBatchRefusal(batch), text + tail);

    // The error reporter says it as the dispatch does.
    ShowError(MailRunRefused(mailBatchRefusal(week)));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, mailBatchRefusal(week));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
}

// A later run of a batch leaves out unasked the clients an earlier run
// surely mailed; a mail the server refused for now was no mail; the clients whose
// rows a killed run left unsettled (it may have died before or after the
// server took the mail) are asked about apart, by name. Another exchange's,
// period's or kind's run has mailed nobody of this batch.
TEST_F(MailRunTest, ALaterRunSkipsWhatWentAndAsksOnlyAboutWhatMayHaveGone) {
    const test::SmtpPeer peer(test::SmtpPeer::Mode::StartTls, true, {}, {}, {"--defer", "c2@clients.test"});
    const mail::SmtpAccount account = peer.account(mail::Security::StartTls);
    std::vector<ui::Message> asked;
    const auto answer = [&](bool yes) {
        return [&asked, yes](const ui::Message& question) {
            asked.push_back(question);
            return yes;
        };
    };
    {
        const MailRun first = MailRun::start(session, week);
        const SkippedClients none = first.askWhomToSkip({QStringLiteral("C1"), QStringLiteral("C2")}, answer(true));
        EXPECT_TRUE(none.sentBefore.isEmpty() && none.mayHaveReached.isEmpty());
        for (const char* client : {"C1", "C2"}) {
            const QString code = QString::fromLatin1(client);
            const mail::Message m{{code.toLower() + QStringLiteral("@clients.test")}, {}, QStringLiteral("s"), {}, {}};
            EXPECT_EQ(bool(first.send(account, m, {code, QStringLiteral("Confirmation_%1.txt").arg(code)})),
                      code == QLatin1String("C1"));
        }
    }
    EXPECT_TRUE(asked.empty());
    const QStringList clients{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
    const MailRun later = MailRun::start(session, week);
    SkippedClients skipped = later.askWhomToSkip(clients, answer(true));
    EXPECT_EQ(skipped.sentBefore, QSet<QString>{QStringLiteral("C1")});
    EXPECT_TRUE(skipped.mayHaveReached.isEmpty());
    EXPECT_TRUE(asked.empty()) << "what surely went is not asked about";

    // C3's row as a run killed between its row and the server's answer leaves it.
    insert(tables::MAIL_BATCH_LOG, {{"RUN_ID", "killed"},
                                    {"KIND", week.kind},
                                    {"EXCHANGE", week.exchange},
                                    {"DATE_FROM", kFrom},
                                    {"DATE_TO", kTo},
                                    {"CODE", "C3"},
                                    {"DOCUMENT", "Confirmation_C3.txt"},
                                    {"STATUS", "SENDING"}});
    skipped = later.askWhomToSkip(clients, answer(false));
    EXPECT_EQ(skipped.sentBefore, QSet<QString>{QStringLiteral("C1")});
    EXPECT_EQ(skipped.mayHaveReached, QSet<QString>{QStringLiteral("C3")});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Send Mail"));
    EXPECT_EQ(asked[0].text, QStringLiteral("An earlier run of Trade Confirmation of NSE for 20-03-2024 to 26-03-2024 "
                                            "stopped while mailing 1 client: C3. It may have reached the client.\n"
                                            "Send it to them again?"));
    EXPECT_EQ(asked[0].icon, ui::Icon::Question);
    EXPECT_TRUE(asked[0].defaultNo);
    skipped = later.askWhomToSkip(clients, answer(true));
    EXPECT_EQ(skipped.sentBefore, QSet<QString>{QStringLiteral("C1")}) << "Yes never mails again what went";
    EXPECT_TRUE(skipped.mayHaveReached.isEmpty()) << "Yes mails the unsettled again";
    EXPECT_EQ(later.askWhomToSkip(clients, {}).mayHaveReached, QSet<QString>{QStringLiteral("C3")})
        << "no answer is No";
    EXPECT_EQ(mayHaveReachedLine({QStringLiteral("C3")}),
              QStringLiteral("\nNot mailed again (an earlier run stopped while mailing them; it may have reached the "
                             "client): C3"));
    asked.clear();
    for (const MailBatch& other :
         {MailBatch{week.kind, QStringLiteral("MCX"), kFrom, kTo}, MailBatch{week.kind, week.exchange, kFrom, kFrom},
          MailBatch{QStringLiteral("Financial Ledger"), week.exchange, kFrom, kTo}}) {
        const SkippedClients none = MailRun::start(session, other).askWhomToSkip(clients, answer(false));
        EXPECT_FALSE(none.contains(QStringLiteral("C1")) || none.contains(QStringLiteral("C3")))
            << mailBatchText(other).toStdString();
    }
    EXPECT_TRUE(asked.empty());
}

// Two runs at once never share a file they attach: each has a folder of its
// own, its user's alone, gone with the run; the name stays the client's.
TEST_F(MailRunTest, EachRunAttachesFromAFolderOfItsOwn) {
    QTemporaryDir temp, kept;
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    {
        const MailRun nse = MailRun::start(session, week);
        const MailRun mcx = MailRun::start(session, {week.kind, QStringLiteral("MCX"), kFrom, kTo});
        const QString mine = nse.attachment(QStringLiteral("Confirmation.txt"));
        const QString theirs = mcx.attachment(QStringLiteral("Confirmation.txt"));
        EXPECT_NE(QFileInfo(mine).absolutePath(), QFileInfo(theirs).absolutePath());
        EXPECT_EQ(QFileInfo(mine).fileName(), QStringLiteral("Confirmation.txt"));
        EXPECT_EQ(nse.attachment(QStringLiteral("Confirmation.txt")), mine) << "one folder for the whole run";
        EXPECT_EQ(QFileInfo(QFileInfo(mine).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions())
            << "nobody else reads the run's folder";
        const QString under = nse.attachment(QStringLiteral("05012024/DailyBill_05012024_C1.pdf"));
        EXPECT_TRUE(QFileInfo(QFileInfo(under).absolutePath()).isDir()) << "its folders made";
        EXPECT_THROW(nse.attachment(QStringLiteral("../C1.txt")), std::runtime_error);

        const QString copy = kept.filePath(QStringLiteral("Client_Profile_C1.pdf"));
        nse.keep("CLIENT C1", copy);
        EXPECT_EQ(QFileInfo(copy).permissions() & 0x0077, QFileDevice::Permissions());
        QFile back(copy);
        ASSERT_TRUE(back.open(QIODevice::ReadOnly));
        EXPECT_EQ(back.readAll(), QByteArray("CLIENT C1"));
    }
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "nothing of the runs is left";
    qunsetenv("TMPDIR");
}

}  // namespace
