#include "OtherWorkstation.h"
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

// While another workstation runs a batch, the same batch is refused in the
// dispatch's words, and from another window of this workstation too;
// another exchange's, period's or kind's goes; once the run ends it starts.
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

        QFile file(mine);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CLIENT C1");
        file.close();
        const QString copy = kept.filePath(QStringLiteral("Client_Profile_C1.pdf"));
        nse.keep(mine, copy);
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
