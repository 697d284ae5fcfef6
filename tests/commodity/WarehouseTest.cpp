/*
 * Drives the warehouse master screen, its look-up and the code import against a test database, and
 * compares the table's rows with expected text after the saves, deletes and imports. Code and
 * exchange together identify a row, so the same code may stand once for MCX and once for NCDEX.
 * Input goes in through the widgets, menu actions and buttons; results are read back from the
 * widgets, the recorded dialogs and the table. The steps inside a test build on each other: rows
 * saved early are the ones shown, deleted or left alone later.
 */
#include "DataCase.h"
#include "DeskFixture.h"
#include "commodity/screens/WAREHOUSE_imp.h"
#include "commodity/screens/Warehousehelp.h"
#include "commodity/screens/warehouse.h"
#include "commodity/warehouses/WarehouseImport.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;
using commodity::warehouse;
using commodity::WAREHOUSE_imp;
using commodity::Warehousehelp;

namespace {

class WarehouseTest : public test::DeliveryDeskTest {
protected:
    // Each row becomes one string with its fields joined by a bar and a null shown as a tilde, so
    // "W02|NCDEX|~|~|~|~|~" is a row with nothing but its key. The ORDER BY keeps the list
    // comparable whatever order the rows were written in.
    QStringList warehouses() {
        return rows(QStringLiteral("SELECT WAREHOUSEID, EXCHANGE, LOCATION, ADD1, ADD4, PHNOS, STATUS FROM %1 "
                                   "ORDER BY WAREHOUSEID, EXCHANGE")
                        .arg(table(tables::WAREHOUSE)));
    }
    // Inserts past the screen, so a row can exist that the screen would refuse, such as one
    // without a location. A null location is stored as null.
    void stored(const char* id, const char* exchange, const char* location = nullptr) {
        insert(tables::WAREHOUSE, {{"WAREHOUSEID", id}, {"EXCHANGE", exchange}, {"LOCATION", location}});
    }
    // Sets every field the tests check except the exchange, which stays at whatever Combo1 holds.
    // The PIN is given blanks on both sides so that the stored "400001" proves trimming, and
    // setEditText allows a status that the list does not offer.
    static void fill(warehouse& w, const char* code, const char* location, const char* phone, const char* status) {
        w.Text1->setText(QString::fromLatin1(code));
        w.Text2->setText(QString::fromLatin1(location));
        w.Text3->setText(QStringLiteral("PLOT 7"));
        w.Text6->setText(QStringLiteral(" 400001 "));
        w.Text7->setText(QString::fromLatin1(phone));
        w.Combo2->setEditText(QString::fromLatin1(status));
    }
};

TEST_F(WarehouseTest, SavesShowsAndDeletesOneRowPerCodeAndExchange) {
    warehouse w(session);
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(w.Text1->maxLength(), 8);
    EXPECT_EQ(w.Text2->maxLength(), 35);

    // This has to come first: the check that no dialog appeared only works while the message list
    // is still empty.
    fill(w, "", "KANDLA", "", "");
    w.Command1->click();
    EXPECT_TRUE(dialogs.messages.empty()) << "a blank code saves nothing, silently";
    fill(w, "W01", "", "", "");
    w.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Depositry Name is Missing!"));

    // A code typed with blanks round it is one warehouse, however it is typed.
    fill(w, " W01", "KANDLA PORT", "0222345", "Active");
    w.m_save->trigger();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("WareHouse Location Details Successfully Updated"));
    EXPECT_EQ(w.Text1->text(), QString());
    // The blank now trails instead of leading, and the location and status differ. Only one MCX
    // row may result, holding KANDLA DOCK and S, which shows that the second save updated the
    // first one's row.
    fill(w, "W01 ", "KANDLA DOCK", "0222345", "Suspend");
    w.Command1->click();
    // The same code under another exchange must add a row, not overwrite the MCX one. Its empty
    // phone is stored as null, and "X-ray" is cut down to X.
    w.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    fill(w, "W01", "KANDLA", "", "X-ray");
    w.Command1->click();
    EXPECT_EQ(warehouses(),
              (QStringList{"W01|MCX|KANDLA DOCK|PLOT 7|400001|0222345|S", "W01|NCDEX|KANDLA|PLOT 7|400001|~|X"}))
        << "the phone keeps its leading zero; any status keeps its first letter";

    // The NCDEX row holds status X, yet the screen shows it as Suspend; the W02 case further down
    // shows that only a missing status leaves the box empty there.
    const struct {
        const char* exchange;
        const char* code;
        const char* location;
        const char* status;
        const char* phone;
    } shown[] = {
        {"MCX", " W01", "KANDLA DOCK", "Suspend", "0222345"},
        {"NCDEX", "W01", "KANDLA", "Suspend", ""},
    };
    for (const auto& c : shown) {
        w.Combo1->setCurrentText(QString::fromLatin1(c.exchange));
        w.Text1->setText(QString::fromLatin1(c.code));
        w.showdata();
        EXPECT_EQ(w.Text2->text(), QString::fromLatin1(c.location));
        EXPECT_EQ(w.Combo2->currentText(), QString::fromLatin1(c.status));
        EXPECT_EQ(w.Text7->text(), QString::fromLatin1(c.phone));
    }
    stored("W02", "NCDEX");
    w.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    w.Text1->setText(QStringLiteral("W02"));
    w.showdata();
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_EQ(w.Combo2->currentText(), QString()) << "no status shows none";
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("NCDEX"));
    // Combo1 stands at NCDEX at this point, so finding MCX afterwards proves that the failed
    // search reset it.
    w.Text1->setText(QStringLiteral("NONE"));
    w.showdata();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX")) << "an unknown code clears back to the main exchange";

    // Deletes by trimmed code and exchange together: the NCDEX row of W01 goes, while the MCX row
    // with the same code stays.
    w.Combo1->setCurrentText(QStringLiteral("NCDEX"));
    w.Text1->setText(QStringLiteral(" W01"));
    w.m_delete->trigger();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Warehouse Location Details Successfully Deleted"));
    EXPECT_EQ(w.Text1->text(), QString());
    EXPECT_EQ(warehouses(), (QStringList{"W01|MCX|KANDLA DOCK|PLOT 7|400001|0222345|S", "W02|NCDEX|~|~|~|~|~"}));
}

TEST_F(WarehouseTest, TheLookUpFiltersByALiteralLocationPrefixAndAClosedOneChangesNothing) {
    stored("B1", "MCX", "BHUJ");
    stored("B2", "NCDEX", "BHUJ 100%");
    stored("K1", "NCDEX", "KANDLA");
    stored("N1", "NCDEX");
    // The typed text is a prefix, matched without regard to case and with no wildcards. As a LIKE
    // pattern "BHUJ 1_0%" would find "BHUJ 100%"; taken literally it finds nothing. The last case
    // differs from the opened list: once the box has changed, even to empty, N1 drops out because
    // it has no location.
    const struct {
        const char* exchange;
        const char* typed;  // nullptr: as the list opens
        QStringList listed;
    } cases[] = {
        {"", nullptr, {"B1|BHUJ", "B2|BHUJ 100%", "K1|KANDLA", "N1|"}},
        {"NCDEX", nullptr, {"B2|BHUJ 100%", "K1|KANDLA", "N1|"}},
        {"", "bh", {"B1|BHUJ", "B2|BHUJ 100%"}},
        {"", "%", {}},
        {"", "BHUJ 1_0%", {}},
        {"", "BHUJ 100%", {"B2|BHUJ 100%"}},
        {"NCDEX", "", {"B2|BHUJ 100%", "K1|KANDLA"}},
    };
    for (const auto& c : cases) {
        Warehousehelp help(session, QString::fromLatin1(c.exchange));
        if (c.typed) {
            help.Text1->setText(QString::fromLatin1(c.typed));
            // Called directly because QLineEdit sends no change signal when an empty box is set to
            // empty text, which is what the last case does.
            help.Text1_Change();  // an emptied box changes too
        }
        QStringList listed;
        // Warehouses start at grid row 1, which the click on row 1 further down relies on too.
        for (int r = 1; r < help.grid()->rows(); ++r)
            listed << help.grid()->text(r, Warehousehelp::IdColumn) + QLatin1Char('|') +
                          help.grid()->text(r, Warehousehelp::LocationColumn);
        EXPECT_EQ(listed, c.listed) << c.exchange << " " << (c.typed ? c.typed : "(opened)");
    }

    warehouse w(session);
    w.Text1->setText(QStringLiteral("B1"));
    w.showdata();
    {
        // The handler must be in place before the trigger, since a modal look-up holds up the
        // caller until it is closed.
        auto lookup = test::onModal<Warehousehelp>([](Warehousehelp& help) { help.Command1->click(); });
        w.m_whelp->trigger();
    }
    EXPECT_EQ(w.Text1->text(), QStringLiteral("B1")) << "a closed look-up leaves the master alone";
    EXPECT_EQ(w.Text2->text(), QStringLiteral("BHUJ"));
    {
        auto lookup = test::onModal<Warehousehelp>([](Warehousehelp& help) {
            EXPECT_EQ(help.v_exchange, QString()) << "the master lists every exchange's warehouses";
            // Setting the text must refilter the list by itself here. Unfiltered, row 1 would be
            // B1 and the check for K1 below would fail.
            help.Text1->setText(QStringLiteral("KAN"));
            help.grid()->cellClicked(1, Warehousehelp::LocationColumn);
        });
        w.Command5->click();
    }
    EXPECT_EQ(w.Text1->text(), QStringLiteral("K1"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("MCX")) << "shown for the main window's exchange";
    EXPECT_EQ(w.Text2->text(), QString()) << "K1 is an NCDEX warehouse";
}

class WarehouseImportTest : public WarehouseTest {
protected:
    static QString file(const char* name) {
        return test::dataFolder(QStringLiteral("commodity/warehouses/")) + QString::fromLatin1(name);
    }
    // Skips the screen so that the outcome and the list of bad lines can be checked directly.
    RunResult import(const QString& path) {
        commodity::WarehouseImportRequest request;
        request.path = path;
        return commodity::importWarehouseCodes(session, request);
    }
};

TEST_F(WarehouseImportTest, AddsTheCodesNcdexLacksAndNothingFromAFaultyFile) {
    stored("AKL", "MCX", "AKOLA");
    stored("MUM", "NCDEX", "MUMBAI");
    const QStringList before = warehouses();

    const RunResult faulty = import(file("faulty.csv"));
    EXPECT_EQ(faulty.outcome, Outcome::Refused);
    EXPECT_EQ(faulty.message.title, QStringLiteral("Validate"));
    EXPECT_TRUE(faulty.message.text.startsWith(file("faulty.csv"))) << faulty.message.text.toStdString();
    QStringList named;
    // Turns each kept fault into "line|text|reason", so position, content and cause are compared
    // in one go.
    for (const files::BadLine& bad : faulty.badLines.kept())
        named << QStringLiteral("%1|%2|%3").arg(bad.line).arg(bad.text, bad.reason);
    EXPECT_EQ(named, (QStringList{"2||empty line", "4|,NO CODE|no warehouse code in the first field",
                                  "5|   ,BLANK CODE|no warehouse code in the first field"}))
        << "the empty line at the end is no fault";
    EXPECT_EQ(warehouses(), before) << "not even the good lines' codes";

    WAREHOUSE_imp w(session);
    w.TxtFileName->setText(file("none.csv"));
    w.CmdImport->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Missing or Invalid File!"));

    // The path must be queued before the click, as the file dialog's answer is taken from this
    // list. It replaces the missing file's name left in the box.
    dialogs.files.push_back(file("codes.csv"));
    w.CmdOpenFile->click();
    w.m_import->trigger();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("File Imported Successfully."));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    // Six counts lines read, not rows added: only AKL, IN, J A and WAR are new for NCDEX.
    EXPECT_EQ(w.LblNOR->text(), QStringLiteral("6")) << "every line with a code counts";
    EXPECT_EQ(warehouses(), (QStringList{"AKL|MCX|AKOLA|~|~|~|~", "AKL|NCDEX|~|~|~|~|~", "IN|NCDEX|~|~|~|~|~",
                                         "J A|NCDEX|~|~|~|~|~", "MUM|NCDEX|MUMBAI|~|~|~|~", "WAR|NCDEX|~|~|~|~|~"}))
        << "a heading is a code; a code held for MCX is new for NCDEX; MUMBAI's stays as it was";

    // Repeating the import still ends as Done. The table stays at the two stored rows plus the
    // four added ones.
    EXPECT_EQ(import(file("codes.csv")).outcome, Outcome::Done);
    EXPECT_EQ(count(tables::WAREHOUSE), 6) << "a second import adds nothing";
}

}  // namespace
