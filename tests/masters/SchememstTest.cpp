/*
 * Drives the Schememst window for a client's brokerage schemes: ticks in fpSpread1 and the range
 * in cboRange go through cmdSave or cmdDelete, and the rows of SCHEMEMST and SCHEMEMST_LOG are
 * compared afterwards. The cases address grid rows by number, in the fixed order TC, OB, LOT,
 * FODMC, FOTBC, FOMMC, MMC from row 1, so a scheme inserted in between shifts them all. The window
 * is mostly not shown, and some handlers are called directly in place of user events.
 */
#include "GridCells.h"
#include "MastersFixture.h"
#include "common/screens/clienthelp.h"
#include "masters/screens/AttachScreens.h"
#include "masters/screens/Schememst.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using masters::Schememst;

namespace {

class SchememstTest : public test::MastersTest {
protected:
    void SetUp() override {
        party("C1", "First Client");
        party("C2", "Second Client");
    }
    QStringList schemes() {
        // The midnight time is cut off so that a date reads the same whether or not the database
        // returns one with it. Sorting afterwards makes the comparison independent of row order.
        QStringList list = rows(QStringLiteral("SELECT SCHEME, DATEFR, DATETO, SCHEDULE FROM %1 WHERE CLIENTCD = 'C1'")
                                    .arg(table("SCHEMEMST")));
        for (QString& row : list)
            row.replace(QStringLiteral(" 00:00:00"), QString());
        list.sort();
        return list;
    }
    QStringList log() {
        QStringList list = rows(QStringLiteral("SELECT SCHEME, STATUS, DATEFR, USERID, MACHINEIP, SCHEDULE FROM %1")
                                    .arg(table("SCHEMEMST_LOG")));
        for (QString& row : list)
            row.replace(QStringLiteral(" 00:00:00"), QString());
        list.sort();
        return list;
    }
    void scheme(const char* code, const QDate& from, const QDate& to) {
        // SCHEDULE is left out, so these rows read back with ~ in its place, while rows saved by
        // the window carry a letter such as M or Q.
        db().execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, SCHEME, DATEFR, DATETO) VALUES ('C1', ?, ?, ?)")
                         .arg(table("SCHEMEMST")),
                     {QString::fromLatin1(code), from, to});
    }
    static void tick(Schememst& w, int row, bool ticked = true) {
        w.fpSpread1->setText(row, Schememst::FlagColumn, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    static QStringList ticked(const Schememst& w) {
        QStringList codes;
        // Schemes begin at row 1, matching the row numbers passed to tick().
        for (int row = 1; row < w.fpSpread1->rows(); ++row)
            if (w.fpSpread1->text(row, Schememst::FlagColumn) == QLatin1String("1"))
                codes << w.fpSpread1->text(row, Schememst::SchemeColumn);
        return codes;
    }
};

TEST_F(SchememstTest, AClientWithoutSchemesSavesTheOpenRangeWithItsLog) {
    Schememst w(session, QStringLiteral("C1"));
    EXPECT_EQ(w.txtName->text(), QStringLiteral("First Client"));
    // Without stored schemes there is no range to list, so the window offers a single open one,
    // from 01-01-2000 to 31-12-2050.
    EXPECT_EQ(w.cboRange->count(), 1);
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("01-01-2000-31-12-2050"));
    EXPECT_EQ(ticked(w), QStringList{});
    EXPECT_EQ(test::gridColumn(w.fpSpread1, Schememst::SchemeColumn),
              (QStringList{"TC", "OB", "LOT", "FODMC", "FOTBC", "FOMMC", "MMC"}));
    EXPECT_FALSE(w.txtNewFrom->isEnabled());

    // Rows 2 and 3 are OB and LOT, which exclude each other. The save must stop before it writes
    // anything.
    tick(w, 2);
    tick(w, 3);
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Both OB and LOT are Selected! Select Any One For Given Client"));
    EXPECT_EQ(schemes(), QStringList{});

    tick(w, 2, false);
    // Only the first letter is stored: QUARTERLY becomes Q, while MMC, whose schedule is not
    // touched, is saved with M.
    w.fpSpread1->setText(3, Schememst::ScheduleColumn, QStringLiteral("QUARTERLY"));
    tick(w, 7);
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirm"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Updated"));
    EXPECT_EQ(schemes(), (QStringList{"LOT|2000-01-01|2050-12-31|Q", "MMC|2000-01-01|2050-12-31|M"}));
    const QStringList logged = log();
    // A save logs all seven schemes of the grid, not just the ticked ones: LOT is logged as ADD
    // and TC as DEL, although TC had no row to remove.
    EXPECT_EQ(logged.size(), 7);
    EXPECT_TRUE(logged.contains(QStringLiteral("LOT|ADD|2000-01-01|ADMIN|10.0.0.7|Q")));
    EXPECT_TRUE(logged.contains(QStringLiteral("TC|DEL|2000-01-01|ADMIN|10.0.0.7|M")));

    // Unticking everything empties the range.
    tick(w, 3, false);
    tick(w, 7, false);
    w.cmdSave->click();
    EXPECT_EQ(schemes(), QStringList{});
}

TEST_F(SchememstTest, ANewSlabClosesTheTickedSchemesOfTheLatestRange) {
    const QDate start(2024, 4, 1), end(2050, 12, 31);
    scheme("LOT", start, end);
    scheme("MMC", start, end);
    // Three rows but two ranges, since LOT and MMC share theirs. The older range lets the case
    // show that a new slab can start only from the latest.
    scheme("TC", QDate(2023, 4, 1), QDate(2024, 3, 31));
    Schememst w(session, QStringLiteral("C1"));
    EXPECT_EQ(w.cboRange->count(), 2);
    EXPECT_EQ(ticked(w), (QStringList{"LOT", "MMC"})) << "the latest range is shown";

    // The ranges are listed oldest first, so index 0 is 01-04-2023 to 31-03-2024, which has TC
    // alone.
    w.cboRange->setCurrentIndex(0);
    w.cboRange_Click();
    EXPECT_EQ(ticked(w), QStringList{"TC"});
    w.cmdNewSlab->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Latest Date Range Must Be Selected"));
    EXPECT_FALSE(w.txtNewFrom->isEnabled());

    w.cboRange->setCurrentIndex(1);
    w.cboRange_Click();
    w.cmdNewSlab->click();
    EXPECT_TRUE(w.txtNewFrom->isEnabled());
    EXPECT_EQ(w.txtNewTo->text(), QStringLiteral("31-12-2050"));
    // The proposed start is the database server's date, so the test asks the server as well and
    // not the local clock.
    EXPECT_EQ(w.txtNewFrom->text(), files::writeDdMmYyyy(db().serverDate()));

    // The start must be later than the selected range's own start, 01-04-2024; the same day is
    // refused too. The old range is closed on the day before the new one, and would otherwise end
    // before it began.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } refused[] = {
        {"31-02-2025", "31-12-2050", "Invalid From Date!"},
        {"01-04-2024", "31-12-2050", "From Date must be after the selected From Date!"},
        {"15-03-2024", "31-12-2050", "From Date must be after the selected From Date!"},
        {"01-01-2025", "", "Invalid To Date!"},
        {"01-01-2025", "31-12-2024", "Date To is before Date From!"},
    };
    tick(w, 7, false);
    for (const auto& r : refused) {
        w.txtNewFrom->setText(QString::fromLatin1(r.from));
        w.txtNewTo->setText(QString::fromLatin1(r.to));
        w.cmdSave->click();
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(r.message)) << r.from;
    }
    // Refused saves must leave no trace in the log either.
    EXPECT_EQ(log(), QStringList{});

    // LOT goes on in the new range; MMC, unticked, keeps its row; FODMC starts.
    tick(w, 4);
    w.txtNewFrom->setText(QStringLiteral("01-01-2025"));
    w.txtNewTo->setText(QStringLiteral("31-12-2050"));
    w.cmdSave->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Updated"));
    // With the new range starting on 01-01-2025, LOT's old row now ends on 2024-12-31 and a second
    // LOT row begins the day after. MMC was unticked, so its row still runs to 2050.
    EXPECT_EQ(schemes(), (QStringList{"FODMC|2025-01-01|2050-12-31|M", "LOT|2024-04-01|2024-12-31|~",
                                      "LOT|2025-01-01|2050-12-31|M", "MMC|2024-04-01|2050-12-31|~",
                                      "TC|2023-04-01|2024-03-31|~"}));
    EXPECT_EQ(w.txtNewFrom->text(), QString());
    EXPECT_TRUE(w.txtNewFrom->isEnabled()) << "the box stays open";
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("01-01-2025-31-12-2050"));
}

TEST_F(SchememstTest, DeleteAsksAndLogsTheDeletion) {
    scheme("LOT", QDate(2024, 4, 1), QDate(2050, 12, 31));
    scheme("TC", QDate(2024, 4, 1), QDate(2050, 12, 31));
    Schememst w(session, QStringLiteral("C1"));
    // The answer is queued before the click because the question is asked and answered within it.
    // After No, both rows must still be there.
    dialogs.answers.push_back(ui::Answer::No);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Confirmation"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Are you sure to delete the schemes of 01-04-2024-31-12-2050?"));
    EXPECT_EQ(schemes().size(), 2);

    dialogs.answers.push_back(ui::Answer::Yes);
    w.cmdDelete->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Brokerage Successfully Deleted"));
    EXPECT_EQ(schemes(), QStringList{});
    EXPECT_EQ(log(), QStringList{"TC|DELETE|2024-04-01|ADMIN|10.0.0.7|M"});
    // With its only range deleted, the client is back to the open range offered to one without
    // schemes.
    EXPECT_EQ(w.cboRange->currentText(), QStringLiteral("01-01-2000-31-12-2050"));

    dialogs.messages.clear();
    w.txtClient->clear();
    w.cmdDelete->click();
    w.cmdSave->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "without a client nothing happens";
}

TEST_F(SchememstTest, AnotherClientIsCheckedOrPicked) {
    scheme("LOT", QDate(2024, 4, 1), QDate(2050, 12, 31));
    Schememst w(session, QString());
    w.txtClient->setText(QStringLiteral("NOPE"));
    // The handler is called directly, because a window that is not shown gets no focus events.
    w.txtClient_LostFocus();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Client Code!"));

    w.txtClient->setText(QStringLiteral("C1"));
    w.txtClient_LostFocus();
    EXPECT_EQ(ticked(w), QStringList{"LOT"});

    {
        // Set up before the click, which waits until the look-up closes. The handler closes it
        // without a choice, so neither the client nor the ticks may change.
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) { help.cmdClose->click(); });
        w.cmdClientHelp->click();
    }
    EXPECT_EQ(w.txtClient->text(), QStringLiteral("C1")) << "a closed look-up leaves the client";
    EXPECT_EQ(ticked(w), QStringList{"LOT"});

    {
        auto lookup = test::onModal<clienthelp>([](clienthelp& help) {
            // The search leaves Second Client in row 1, so the click on that row picks C2.
            help.txtSearch->setText(QStringLiteral("SECOND"));
            help.DataGrid1->setCurrent(1, clienthelp::PickColumn);
            help.DataGrid1_Click();
        });
        w.cmdClientHelp->click();
    }
    EXPECT_EQ(w.txtClient->text(), QStringLiteral("C2"));
    EXPECT_EQ(w.txtName->text(), QStringLiteral("Second Client"));
    // C2 has no schemes, so the tick left from C1 must be gone.
    EXPECT_EQ(ticked(w), QStringList{});
}

TEST_F(SchememstTest, TheMastersAreAttachedByTheirNames) {
    ScreenRegistry registry;
    masters::attachScreens(registry);
    for (const char* name :
         {"tmmaster", "BankMaster", "Statemst", "Holiday", "rateentryEXP", "GSTSTATEMST", "Tax_Detail", "Schememst"})
        EXPECT_TRUE(registry.hasWindow(QString::fromLatin1(name))) << name;
    // The session is bound before show(), which needs it to build the window.
    registry.bind(session, nullptr, nullptr);
    QWidget* window = registry.show(QStringLiteral("Schememst"), {{QStringLiteral("client"), QStringLiteral("C2")}},
                                    Modality::Modeless);
    // The cast checks that the name leads to the right class, and the client code shows that the
    // argument passed by name reached the window.
    auto* schemes = qobject_cast<Schememst*>(window);
    ASSERT_TRUE(schemes);
    EXPECT_EQ(schemes->txtClient->text(), QStringLiteral("C2"));
    schemes->close();
}

}  // namespace
