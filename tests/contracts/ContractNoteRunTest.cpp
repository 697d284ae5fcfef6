#include "NoteFixture.h"
#include "TestFiles.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace velto::contracts {
namespace {

class ContractNoteRunTest : public NoteFixture {
protected:
    // AB01's bill line of the day on NSE, and its contra on the brokerage account.
    static std::pair<LedgerLine, LedgerLine> billLines(double debit, double credit) {
        LedgerLine client;
        client.account = QStringLiteral("AB01");
        client.exchange = QStringLiteral("NSE");
        client.billNo = QStringLiteral("CDLY0001");
        client.debit = debit;
        client.credit = credit;
        client.tranType = QStringLiteral("F");
        client.tranFlag = QStringLiteral("S");
        client.tradeDate = kDay;
        LedgerLine contra = client;
        contra.account = QStringLiteral("BROKERAGE");
        contra.debit = credit;
        contra.credit = debit;
        return {client, contra};
    }
    void post(QList<LedgerLine> lines) {
        db::Transaction work(db());
        LedgerEntry entry;
        entry.key = QStringLiteral("bill");
        entry.date = kDay;
        entry.numbering = ControlNumbers::None;
        entry.lines = std::move(lines);
        postLedgerEntry(session, work, entry);
        work.commit();
    }
};

TEST_F(ContractNoteRunTest, OlderLayoutsWriteTheExpectedBytes) {
    struct Case {
        const char* exchange;
        bool msxNewFormat;
        const char* expected;
    };
    for (const Case& c : {Case{"NSE", false, "nse-old"}, Case{"MCX", true, "msx-new"}, Case{"MCX", false, "msx-old"},
                          Case{"USE", false, "use"}}) {
        SCOPED_TRACE(c.expected);
        NoteRunRequest r = request(QString::fromLatin1(c.exchange));
        r.options.msxNewFormat = c.msxNewFormat;
        r.clientFolders = true;
        const NoteRunResult result = ContractNoteRun(session).run(r);
        ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, "Contract Note Generated.");
        EXPECT_EQ(result.generated, 2);
        EXPECT_EQ(result.rejected, 1);  // NOTR has a number but no trades
        EXPECT_TRUE(result.notWritten.isEmpty());
        // The mixed-case client's note and folder carry his code in capitals.
        expectNote(QStringLiteral("%1-AB01.html").arg(QLatin1String(c.expected)),
                   bytesOf(notePath(QStringLiteral("AB01"), QString::fromLatin1(c.exchange), QStringLiteral("AB01"))));
        expectNote(QStringLiteral("%1-AB02.html").arg(QLatin1String(c.expected)),
                   bytesOf(notePath(QStringLiteral("Ab02"), QString::fromLatin1(c.exchange), QStringLiteral("Ab02"))));
        EXPECT_EQ(bytesOf(out.filePath(QStringLiteral("currency.log"))), "10-MAR-2014,AB01\r\n10-MAR-2014,Ab02\r\n");
        EXPECT_EQ(result.warnings,
                  QStringList{QStringLiteral("Ab02 of 10-03-2014: written without a bill of the day.")});
    }
}

TEST_F(ContractNoteRunTest, NetAmountIsTheBillsAndTheWordsSpellIt) {
    const QByteArray note = [&] {
        ContractNoteRun(session).run(request(QStringLiteral("NSE")));
        return bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE")));
    }();
    // What the client owes is due to us, the amount without its sign.
    EXPECT_TRUE(
        note.contains("<B>Net Amount Due to Us </B></td><TD><b>Rs.</b></TD><td align=right "
                      "width=15%><B>117026.16</B>"))
        << note.toStdString();
    EXPECT_TRUE(note.contains("<B> ONE LAKH SEVENTEEN THOUSAND TWENTY SIX AND SIXTEEN PAISA  ONLY </B>"));
    EXPECT_TRUE(note.contains("A &amp; B &lt;Traders&gt;"));
    EXPECT_TRUE(note.contains("1 &quot;Shanti&quot; Nagar"));

    // The ledger's bill lines of the day give the same figure.
    {
        const auto [client, contra] = billLines(117026.16, 0);
        // Bill-like lines of the client that are no bill of the day: one
        // without a bill number, one without the trade date.
        LedgerLine unnumbered = client;
        unnumbered.billNo.clear();
        unnumbered.debit = 500;
        LedgerLine undated = client;
        undated.tradeDate = QDate();
        undated.debit = 300;
        LedgerLine others = contra;
        others.tranType = others.tranFlag = QString();
        others.credit = 800;
        post({client, contra, unnumbered, undated, others});
    }
    NoteRunRequest r = request(QStringLiteral("NSE"));
    r.options.ledgerNet = true;
    ContractNoteRun(session).run(r);
    EXPECT_EQ(bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE"))), note);
}

// What the firm owes the client is due to him, in words and two decimals.
TEST_F(ContractNoteRunTest, ANetTheClientIsOwedIsDueToHim) {
    const auto [client, contra] = billLines(0, 250.5);
    post({client, contra});
    NoteRunRequest r = request(QStringLiteral("NSE"));
    r.options.ledgerNet = true;
    ContractNoteRun(session).run(r);
    const QByteArray note = bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE")));
    EXPECT_TRUE(
        note.contains("<B>Net Amount Due to You </B></td><TD><b>Rs.</b></TD><td align=right "
                      "width=15%><B>250.50</B>"))
        << note.toStdString();
    EXPECT_TRUE(note.contains("<B> TWO HUNDRED FIFTY AND FIFTY PAISA  ONLY </B>"));
}

// A server hands ORDERNO over as a double; sixteen digits, or a number
// ending in zeros, must not turn into an exponent or lose their last digit.
TEST_F(ContractNoteRunTest, AnOrderNumberPrintsInAllItsDigits) {
    for (const qint64 orderNo : {qint64(1100000000000019), qint64(1000000), qint64(1100000000000000)}) {
        db().execute(QStringLiteral("UPDATE %1 SET ORDERNO = ? WHERE TRN_SLNO = 1").arg(table(tables::CUTRNMAST)),
                     {orderNo});
        ContractNoteRun(session).run(request(QStringLiteral("NSE")));
        const QByteArray note = bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE")));
        EXPECT_TRUE(note.contains(">" + QByteArray::number(orderNo) + "<")) << orderNo << note.toStdString();
    }
}

// The times are cells of their own, each from its column: the day's notes
// fill both with one time.
TEST_F(ContractNoteRunTest, TheOrderAndTradeTimesPrintFromTheirOwnColumns) {
    db().execute(
        QStringLiteral("UPDATE %1 SET ORDER_TIME = ?, TRADE_TIME = ? WHERE TRN_SLNO = 1").arg(table(tables::CUTRNMAST)),
        {QStringLiteral("09:01:02"), QStringLiteral("10:11:12")});
    ContractNoteRun(session).run(request(QStringLiteral("NSE")));
    const QByteArray note = bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE")));
    EXPECT_TRUE(
        note.contains(">09:01:02</td>\r\n      <td align=\"left\" >5001</td>\r\n      <td "
                      "align=\"right\" >10:11:12</td>"))
        << note.toStdString();
}

TEST_F(ContractNoteRunTest, TradesOfClientsWithoutANoteOnTheDayAreOnNoNote) {
    // Before the first client with a note, between two of them and after the
    // last, in the order of codes as bytes.
    int serial = 20;
    for (const char* code : {"AA00", "AB01X", "B000", "ZZ99"}) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}});
        trade(code, QStringLiteral("NSE"), ++serial, "09:05:00", "FUTCUR", "USDINR", 7, 59.5, 3);
    }
    NoteRunRequest r = request(QStringLiteral("NSE"));
    r.clientFolders = true;
    const NoteRunResult result = ContractNoteRun(session).run(r);
    ASSERT_FALSE(result.failed()) << result.message.text.toStdString();
    EXPECT_EQ(result.generated, 2);
    EXPECT_EQ(result.rejected, 1);
    expectNote(QStringLiteral("nse-old-AB01.html"),
               bytesOf(notePath(QStringLiteral("AB01"), QStringLiteral("NSE"), QStringLiteral("AB01"))));
    expectNote(QStringLiteral("nse-old-AB02.html"),
               bytesOf(notePath(QStringLiteral("Ab02"), QStringLiteral("NSE"), QStringLiteral("Ab02"))));
    EXPECT_EQ(QDir(out.filePath(QStringLiteral("notes/10032014"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("AB01"), QStringLiteral("Ab02")}));
}

TEST_F(ContractNoteRunTest, SelectiveRunsAndUnfitCodes) {
    NoteRunRequest r = request(QStringLiteral("NSE"));
    r.selective = true;
    r.client = QStringLiteral("  NOBODY ");
    NoteRunResult result = ContractNoteRun(session).run(r);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, "Invalid Client Code.");
    EXPECT_EQ(result.message.title, "Validate");

    r.client = QStringLiteral(" AB01 ");
    r.to = kDay.addDays(2);
    result = ContractNoteRun(session).run(r);
    EXPECT_EQ(result.generated, 1) << result.message.text.toStdString();
    EXPECT_EQ(result.rejected, 2);  // two days without his trades

    // A code that would lead out of the folder gets no file and is listed.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "../X"}});
    insert(tables::CUPARTYCONT, {{"PARTY_CD", "../X"}, {"PDATE", kDay}, {"EXCHANGE", "NSE"}, {"CONTSLNO", 9}});
    trade("../X", QStringLiteral("NSE"), 9, "11:00:00", "FUTCUR", "USDINR", 1, 60, 0);
    result = ContractNoteRun(session).run(request(QStringLiteral("NSE")));
    EXPECT_EQ(result.generated, 2);
    ASSERT_EQ(result.notWritten.size(), 1);
    EXPECT_EQ(result.notWritten[0].client, "../X");
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("notes/X"))));
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("CUCN_X_10032014_NSE.html"))));
}

// Older data may hold two codes that differ only in case: the run writes
// nothing until one is changed, since one's note would be taken for the
// other's wherever folders fold case.
TEST_F(ContractNoteRunTest, CodesThatDifferOnlyInCaseRefuseTheRunByName) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "ab01"}});
    NoteRunRequest r = request(QStringLiteral("NSE"));
    for (const bool selective : {false, true}) {
        r.selective = selective;
        r.client = QStringLiteral("ab01");
        const NoteRunResult result = ContractNoteRun(session).run(r);
        EXPECT_EQ(result.outcome, Outcome::Refused) << selective;
        EXPECT_EQ(result.generated, 0);
        EXPECT_TRUE(
            result.message.text.startsWith(QStringLiteral("The client codes AB01 and ab01 differ only in case")))
            << result.message.text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("notes/10032014"))));
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("currency.log"))));
    // A client without a twin is not held up by the pair.
    r.client = QStringLiteral("Ab02");
    EXPECT_EQ(ContractNoteRun(session).run(r).generated, 1);
    EXPECT_TRUE(QFile::exists(notePath(QStringLiteral("Ab02"), QStringLiteral("NSE"))));
}

// Ab02 trades on the day without a bill: a run told to go on (the batch,
// or the clerk's Yes) writes his note and says so at its end, where it
// names what he would otherwise take for a finished note; the clerk's No
// writes none.
TEST_F(ContractNoteRunTest, ARunOverADayWhoseBillsAreNotPostedSaysSoAtItsEnd) {
    // The day's futures expire later; AB01's are billed.
    db().execute(QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?").arg(table(tables::CUTRNMAST)), {QDate(2014, 3, 26)});
    db().execute(
        QStringLiteral("UPDATE %1 SET POSTINGFLAG = 'Y' WHERE CLIENTCODE = 'AB01'").arg(table(tables::CUTRNMAST)));
    NoteRunRequest r = request(QStringLiteral("NSE"));
    QStringList asked;
    r.proceedWithoutBills = [&](const ui::Message& question) { return asked << question.text, false; };
    const NoteRunResult refused = ContractNoteRun(session).run(r);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Ab02"))) << asked[0].toStdString();
    EXPECT_EQ(refused.outcome, Outcome::NotRun);
    EXPECT_EQ(refused.message.text, QStringLiteral("No contract note was written: post the bills first."));
    EXPECT_FALSE(QFile::exists(notePath(QStringLiteral("Ab02"), QStringLiteral("NSE"))));

    for (const bool unattended : {true, false}) {
        r.proceedWithoutBills = [](const ui::Message&) { return true; };
        if (unattended)
            r.proceedWithoutBills = {};
        const NoteRunResult written = ContractNoteRun(session).run(r);
        EXPECT_EQ(written.generated, 2);
        EXPECT_TRUE(written.message.text.startsWith(
            QStringLiteral("Contract Note Generated.\nThese trades have no bill posted, and their contract notes "
                           "would leave them out:\n10-03-2014 ")))
            << written.message.text.toStdString();
        EXPECT_TRUE(written.message.text.contains(QStringLiteral("Ab02"))) << written.message.text.toStdString();
    }
}

TEST_F(ContractNoteRunTest, SecondRunRewritesTheSameBytes) {
    ContractNoteRun(session).run(request(QStringLiteral("MCX")));
    const QByteArray first = bytesOf(notePath(QStringLiteral("Ab02"), QStringLiteral("MCX")));
    ASSERT_FALSE(first.isEmpty());
    ContractNoteRun(session).run(request(QStringLiteral("MCX")));
    EXPECT_EQ(bytesOf(notePath(QStringLiteral("Ab02"), QStringLiteral("MCX"))), first);
    EXPECT_EQ(QDir(out.filePath(QStringLiteral("notes/10032014"))).entryList(QDir::Files).size(), 2);
}

// A disk that fills half-way through a note: the file may not grow past a
// few pages while the notes are written.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST_F(ContractNoteRunTest, NoteCutShortLeavesTheEarlierFileAndNoLogLine) {
    const QString path = notePath(QStringLiteral("AB01"), QStringLiteral("NSE"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier note");
    }
    NoteRunRequest r = request(QStringLiteral("NSE"));
    NoteRunProgress last;
    r.progress = [&](const NoteRunProgress& p) { last = p; };
    NoteRunResult result;
    {
        const FileSizeLimit limit(4096);
        result = ContractNoteRun(session).run(r);
    }
    EXPECT_EQ(result.generated, 0);
    EXPECT_EQ(last.generated, 0) << "the notes that could not be placed are taken back out of the count";
    EXPECT_EQ(last.rejected, 1);
    ASSERT_EQ(result.notWritten.size(), 2);
    EXPECT_EQ(result.notWritten[0].client, "AB01");
    EXPECT_EQ(bytesOf(path), "the earlier note");
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(bytesOf(out.filePath(QStringLiteral("currency.log"))), "");
}

}  // namespace
}  // namespace velto::contracts

namespace velto::contracts {
namespace {

class NoteLogosTest : public NoteFixture {
protected:
    // A one-pixel PNG, as a site's logo file.
    QString logoFile(const QString& name) {
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
        QFile f(out.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(png);
        return f.fileName();
    }
    void settings(const QByteArray& lines) {
        QFile ini(out.filePath(QStringLiteral("velto.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[ContractNotes]\n" + lines);
    }
    QString noteOf(const NoteRunRequest& r) {
        const NoteRunResult result = ContractNoteRun(session).run(r);
        EXPECT_FALSE(result.failed()) << result.message.text.toStdString();
        return QString::fromLatin1(bytesOf(notePath(QStringLiteral("AB01"), r.exchange)));
    }
};

TEST_F(NoteLogosTest, BothLogosAreTheSitesFilesEmbeddedAndANoteAsksNoServerForAnything) {
    logoFile(QStringLiteral("firm.png"));
    logoFile(QStringLiteral("regulator.png"));
    settings("CompanyLogoFile=firm.png\nRegulatorLogoFile=" + out.filePath(QStringLiteral("regulator.png")).toUtf8() +
             "\n");
    for (const char* exchange : {"NSE", "MCX", "USE", "BSE"}) {
        SCOPED_TRACE(exchange);
        const QString note = noteOf(request(QString::fromLatin1(exchange)));
        EXPECT_EQ(note.count(QStringLiteral("src=\"data:image/png;base64,iVBORw0KGgo")), 2);
        EXPECT_FALSE(note.contains(QStringLiteral("http://")) || note.contains(QStringLiteral("https://www.sebi")));
    }
}

TEST_F(NoteLogosTest, WithoutALogoFileOrWithAnythingButAnImageTheNoteHoldsNoImage) {
    const QString text = out.filePath(QStringLiteral("logo.html"));
    QFile html(text);
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<script>alert(1)</script>");
    html.close();
    const struct {
        const char* what;
        QByteArray settings;
    } cases[] = {
        {"nothing configured", ""},
        // The older setting named a web address, written unquoted into src=: it is no longer read.
        {"the older web setting", "RegulatorLogoUrl=x onerror=alert(1)\n"},
        {"a web address", "RegulatorLogoFile=https://www.sebi.gov.in/images/sebi-logo.png\n"},
        {"a missing file", "RegulatorLogoFile=none.png\nCompanyLogoFile=none.png\n"},
        {"a page, not an image", "RegulatorLogoFile=" + text.toUtf8() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings(c.settings);
        const QString note = noteOf(request(QStringLiteral("NSE")));
        EXPECT_FALSE(note.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
        EXPECT_FALSE(note.contains(QStringLiteral("onerror")));
        EXPECT_FALSE(note.contains(QStringLiteral("<script")) || note.contains(QStringLiteral("alert(")));
    }
}

TEST_F(NoteLogosTest, NotesAreTheirUsersAloneInFoldersOfTheirUser) {
    NoteRunRequest r = request(QStringLiteral("NSE"));
    r.clientFolders = true;
    ASSERT_FALSE(ContractNoteRun(session).run(r).failed());
    const QString note = notePath(QStringLiteral("AB01"), QStringLiteral("NSE"), QStringLiteral("AB01"));
    EXPECT_EQ(test::fileMode(note), 0600);
    for (const QString& folder : {QFileInfo(note).path(), QFileInfo(QFileInfo(note).path()).path()})
        EXPECT_EQ(test::fileMode(folder), 0700) << folder.toStdString();
}

}  // namespace
}  // namespace velto::contracts
