#include "PrintPipe.h"
#include "TextNoteFixture.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/screens/AttachScreens.h"
#include "contracts/screens/contfo.h"
#include "contracts/textnotes/TextNoteRun.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::contracts {
namespace {

class TextNoteRunTest : public TextNoteFixture {
protected:
    // The member site is already built when this body runs, so its path can be used here. The
    // setting lives outside the object, so the destructor puts back an empty one before the folder
    // goes, and no later test inherits a path that is gone.
    TextNoteRunTest() {
        report::setSite(
            {site.path(), site.filePath(QStringLiteral("clerk")), site.filePath(QStringLiteral("print.bat"))});
    }
    ~TextNoteRunTest() override { report::setSite({}); }

    // A selection without an exchange is replaced whole by both(), its other fields included. A
    // test that narrows the selection must therefore start from both(), as nobody does below.
    TextNoteResult run(const char* layout = "YIBU", const NoteReportRequest& selection = {}) {
        return TextNoteRun(session).run(
            {QLatin1String(layout), selection.exchange.isEmpty() ? both() : selection, false});
    }
    // The fixture does not make the clerk folder, so a finished run also shows that the code under
    // test makes it.
    QString pageFile() const { return site.filePath(QStringLiteral("clerk/report.txt")); }
    QByteArray pages() const { return test::read(pageFile()); }

    QTemporaryDir site;
};

TEST_F(TextNoteRunTest, ThePageFileIsPlacedWholeOrNotAtAll) {
    TextNoteResult done = run();
    ASSERT_EQ(done.outcome, Outcome::Done) << done.message.text.toStdString();
    EXPECT_EQ(done.written, 4);
    EXPECT_EQ(done.path, pageFile());
    EXPECT_EQ(done.message.title, "Message");
    EXPECT_EQ(done.message.text, "Contract Notes  Genrated");
    const QByteArray written = pages();
    // The first page is NSE/1000, the lowest number in byte order. Only the start is compared
    // here; the full pages are compared in the last test.
    EXPECT_TRUE(written.startsWith("\r\n\r\n\r\n\r\n" + QByteArray(150, ' ') + "NSE/1000\r\n"));
    // A form feed on a line of its own closes each note, the last one too, so four notes give four
    // and not three.
    EXPECT_EQ(written.count("\f\r\n"), 4);

    // Nothing selected: said, and the last notes stay for the batch.
    NoteReportRequest nobody = both();
    // No last client is set beside this one, and a first client alone selects nothing, as
    // TextNoteSourceTest shows.
    nobody.fromClient = QStringLiteral("C9");
    const TextNoteResult empty = run("YIBU", nobody);
    EXPECT_EQ(empty.outcome, Outcome::NotRun);
    EXPECT_EQ(empty.message.text, "No contract notes for the selection.");
    EXPECT_EQ(empty.message.title, "Message");
    EXPECT_EQ(pages(), written);

    // A database error part way leaves the earlier file as it was.
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::CUCONTRACTS)));
    const TextNoteResult failed = run();
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_TRUE(failed.message.text.startsWith(QStringLiteral("A table is missing from the company database")))
        << failed.message.text.toStdString();
    EXPECT_EQ(pages(), written);

    // Without the exchange's parameters nothing is written at all.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    // CUCONTRACTS is still missing from the step before, so Refused instead of Failed shows that
    // the parameters are checked before the contracts are read.
    const TextNoteResult refused = run();
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message.title, "Validate");
    EXPECT_EQ(refused.message.text, "The parameters of NSE are missing.");
    EXPECT_EQ(pages(), written);
}

TEST_F(TextNoteRunTest, ARunTakesTheSameStatementsForTenNotesOrAThousand) {
    const auto notesOf = [&](int from, int to) {
        db::Transaction work(db());  // one commit for the lot
        // Each pass adds one client with one contract number and one trade on one day, hence one
        // note. Trade serials start at 100 to stay clear of the fixture's own.
        for (int i = from; i < to; ++i) {
            const QByteArray code = QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
            insert(tables::CUPARTYMST, {{"PAR_CODE", code.constData()}, {"PAR_NAME", "A NOTE"}});
            registered(code.constData(), kDay1, QByteArray("NSE/N" + code).constData());
            trade(code.constData(), kDay1, 100 + i, kUsd, 1, 60, 1);
        }
        work.commit();
    };
    const auto statements = [&] {
        // Counted from just before the run, so the inserts of notesOf stay out of the difference.
        const qint64 before = db().statementCount();
        const TextNoteResult r = run();
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // has to return one.
        EXPECT_EQ(r.outcome, Outcome::Done);
        return std::pair{r.written, db().statementCount() - before};
    };
    notesOf(0, 6);
    const auto [ten, few] = statements();
    notesOf(6, 996);
    const auto [thousand, many] = statements();
    // The fixture's 4 notes and the 6 added make 10; the 990 added next make 1000.
    EXPECT_EQ(ten, 10);
    EXPECT_EQ(thousand, 1000);
    // One statement per note anywhere in the run would make these differ by 990.
    EXPECT_EQ(many, few);
}

// Through the window as a clerk of the firm: its prefix set as start-up does.
TEST_F(TextNoteRunTest, ViewPrintsTheFirmsNotesAndLeavesTheBoxesAsTyped) {
    const test::PrintPipe print(site.path(), QStringLiteral("printcont.bat"));
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    attachScreens(registry);
    session.vars.compPrefix = QStringLiteral("YIB");
    contfo w(session, &registry);
    w.Text1->setText(QStringLiteral("10-03-2014"));
    w.Text4->setText(QStringLiteral("11-03-2014"));
    w.Text2->setText(QStringLiteral("C1"));
    w.Text3->setText(QStringLiteral("C3"));
    w.Combo1->setCurrentText(QString());
    w.Command2->click();
    ASSERT_EQ(dialogs.texts(), QStringList{"Contract Notes  Genrated"});
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
    // Latin-1 maps each byte to one character, so this compares the printed text with the page
    // file byte for byte.
    EXPECT_EQ(print.printed(), QString::fromLatin1(pages()));
    EXPECT_EQ(QString::fromLatin1(pages()).count(QStringLiteral("\f")), 4);
    // The pairs must share one type to form the list, which the line edits and string literals do;
    // a combo box would need its own check.
    for (const auto& [box, typed] : {std::pair{w.Text1, "10-03-2014"}, std::pair{w.Text4, "11-03-2014"},
                                     std::pair{w.Text2, "C1"}, std::pair{w.Text3, "C3"}})
        EXPECT_EQ(box->text(), QLatin1String(typed));

    // A branch with no notes: said, and nothing printed.
    w.Combo1->setCurrentText(QStringLiteral("HO"));
    w.Text3->setText(QStringLiteral("C1"));
    w.Text2->setText(QStringLiteral("C2"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, "No contract notes for the selection.");
    EXPECT_EQ(w.Combo1->currentText(), "HO");

    // Without the site's batch file the notes wait in the page file, and the user is told.
    QFile::remove(site.filePath(QStringLiteral("printcont.bat")));
    w.Combo1->setCurrentText(QString());
    w.Text2->setText(QStringLiteral("C1"));
    w.Text3->setText(QStringLiteral("C1"));
    w.Command2->click();
    // The messages pile up over the clicks above, so the last two are counted from the end. The
    // size is unsigned, and without this check the subtraction could wrap round.
    ASSERT_GE(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[dialogs.messages.size() - 2].text, "Contract Notes  Genrated");
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("printcont.bat"))) << dialogs.last().text.toStdString();

    // A database error part way, and a refusal: each said alone, the earlier
    // page file kept. Had either started the batch, its absence would be said too.
    const QByteArray earlier = pages();
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::CUCONTRACTS)));
    // Emptied so that the count after the click covers that click alone.
    dialogs.messages.clear();
    w.Command2->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("A table is missing from the company database")))
        << dialogs.last().text.toStdString();
    db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    dialogs.messages.clear();
    w.Command2->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, "The parameters of NSE are missing.");
    EXPECT_EQ(dialogs.last().title, "Validate");
    EXPECT_EQ(pages(), earlier);

    // The parameters of NSE are still deleted, so this message shows that the date is checked
    // before them.
    w.Text4->setText(QStringLiteral("32-03-2014"));
    w.Command2->click();
    EXPECT_EQ(dialogs.last().text, "Invalid Date");
    EXPECT_EQ(dialogs.last().title, "Validate");
}

// Each firm's prefix, as start-up sets it, prints its own stationery; only
// EKVOLA's changes when "Without Taxes" is ticked.
TEST_F(TextNoteRunTest, EachFirmsPrefixPrintsItsLayoutAndOnlyEkvolaHeedsWithoutTaxes) {
    // Tax amounts other than zero are needed for the box to make a difference. The bill of C2 is
    // not a DLYMTM one, so a layout confined to daily MTM bills passes over it.
    bill("C1", kDay1, "DLYMTM0001", 2.5, 0.31);
    bill("C2", kDay1, "CEXP0001", 1.5, 0.19);
    db().execute(QStringLiteral("UPDATE %1 SET COMP_OFF_NAME = 'K. Rao', COMP_OFF_EMAIL = 'rao@velto.example'")
                     .arg(table(tables::CUPARA)));
    const test::PrintPipe print(site.path(), QStringLiteral("printcont.bat"));
    ScreenRegistry registry;
    registry.bind(session, nullptr, nullptr);
    attachScreens(registry);
    // Eleven prefixes lead to eight layouts; WOZ and DYF, for example, are both held against
    // WOZALI.txt.
    const std::pair<const char*, const char*> firms[] = {
        {"YIB", "YIBU"},   {"FUX", "FUXAN"},  {"WOZ", "WOZALI"},  {"DYF", "WOZALI"},
        {"EKV", "EKVOLA"}, {"COR", "EKVOLA"}, {"OQU", "OQUELTA"}, {"Y.W", "HBQ"},
        {"HBQ", "HBQ"},    {"QJ", "QJ"},      {"Q V", "QVJ"},
    };
    for (const auto& [prefix, layout] : firms) {
        SCOPED_TRACE(prefix);
        session.vars.compPrefix = QLatin1String(prefix);
        contfo w(session, &registry);
        w.Text1->setText(QStringLiteral("10-03-2014"));
        w.Text4->setText(QStringLiteral("11-03-2014"));
        QByteArray withTaxes;
        // The order matters: the unticked run comes first and is kept in withTaxes, then the
        // ticked run replaces the page file, so pages() after the loop is the one without taxes.
        for (const bool without : {false, true}) {
            w.Check3->setChecked(without);
            dialogs.messages.clear();
            w.Command2->click();
            // Guards front() on the next line. Only the first message is compared, so a layout may
            // add others after it.
            ASSERT_FALSE(dialogs.messages.empty());
            EXPECT_EQ(dialogs.messages.front().text, "Contract Notes  Genrated");
            EXPECT_EQ(print.printed(), QString::fromLatin1(pages()));
            if (!without)
                withTaxes = pages();
        }
        for (const auto& [box, typed] : {std::pair{w.Text1, "10-03-2014"}, std::pair{w.Text4, "11-03-2014"},
                                         std::pair{w.Text2, ""}, std::pair{w.Text3, ""}})
            EXPECT_EQ(box->text(), QLatin1String(typed));
        EXPECT_EQ(w.Combo1->currentText(), QString());
        // Wrapped in QLatin1String because == on two plain const char pointers would compare
        // addresses, not text.
        const bool heedsTaxes = QLatin1String(layout) == QLatin1String("EKVOLA");
        // Checks both ways: the pages of EKVOLA must change, and those of the other layouts must
        // stay the same to the byte.
        EXPECT_EQ(pages() != withTaxes, heedsTaxes);
        // Checked by hand once against the stationery's column tables.
        const test::DataCase expected(QStringLiteral("contracts/text-notes"));
        expected.expectText(QLatin1String(layout) + QStringLiteral(".txt"), QString::fromLatin1(withTaxes));
        if (heedsTaxes)
            expected.expectText(QStringLiteral("EKVOLA-without-taxes.txt"), QString::fromLatin1(pages()));
        EXPECT_EQ(pages().count("\n"), pages().count("\r\n")) << "CR LF ends every line";
    }
}

}  // namespace
}  // namespace velto::contracts
