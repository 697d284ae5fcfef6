/*
 * Runs the form helpers on real Qt widgets and checks what they leave behind: the text, selection,
 * focus and recorded messages. Where a table of cases can raise messages, the ScriptedDialogs is
 * made inside the loop, so its count starts again from nothing for each case. Tests that follow
 * the focus use Form, which has to be the active window for hasFocus() to mean anything. The last
 * two tests read lists and folders through a session and a database, both of which come from their
 * fixture.
 */
#include "TestDatabase.h"
#include "common/screens/FormHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace velto;

namespace {

// A shown, active window of a few fields, as a screen is when the user types.
struct Form {
    // Stays the first member: the fields below take its address as their parent, and members are
    // built in the order they are declared. As parent, the window also deletes both fields.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);

    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // A widget reports focus only while its window is active, so the wait comes before any
        // focus is set. EXPECT is used because the ASSERT macros return from the function and
        // can't be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
};

TEST(FormHelpers, CheckDateBoxNormalisesOrBringsTheUserBack) {
    // The helper puts dashes after the second and fourth characters when they are not there yet,
    // and only then judges the date. "311224" becomes 31-12-2024, while "31/12/2024" splits into
    // "31", "/1" and "2/2024" and is refused as "31-/1-2/2024". The reshaped text stays in the box
    // after a refusal. An empty box passes but one with blanks does not, and 31-02-2024 has the
    // right shape but is no real day.
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {
        {"311224", "31-12-2024", false},      {"31122024", "31-12-2024", false},
        {"31-12-2024", "31-12-2024", false},  {"", "", false},
        {"31/12/2024", "31-/1-2/2024", true}, {"   ", "  - -", true},
        {"31-02-2024", "31-02-2024", true},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        Form form;
        form.first->setText(QString::fromLatin1(c.typed));
        // The check runs with the focus already gone, as when the user leaves the field. Focus
        // found on the first field afterwards must therefore have been put there by the helper.
        form.second->setFocus();
        CheckDateBox(form.first);
        EXPECT_EQ(form.first->text(), QString::fromLatin1(c.shown)) << c.typed;
        if (!c.refused) {
            EXPECT_TRUE(dialogs.messages.empty()) << c.typed;
            EXPECT_TRUE(form.second->hasFocus()) << c.typed;
            continue;
        }
        // ASSERT, so that last() is not asked for a message when none was recorded.
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.typed;
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid Date"));
        EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
        EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
        // The whole refused text is selected, so the user's next keystroke replaces it.
        EXPECT_EQ(form.first->selectedText(), form.first->text()) << c.typed;
        EXPECT_TRUE(form.first->hasFocus()) << c.typed;
    }
}

TEST(FormHelpers, LeavingADateFieldChecksIt) {
    test::ScriptedDialogs dialogs;
    Form form;
    // The lambda holds a reference to form, so it may run only while form exists.
    onLostFocus(form.first, [&] { CheckDateBox(form.first); });
    // The two-digit year 99 is taken as 2099, not 1999.
    form.first->setText(QStringLiteral("010199"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    EXPECT_EQ(form.first->text(), QStringLiteral("01-01-2099"));
    EXPECT_TRUE(form.second->hasFocus());

    form.first->setFocus();
    form.first->setText(QStringLiteral("1/1/2024"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    // The refusal moves the focus back while Tab is still moving it on, and that extra change must
    // not run the check into a second message. The recorder serves both halves of the test, so a
    // count of one also shows that the good date raised nothing.
    ASSERT_EQ(dialogs.messages.size(), 1u) << "one message, not one per focus change";
    EXPECT_TRUE(form.first->hasFocus());
}

TEST(FormHelpers, CheckDateComboChecksTheTypedText) {
    test::ScriptedDialogs dialogs;
    QComboBox box;
    box.setEditable(true);
    box.setEditText(QStringLiteral("311224"));
    CheckDateCombo(&box);
    EXPECT_EQ(box.currentText(), QStringLiteral("31-12-2024"));
    box.setEditText(QStringLiteral("99"));
    CheckDateCombo(&box);
    // The list is compared whole: one entry means that 311224 passed silently and only "99" was
    // refused.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Invalid Date")});
}

TEST(FormHelpers, CheckNumericBoxAcceptsPlainNumbers) {
    // A sign, a bare leading or trailing point, an exponent and surrounding blanks all pass, but a
    // grouping comma does not. A sign or point with no digit is refused. The box keeps its text in
    // either case, unlike the date check, which rewrites it.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},     {"12.5", true}, {"-3", true},     {"+7", true}, {".5", true}, {"5.", true},     {"1e3", true},
        {" 42 ", true}, {"12a", false}, {"1,000", false}, {"-", false}, {".", false}, {"1.2.3", false},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        QLineEdit box(QString::fromLatin1(c.text));
        EXPECT_EQ(CheckNumericBox(&box), c.accepted) << c.text;
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
        if (c.accepted) {
            EXPECT_TRUE(dialogs.messages.empty()) << c.text;
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.text;
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
            EXPECT_EQ(dialogs.last().text, QStringLiteral("Invalid value!"));
            EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);
        }
    }
}

TEST(FormHelpers, CheckAmountBoxAcceptsGroupedAmountsAndRefusesTheRest) {
    // The reverse of the numeric check on two points: commas pass and exponents fail. The last
    // group before the point needs three digits, while an earlier one may have two, so 1,50,000.50
    // passes but 1,5000 and 15,00 do not.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", true},        {"  ", true},    {"1,500", true},     {"1,50,000.50", true},
        {"150,000", true}, {"0.025", true}, {"1,5000", false},   {"15,00", false},
        {"12abc", false},  {"1e3", false},  {"1.500,00", false},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        QLineEdit box(QString::fromLatin1(c.text));
        EXPECT_EQ(CheckAmountBox(&box), c.accepted) << c.text;
        // Comparing the full list covers both outcomes: no message for an accepted amount, exactly
        // one for a refused one.
        EXPECT_EQ(dialogs.texts(), c.accepted ? QStringList() : QStringList{"Invalid value!"}) << c.text;
    }
}

TEST(FormHelpers, EnterMovesToTheNextFieldOtherKeysDoNothing) {
    Form form;
    // The focus is not reset between keys, so a key that moved it would fail its own check. The
    // plain value 9 must be ignored just as Qt::Key_Tab is.
    for (int key : {int(Qt::Key_Tab), int(Qt::Key_A), int(Qt::Key_Escape), 9}) {
        EnterToTab(&form.window, key);
        EXPECT_TRUE(form.first->hasFocus()) << key;
    }
    EnterToTab(&form.window, Qt::Key_Return);
    EXPECT_TRUE(form.second->hasFocus());
    // With only two fields the focus wraps round, so the next Enter goes from the second back to
    // the first. The plain value 13 below counts as Enter too.
    EnterToTab(&form.window, Qt::Key_Enter);
    EXPECT_TRUE(form.first->hasFocus());
    EnterToTab(&form.window, 13);
    EXPECT_TRUE(form.second->hasFocus());
}

TEST(FormHelpers, SelectAllTextSelectsTheWholeText) {
    QLineEdit box(QStringLiteral("31-12-2024"));
    // A caret in the middle shows that the selection starts at 0 and not at the caret.
    box.setCursorPosition(4);
    SelectAllText(&box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), QStringLiteral("31-12-2024"));
}

TEST(FormHelpers, ClearTextBoxesLeavesOtherControls) {
    QWidget window;
    auto* top = new QLineEdit(QStringLiteral("a"), &window);
    auto* frame = new QGroupBox(&window);
    // Its parent is the group box and not the window, so clearing has to reach nested containers.
    auto* inner = new QLineEdit(QStringLiteral("b"), frame);
    auto* list = new QComboBox(&window);
    list->setEditable(true);
    list->setEditText(QStringLiteral("NSE"));
    // A spin box and an editable combo each hold a QLineEdit of their own. Clearing every line
    // edit found below the window would wipe these as well, which the checks on "NSE" and 5 would
    // catch.
    auto* spin = new QSpinBox(&window);
    spin->setValue(5);
    auto* label = new QLabel(QStringLiteral("Label"), &window);
    auto* check = new QCheckBox(QStringLiteral("Check"), &window);
    check->setChecked(true);

    ClearTextBoxes(&window);
    EXPECT_TRUE(top->text().isEmpty());
    EXPECT_TRUE(inner->text().isEmpty());
    EXPECT_EQ(list->currentText(), QStringLiteral("NSE"));
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(label->text(), QStringLiteral("Label"));
    EXPECT_TRUE(check->isChecked());
}

TEST(FormHelpers, AutoCompleteTakesTheFirstItemThatBeginsWithTheText) {
    // Matching ignores case and takes the first hit in list order, even when a later item is an
    // exact match: "NSE" completes to NSEFO if that comes first. The item's own spelling replaces
    // the typed text. For "ns" the box shows NSE with "E" selected and the caret at 2, so further
    // typing overwrites the suggestion. With no match the text stays as typed.
    const struct {
        QStringList items;
        const char* typed;
        const char* shown;
        const char* selected;
        int caret;
    } cases[] = {
        {{"NSE", "BSE"}, "b", "BSE", "SE", 1},
        {{"NSE", "NSEFO", "BSE"}, "ns", "NSE", "E", 2},
        {{"NSEFO", "NSE"}, "NSE", "NSEFO", "FO", 3},
        {{"NSE", "BSE"}, "x", "x", "", 1},
    };
    for (const auto& c : cases) {
        QComboBox box;
        box.setEditable(true);
        box.addItems(c.items);
        box.lineEdit()->setText(QString::fromLatin1(c.typed));
        AutoCompleteCombo(&box);
        EXPECT_EQ(box.lineEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(box.lineEdit()->selectedText(), QString::fromLatin1(c.selected)) << c.typed;
        EXPECT_EQ(box.lineEdit()->cursorPosition(), c.caret) << c.typed;
    }
}

// Adds nothing to DatabaseTest but a suite name. GoogleTest builds a new fixture object for every
// test, so a changed session does not carry over to the next one.
class FormListsTest : public test::DatabaseTest {};

TEST_F(FormListsTest, AnImportChooserStartsInTheExchangesImportFolder) {
    QTemporaryDir imports;
    // An UPDATE, so it relies on the exchange's parameter row being there already.
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = ?").arg(session.table(tables::CUPARA)),
                 {imports.path(), QStringLiteral("NSE")});
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = NULL WHERE EXCHANGE = ?").arg(session.table(tables::CUPARA)),
                 {QStringLiteral("BSE")});
    // One scripted answer for each of the two choosers opened below.
    dialogs.files = {QString(), QString()};
    ChooseImportFile(session, QStringLiteral("NSE"), QStringLiteral("Trade File"), QString(), nullptr);
    ChooseImportFile(session, QStringLiteral("BSE"), QStringLiteral("Trade File"), QString(), nullptr);
    // Start folders are recorded in call order: NSE opens in its own folder, while BSE, whose
    // folder is NULL, falls back to the home folder.
    EXPECT_EQ(dialogs.chooserStarts, (QStringList{QDir::cleanPath(imports.path()), QDir::homePath()}))
        << "no folder in the parameters: the user's last one, here none yet";
}

TEST_F(FormListsTest, ExchangeListIsReplacedMasterListsAreAppended) {
    QComboBox box;
    session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("BSE")};
    FillExchangeCombo(session, &box);
    // The second fill must leave two items, not four. Clearing the session's list and filling
    // again empties the box, which is also the state the branch check below starts from.
    FillExchangeCombo(session, &box);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(1), QStringLiteral("BSE"));
    session.exchanges.clear();
    FillExchangeCombo(session, &box);
    EXPECT_EQ(box.count(), 0);

    for (const char* code : {"MUM", "DEL", "AHM"})
        insert(tables::BRANCHMST, {{"CODE", QString::fromLatin1(code)}});
    FillBranchCombo(session, &box);
    FillBranchCombo(session, &box);
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    // Codes come out sorted although they were inserted as MUM, DEL, AHM. The second fill adds the
    // same four after the first four, so a caller that wants a fresh list has to clear the box
    // itself.
    EXPECT_EQ(items, (QStringList{"AHM", "DEL", "HO", "MUM", "AHM", "DEL", "HO", "MUM"}))
        << "the head office every company starts with, among them";

    const QString clients = session.table(tables::CUPARTYMST);
    // Only the first row spells out std::pair; the element type is deduced from it and the other
    // rows convert to it.
    for (const auto& [code, group] : {std::pair{"C1", "GRPB"}, {"C2", "GRPA"}, {"C3", "GRPB"}, {"C4", ""}})
        db().execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, GROUPCLIENT) VALUES (?, ?)").arg(clients),
                     {QString::fromLatin1(code), QString::fromLatin1(group)});
    QComboBox groups;
    groups.addItem(QStringLiteral("ALL"));
    FillGroupClientCombo(session, &groups);
    // "ALL" stays in front, GRPB appears once although two clients share it, and the client with
    // an empty group adds no item: 1 + 2 = 3.
    ASSERT_EQ(groups.count(), 3);
    EXPECT_EQ(groups.itemText(1), QStringLiteral("GRPA"));
    EXPECT_EQ(groups.itemText(2), QStringLiteral("GRPB"));
}

}  // namespace
