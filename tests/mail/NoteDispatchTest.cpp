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
            r.items.push_back(
                {QString::fromLatin1(code), notePath(QString::fromLatin1(code), QStringLiteral("NSE")), {}});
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
    // "Get Data" of the day's notes into the upload folder.
    mail::CollectRequest getData() const {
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
        return c;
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
    notes.progress = [&](const NoteRunProgress& p) {
        if (p.done == 1 && !dispatched)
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
        collected = mail::collectDocuments(other, getData());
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

// A note written again after it was mailed (its bill came later) is not
// taken for sent: the next dispatch names it and mails the note the office
// keeps now; one mailed as it stands is not mailed again.
TEST_F(NoteDispatchTest, ANoteWrittenAgainAfterItWasMailedIsNamedAtTheNextDispatch) {
    writeNotes(session);
    ASSERT_EQ(mail::runDispatch(session, dispatch(), {}).sent, 2);
    const QString ab02 = notePath(QStringLiteral("Ab02"), QStringLiteral("NSE"));
    const QByteArray early = bytesOf(ab02);
    EXPECT_EQ(mailedNotes().value(QStringLiteral("Ab02")), early);

    postAb02sBill();
    writeNotes(session);
    ASSERT_NE(bytesOf(ab02), early) << "the bill changes his note";
    const mail::DispatchResult next = mail::runDispatch(session, dispatch(), {});
    EXPECT_EQ(next.sent, 1);
    EXPECT_EQ(next.sentBefore, 1);
    EXPECT_EQ(next.regenerated, QStringList{"Ab02: CUCN_Ab02_10032014_NSE.html"});
    EXPECT_TRUE(mail::dispatchMessage(next).text.contains(
        QStringLiteral("\nRegenerated after it was mailed, mailed again:\nAb02: CUCN_Ab02_10032014_NSE.html")))
        << mail::dispatchMessage(next).text.toStdString();
    EXPECT_EQ(peer.received().size(), 3u);
    EXPECT_EQ(mailedNotes().value(QStringLiteral("Ab02")), bytesOf(ab02));

    const mail::DispatchResult again = mail::runDispatch(session, dispatch(), {});
    EXPECT_EQ(again.sentBefore, 2);
    EXPECT_TRUE(again.regenerated.isEmpty());
    EXPECT_EQ(peer.received().size(), 3u);
}

// The dispatch mails the copies "Get Data" made: a copy made before its
// note was written again is not mailed, and says so; after "Get Data"
// again the note the office keeps goes.
TEST_F(NoteDispatchTest, ACopyOlderThanItsNoteIsNotMailed) {
    writeNotes(session);
    const mail::CollectRequest c = getData();
    const auto copies = [&] {
        mail::DispatchRequest r = dispatch();
        r.items.clear();
        for (const mail::CollectedRow& row : mail::collectDocuments(session, c).rows)
            r.items.push_back({row.code, row.copy, row.source});
        return r;
    };
    const mail::DispatchRequest collected = copies();
    ASSERT_EQ(collected.items.size(), 2u);
    postAb02sBill();
    writeNotes(session);
    const mail::DispatchResult stale = mail::runDispatch(session, collected, {});
    EXPECT_EQ(stale.sent, 1);
    EXPECT_EQ(stale.notSent, 1);
    EXPECT_TRUE(mail::dispatchMessage(stale).text.contains(
        QStringLiteral("Ab02: %1 was written again after Get Data copied it: press Get Data again")
            .arg(notePath(QStringLiteral("Ab02"), QStringLiteral("NSE")))))
        << mail::dispatchMessage(stale).text.toStdString();
    EXPECT_FALSE(mailedNotes().contains(QStringLiteral("Ab02")));

    EXPECT_EQ(mail::runDispatch(session, copies(), {}).sent, 1);
    EXPECT_EQ(mailedNotes().value(QStringLiteral("Ab02")),
              bytesOf(notePath(QStringLiteral("Ab02"), QStringLiteral("NSE"))));
}

// Two workstations, one rewriting the day's notes once Ab02's bill is in and
// one mailing them, started together and then the dispatch again: each
// client ends with the note the office keeps, whichever went first, and
// a run the other held off was told so in words.
TEST_F(NoteDispatchTest, ANotesRunAndADispatchStartedTogetherLeaveEachClientTheKeptNote) {
    writeNotes(session);
    postAb02sBill();
    std::optional<NoteRunResult> notes;
    std::optional<mail::DispatchResult> mailed;
    test::atOnce(database, owner(), 2, [&](Session& s, int i) {
        if (i == 0)
            notes = writeNotes(s);
        else
            mailed = mail::runDispatch(s, dispatch(), {});
    });
    ASSERT_TRUE(notes && mailed);
    const bool notesHeldOff = notes->outcome == Outcome::Refused;
    EXPECT_EQ(notesHeldOff ? notes->message.text : QString(), notesHeldOff ? kNotesBusy : QString());
    EXPECT_EQ(mailed->refusal ? mailed->refusal->text : QString(), mailed->refusal ? kNotesBusy : QString());
    EXPECT_FALSE(notesHeldOff && mailed->refusal) << "one of them ran";
    if (notesHeldOff)
        writeNotes(session);

    const mail::DispatchResult after = mail::runDispatch(session, dispatch(), {});
    EXPECT_FALSE(after.refusal);
    for (const char* code : {"AB01", "Ab02"})
        EXPECT_EQ(mailedNotes().value(QLatin1String(code)),
                  bytesOf(notePath(QString::fromLatin1(code), QStringLiteral("NSE"))))
            << code;
}

}  // namespace
}  // namespace velto::contracts
