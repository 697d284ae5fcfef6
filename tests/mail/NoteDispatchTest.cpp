#include "SmtpPeer.h"
#include "../contracts/NoteFixture.h"
#include "mail/DispatchRun.h"
#include "mail/DocumentCollector.h"

#include <QJsonArray>
#include <QJsonObject>

namespace velto::contracts {
namespace {

const QString kNotesBusy =
    QStringLiteral("The contract notes of NSE for 10-03-2014 are being written or mailed on another workstation!");

// The day's NSE notes written, then mailed from where the run keeps them,
// while the bills of the day are still being posted: Ab02's bill comes
// after the first notes run, and the next run rewrites his note.
class NoteDispatchTest : public NoteFixture {
protected:
    NoteDispatchTest() : peer(test::SmtpPeer::Mode::StartTls, true) {
        for (const char* code : {"AB01", "Ab02"})
            db().execute(QStringLiteral("UPDATE %1 SET EMAILNO = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                         {QStringLiteral("%1@client.test").arg(QLatin1String(code)), QString::fromLatin1(code)});
        const mail::SmtpAccount a = peer.account(mail::Security::StartTls);
        insert(tables::MSGSETUP,
               {{"SMTPHOST", a.host}, {"SMTPUSER", a.user}, {"SMTPPWD", a.password}, {"SMTPPORT", a.port}});
        qputenv("VELTO_SMTP_CA_FILE", a.caFile.toLocal8Bit());
    }
    ~NoteDispatchTest() override { qunsetenv("VELTO_SMTP_CA_FILE"); }

    NoteRunResult writeNotes(Session& s) { return ContractNoteRun(s).run(request(QStringLiteral("NSE"))); }
    void postAb02sBill() {
        insert(tables::CUBILL, {{"CLIENTID", "Ab02"},
                                {"BDATE", kDay},
                                {"EXCHANGE", "NSE"},
                                {"BILLTYPE", "CDLY"},
                                {"BROK", 22},
                                {"STAX", 2.2},
                                {"NSETAX", 1.5},
                                {"STAMP", 1}});
    }
    mail::DispatchRequest dispatch() const {
        mail::DispatchRequest r;
        for (const char* code : {"AB01", "Ab02"})
            r.items.push_back({QString::fromLatin1(code), notePath(QString::fromLatin1(code), QStringLiteral("NSE"))});
        r.signingEntry = QStringLiteral("none|unsigned");
        r.type = QStringLiteral("CONTRACT_NOTE");
        r.date = kDay;
        r.dataFolder = out.filePath(QStringLiteral("notes/10032014"));
        r.exchange = QStringLiteral("NSE");
        r.excludeCertificate = true;
        r.transport = mail::Transport::Smtp;
        r.userId = QStringLiteral("Admin");
        return r;
    }
    // Each note as its client got it, the last mail of his.
    QHash<QString, QByteArray> mailedNotes() const {
        QHash<QString, QByteArray> notes;
        for (const QJsonObject& m : peer.received()) {
            const QJsonObject note = m[QStringLiteral("attachments")].toArray()[0].toObject();
            notes[m[QStringLiteral("subject")].toString().section(QLatin1Char('-'), -1)] =
                QByteArray::fromBase64(note[QStringLiteral("bytes")].toString().toLatin1());
        }
        return notes;
    }
    Session otherWorkstation() const {
        Session other;
        other.con3 = database.connect();
        other.user = other.vars.accUser = owner();
        return other;
    }

    test::SmtpPeer peer;
};

// While one workstation writes the day's notes, another's dispatch of them
// is refused in words before it reads anything; while one mails them,
// another's notes run is refused the same way, and so is its "Get Data".
// Once each has ended the other runs.
TEST_F(NoteDispatchTest, TheNotesRunAndTheDispatchOfItsDayExcludeEachOther) {
    ASSERT_EQ(writeNotes(session).generated, 2);
    Session other = otherWorkstation();

    std::optional<mail::DispatchResult> dispatched;
    NoteRunRequest notes = request(QStringLiteral("NSE"));
    notes.progress = [&](qsizetype done, qsizetype) {
        if (done == 1 && !dispatched)
            dispatched = mail::runDispatch(other, dispatch(), {});
    };
    ASSERT_EQ(ContractNoteRun(session).run(notes).generated, 2);
    ASSERT_TRUE(dispatched && dispatched->refusal);
    EXPECT_EQ(dispatched->refusal->title, QStringLiteral("Validate"));
    EXPECT_EQ(dispatched->refusal->text, kNotesBusy);
    EXPECT_TRUE(peer.received().empty());

    std::optional<NoteRunResult> rewritten;
    std::optional<mail::CollectResult> collected;
    mail::DispatchPrompts prompts;
    prompts.progress = [&](int done) {
        if (done != 1 || rewritten)
            return;
        rewritten = writeNotes(other);
        mail::CollectRequest c;
        c.type = QStringLiteral("CONTRACT_NOTE");
        c.date = kDay;
        c.dataFolder = out.filePath(QStringLiteral("notes/10032014"));
        c.firstCode = QStringLiteral("0");
        c.lastCode = QStringLiteral("z");
        c.exchange = QStringLiteral("NSE");
        c.uploadFolder = out.filePath(QStringLiteral("upload"));
        c.signingEntry = QStringLiteral("none|unsigned");
        c.userId = QStringLiteral("Admin");
        collected = mail::collectDocuments(other, c);
    };
    const mail::DispatchResult sent = mail::runDispatch(session, dispatch(), prompts);
    EXPECT_EQ(sent.sent, 2);
    ASSERT_TRUE(rewritten && collected);
    EXPECT_EQ(rewritten->outcome, Outcome::Refused);
    EXPECT_EQ(rewritten->message.text, kNotesBusy);
    ASSERT_TRUE(collected->refusal);
    EXPECT_EQ(collected->refusal->text, kNotesBusy);
    EXPECT_FALSE(QDir(out.filePath(QStringLiteral("upload"))).exists()) << "nothing was copied";

    // One after the other, neither is refused.
    EXPECT_EQ(writeNotes(other).generated, 2);
    EXPECT_FALSE(mail::runDispatch(other, dispatch(), {}).refusal);
}

}  // namespace
}  // namespace velto::contracts
