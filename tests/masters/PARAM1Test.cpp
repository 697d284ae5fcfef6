/*
 * Opens PARAM1 windows on a test company, edits them through the fixture's type and fillChecked
 * helpers, clicks Command1, and compares the dialogs shown and the CUPARA rows left behind.
 * Building a window also adds the columns its screen needs, so a case that writes such a column
 * directly builds a window first. What is shown comes from the row of the exchange picked in
 * Combo4, and a save writes that row and, for company-wide fields, the others too. Some cases walk
 * the table of masters::parameterFields(), so a new field there is tested without a new case but
 * must satisfy their rules.
 */
#include "ParameterFixture.h"
#include "common/ParameterColumns.h"
#include "masters/ParameterFields.h"
#include "masters/screens/ReportMsg.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace velto;
using masters::PARAM1;
using masters::ParameterField;

namespace {

class PARAM1Test : public test::ParameterFixture {
protected:
    // Asks the database itself, not the window, so a column counts as present only when the table
    // really has it.
    bool hasColumn(const char* column) {
        return db().dialect().columnExists(db(), owner(), QStringLiteral("CUPARA"), QString::fromLatin1(column));
    }
    // ASSERT_FALSE leaves only this helper, before last() is called on an empty list; the calling
    // test runs on. Just the last message is compared, so a case that must rule out further
    // messages counts them itself.
    void expectSaved() {
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Information"));
        EXPECT_EQ(dialogs.last().text, QStringLiteral("Parameters successfully updated"));
    }
};

// These are keys of CUPARA's EXCHANGE column. The fixture's session has NSE as its current
// exchange, so a new window shows NSE's row unless the case changes that.
const QString NSE = QStringLiteral("NSE");
const QString BSE = QStringLiteral("BSE");

TEST_F(PARAM1Test, OpeningAddsTheColumnsAnOlderCompanyLacks) {
    // A company of an older version, which has none of these yet.
    for (const char* column : {"ACTIVE_FLAG", "TAX1ONCL", "CINNO", "GSTIN", "CLEARING_HOUSE"})
        db().dialect().dropColumn(db(), owner(), QStringLiteral("CUPARA"), QString::fromLatin1(column));
    // BSE is not the first exchange in the list, so the check of Combo4 below can tell the
    // session's choice from a plain fall-back to the first entry, NSE.
    session.currentExchange = BSE;

    // Nothing is clicked or saved before the checks: constructing the window alone has to bring
    // back the five dropped columns.
    PARAM1 w(session);
    for (const QString& column : masters::parameterScreenColumns())
        EXPECT_TRUE(hasColumn(column.toLatin1())) << column.toStdString();
    // The rows existed before the column was added again, so the value can only come from the
    // adding itself: N for ACTIVE_FLAG, Y for TAX1ONCL, while CLEARING_HOUSE stays NULL.
    EXPECT_EQ(stored(NSE, QStringLiteral("ACTIVE_FLAG")).toString(), QStringLiteral("N")) << "its default in old rows";
    EXPECT_EQ(stored(QStringLiteral("USE"), QStringLiteral("TAX1ONCL")).toString(), QStringLiteral("Y"));
    EXPECT_TRUE(stored(NSE, QStringLiteral("CLEARING_HOUSE")).isNull());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.Combo4->currentText(), BSE) << "the main window's exchange";
    // The row still holds NULL, as checked above for NSE: the replacement value is for display,
    // and opening the window does not store it.
    EXPECT_EQ(shown(w, QStringLiteral("Combo23")), QStringLiteral("NSE")) << "NULL clearing house";
    EXPECT_EQ(shown(w, QStringLiteral("Combo16")), QStringLiteral("N")) << "NULL active flag";
    // Text boxes take no more than their columns hold, or the screen's own limit.
    EXPECT_EQ(w.textBox(QStringLiteral("Text9"))->maxLength(), 6);
    EXPECT_EQ(w.textBox(QStringLiteral("Text91"))->maxLength(), 50);
    EXPECT_EQ(w.textBox(QStringLiteral("Text71"))->maxLength(), 20);
    EXPECT_EQ(w.textBox(QStringLiteral("Text68"))->maxLength(), 10);
    EXPECT_EQ(w.textBox(QStringLiteral("Text29"))->maxLength(), 50);

    // The column list is taken after the first opening and compared after the second, which shows
    // that opening a complete table again leaves its structure alone.
    const auto columns = db().dialect().columns(db(), owner(), QStringLiteral("CUPARA"));
    session.currentExchange = QStringLiteral("NCDEX");
    PARAM1 again(session);
    EXPECT_EQ(db().dialect().columns(db(), owner(), QStringLiteral("CUPARA")), columns) << "nothing more to add";
    EXPECT_EQ(again.Combo4->currentText(), NSE) << "an exchange the list lacks shows the first";
    EXPECT_TRUE(dialogs.messages.empty());
}

// What a test types into a field: a value its column holds and its checks pass.
QString typedInto(const ParameterField& f, int maxLength) {
    const QString control = f.name();
    // The value has to be an item of the list, because type() looks it up with findText and an
    // unknown text would leave nothing selected.
    if (f.kind == masters::FieldKind::List)
        return f.listItems().last();
    // These two dates come before the general date rule because they must enclose it: the
    // 05-04-2017 given to other date fields lies between 01-04-2017 and 31-03-2018, and the save
    // refuses a lock date outside the financial year.
    if (control == QLatin1String("Text13"))
        return QStringLiteral("01-04-2017");
    if (control == QLatin1String("Text18"))
        return QStringLiteral("31-03-2018");
    if (f.kind == masters::FieldKind::Date)
        return QStringLiteral("05-04-2017");
    // One field gets a fraction, to show that decimals survive the round trip. The others get a
    // single digit, which fits even a narrow column such as the two-digit MTMDAYS.
    if (f.isNumber())
        return f.columnName() == QLatin1String("STAXPER") ? QStringLiteral("12.5") : QStringLiteral("2");
    // These fields are looked up as accounts when saving, so free text would be refused. ACC1 is
    // the account that the fixture creates; a field that gains such a check has to be added here.
    static const QStringList accounts = {QStringLiteral("Text36"), QStringLiteral("Text31"), QStringLiteral("Text32"),
                                         QStringLiteral("Text33"), QStringLiteral("Text35"), QStringLiteral("Text45"),
                                         QStringLiteral("Text48"), QStringLiteral("Text55"), QStringLiteral("Text53"),
                                         QStringLiteral("Text74")};
    if (accounts.contains(control))
        return QStringLiteral("ACC1");
    // The control's name within the text makes values differ from field to field, so a value
    // stored in the wrong column shows up, at least where the limit leaves room for the whole
    // name.
    const QString text = QStringLiteral("X'") + control;  // an apostrophe goes in as typed
    // The cut matches what QLineEdit does on setText, so the expected text equals the shown one.
    // With a limit of 6, X'Text9 becomes X'Text.
    return (f.upperCase ? text.toUpper() : text).left(maxLength);
}

// A list has no text box and yields 0, which does no harm: typedInto returns the list's last item
// before it looks at the limit.
int length(PARAM1& w, const ParameterField& f) {
    QLineEdit* box = w.textBox(f.name());
    return box ? box->maxLength() : 0;
}

// The first window is destroyed at the end of its block, so what the second one shows must have
// come from the database and not from widgets still holding the typed text.
TEST_F(PARAM1Test, ValuesTypedOnEveryTabComeBackAndCompanyValuesReachEveryRow) {
    {
        PARAM1 w(session);
        for (const ParameterField& f : masters::parameterFields())
            type(w, f.name(), typedInto(f, length(w, f)));
        w.Command1->click();
        expectSaved();
    }
    PARAM1 w(session);
    int companyWide = 0;
    for (const ParameterField& f : masters::parameterFields()) {
        // A field without a column has nowhere to be stored, so it has to be empty in the new
        // window although text was typed into it before the save.
        EXPECT_EQ(shown(w, f.name()), f.column ? typedInto(f, length(w, f)) : QString()) << f.control;
        if (!f.column)
            continue;
        // Two tables describe who owns a value: the field's update form here and the column's
        // scope in parameterColumn. They must agree field by field, so a change to one has to be
        // made in the other.
        const bool company = masters::parameterField(f.name()).update != masters::Update::ExchangeRow;
        EXPECT_EQ(company, parameterColumn(f.columnName()).scope == ParameterScope::Company) << f.control;
        companyWide += company;
    }
    // The fixed count catches a field that changes its scope in both tables at once, which the
    // comparison above would accept. It has to be adjusted when a company-wide field is added or
    // removed.
    EXPECT_EQ(companyWide, 20);

    // Only NSE was saved. Picking BSE loads its row, which must hold the company-wide values but
    // none of NSE's own.
    w.Combo4->setCurrentText(BSE);
    for (const ParameterField& f : masters::parameterFields()) {
        if (!f.column)
            continue;
        if (f.update != masters::Update::ExchangeRow) {
            EXPECT_EQ(shown(w, f.name()), typedInto(f, length(w, f))) << "BSE's " << f.control;
        } else if (f.kind == masters::FieldKind::Text && !f.nullShows && !f.nullFrom && !f.isNumber()) {
            // Emptiness can be expected only of plain text fields with no replacement for NULL. A
            // field with nullShows or nullFrom may show something although BSE's row holds
            // nothing, so it is passed over.
            EXPECT_EQ(shown(w, f.name()), QString()) << "BSE's own " << f.control;
        }
    }
}

// Each case puts a value into a column of NSE's row and names the control and the text it must
// show. NULL may appear as a fixed value, as N in Combo16, or as another column's: COMBROKCODE is
// NULL but Text12 shows the FB1 of FOBROKPAYCODE. A stored y appears as Y, and MUMBAI in PLACE is
// not shown in Text46.
TEST_F(PARAM1Test, WhatAStoredRowShows) {
    const struct {
        const char* column;
        QVariant value;
        const char* control;
        const char* shows;
    } cases[] = {
        {"CLEARING_HOUSE", QVariant(), "Combo23", "NSE"},
        {"STAMP_BUY_TYPE", QVariant(), "Combo24", "I"},
        {"PENALITYDAYS", QVariant(), "Text56", "1"},
        {"UNIQUEMEMCODE", QVariant(), "Text23", "N"},
        {"ACTIVE_FLAG", QVariant(), "Combo16", "N"},
        {"VOUBANKAC", QVariant(), "Combo8", "N"},
        {"STAMPONEXPIRY", QVariant(), "Combo11", "Y"},
        {"TRFMAIN", QVariant(), "Combo1", ""},
        {"TAX1ONCL", QStringLiteral("N"), "Combo15", "N"},
        {"DATABLOCKDATE", QDate(2024, 4, 5), "DataBlockDate", "05-04-2024"},
        {"STAMPDUTYPER", 1.5, "Text44", "1.5"},
        {"MTMDAYS", 1, "Text3", "1"},
        {"COMBROKCODE", QVariant(), "Text12", "FB1"},
        {"VOUCHERFLAG", QStringLiteral("y"), "Combo7", "Y"},
        {"EXPIRYBILLING", QStringLiteral("X"), "Combo3", "X"},
        {"PLACE", QStringLiteral("MUMBAI"), "Text46", ""},
        {"NSETRDID", QStringLiteral("TM1"), "Text5", "TM1"},
    };
    set(NSE, QStringLiteral("FOBROKPAYCODE"), QStringLiteral("FB1"));
    set(NSE, QStringLiteral("PROCODE"), QStringLiteral("ACC1"));
    set(BSE, QStringLiteral("DATABLOCKDATE"), QDate(2025, 1, 2));
    PARAM1 w(session);  // adds the columns the cases set
    for (const auto& c : cases)
        set(NSE, QString::fromLatin1(c.column), c.value);
    // The window read NSE's row before the cases were written. Picking NSE again while it is
    // current would change nothing in the combo box, so the detour over BSE forces a fresh read.
    w.Combo4->setCurrentText(BSE);
    w.Combo4->setCurrentText(NSE);
    for (const auto& c : cases)
        EXPECT_EQ(shown(w, QString::fromLatin1(c.control)), QString::fromLatin1(c.shows)) << c.column;

    w.Combo4->setCurrentText(BSE);
    EXPECT_EQ(shown(w, QStringLiteral("Text5")), QString()) << "BSE's NULL, not NSE's id";
    EXPECT_EQ(shown(w, QStringLiteral("DataBlockDate")), QStringLiteral("02-01-2025"));

    // A save without edits writes back what the row showed.
    w.Combo4->setCurrentText(NSE);
    // PROCODE was set to ACC1 above because the save checks that code. The replacements on display
    // become stored values: COMBROKCODE goes from NULL to FB1 and VOUCHERFLAG from y to Y, while
    // PLACE keeps the text the window never showed.
    w.Command1->click();
    expectSaved();
    EXPECT_EQ(stored(NSE, QStringLiteral("COMBROKCODE")).toString(), QStringLiteral("FB1"));
    EXPECT_EQ(stored(NSE, QStringLiteral("EXPIRYBILLING")).toString(), QStringLiteral("X"));
    EXPECT_EQ(stored(NSE, QStringLiteral("VOUCHERFLAG")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(stored(NSE, QStringLiteral("PLACE")).toString(), QStringLiteral("MUMBAI"));
}

// Each case stores a value, types another and names what the save must leave. An emptied field
// follows one of three rules: it keeps the old value (STAXPER stays 12), stores NULL (TAX2CONTROL
// loses ACC1), or stores a default (PENALITYDAYS goes from 2 to 1, STAMPONEXPIRY from N to Y).
// Dates may be typed without separators, with two or four digits for the year: 010417 is 1 April
// 2017.
TEST_F(PARAM1Test, EachWriteForm) {
    const QVariant null;
    const struct {
        const char* control;
        const char* column;
        QVariant before;
        const char* typed;
        QVariant after;
    } cases[] = {
        {"Text33", "TAX1CONTROL", QStringLiteral("ACC1"), "", QStringLiteral("ACC1")},
        {"Text45", "TAX2CONTROL", QStringLiteral("ACC1"), "", null},
        {"Text59", "TAX4CONTROL", QStringLiteral("T4"), "", null},
        {"Text2", "PHNOS", QStringLiteral("2222"), "", null},
        {"Text49", "STAXREGNO", QStringLiteral("REG1"), "", QStringLiteral("REG1")},
        {"Text22", "STAXPER", 12, "", 12},
        {"Text22", "STAXPER", 12, "18.25", 18.25},
        {"Text21", "STAXPER_OLD", 14, "", 14},
        {"Text44", "STAMPDUTYPER", 0.5, "", 0.5},
        {"Text44", "STAMPDUTYPER", 0.5, " 1.5", 1.5},
        {"Text3", "MTMDAYS", 1, "", 1},
        {"Combo6", "TRDORDEDIT", QStringLiteral("Y"), "", QStringLiteral("Y")},
        {"Combo7", "VOUCHERFLAG", QStringLiteral("Y"), "", QStringLiteral("Y")},
        {"Combo2", "REVMARGSINGLE", QStringLiteral("Y"), "", null},
        {"Text56", "PENALITYDAYS", 2, "", 1},
        {"Text56", "PENALITYDAYS", 1, "2", 2},
        {"Combo11", "STAMPONEXPIRY", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo12", "TURNTAXONEXPIRY", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo13", "STAMPONCL", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo15", "TAX1ONCL", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo14", "TAX2ONCL", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo20", "TAX3ONEXP", QStringLiteral("N"), "", QStringLiteral("Y")},
        {"Combo16", "ACTIVE_FLAG", QStringLiteral("Y"), "", QStringLiteral("N")},
        {"DataBlockDate", "DATABLOCKDATE", QDate(2024, 5, 1), "", null},
        {"Text65", "SBCAPPDATE", null, "010417", QDate(2017, 4, 1)},
        {"Text72", "CLEARING_STARTDATE", null, "01022025", QDate(2025, 2, 1)},
        {"Text29", "STAMPDUTYNARR", null, "STAMP'S DUTY", QStringLiteral("STAMP'S DUTY")},
        {"Text32", "STAXSTAMP_CONTROL", null, "acc1", QStringLiteral("ACC1")},
        {"Text9", "DEFAULTEXCHANGE", QStringLiteral("NSE"), "", null},
    };
    // A window is built and closed just for its effect on the table: the set() calls below would
    // fail on a column that is not there yet.
    PARAM1(session).close();  // the screen's columns
    for (const auto& c : cases) {
        const QString column = QString::fromLatin1(c.column);
        set(NSE, column, c.before);
        // A new window for each case, built after the value is stored, so that it loads this value
        // and carries no edits over from the case before.
        PARAM1 w(session);
        fillChecked(w);
        // Typed after fillChecked, so a case for one of the fields filled there would not be
        // overwritten.
        type(w, QString::fromLatin1(c.control), QString::fromLatin1(c.typed));
        w.Command1->click();
        expectSaved();
        const QVariant after = stored(NSE, column);
        // NULL is tested first because an empty QVariant has no type to choose a comparison by; it
        // would end in the last branch and be compared as the number 0. Whole numbers and
        // fractions share that branch.
        if (c.after.isNull())
            EXPECT_TRUE(after.isNull()) << c.column << " " << c.typed;
        else if (c.after.typeId() == QMetaType::QDate)
            EXPECT_EQ(db::toDateTime(after).date(), c.after.toDate()) << c.column;
        else if (c.after.typeId() == QMetaType::QString)
            EXPECT_EQ(after.toString(), c.after.toString()) << c.column << " " << c.typed;
        else
            EXPECT_DOUBLE_EQ(after.toDouble(), c.after.toDouble()) << c.column << " " << c.typed;
    }
    EXPECT_TRUE(stored(BSE, QStringLiteral("DEFAULTEXCHANGE")).isNull()) << "company-wide";
}

// The order of the steps is the order of the save's checks. All fields are wrong from the start,
// each click reports just the first failure, and mending that field brings up the next. A check
// that is moved or added needs its step in the same place.
TEST_F(PARAM1Test, ChecksInTheirOrderAndWriteNothingUntilAllPass) {
    const QString validate = QStringLiteral("Validate");
    const QString valiadate = QStringLiteral("Valiadate");
    const struct {
        const char* control;  // the field that fails, and that is then put right
        QString title;
        const char* text;
        const char* focus;
        const char* mend;
    } steps[] = {
        {"Text13", ui::applicationTitle(), "Invalid Date", "Text13", "01-04-2024"},
        {"Text3", validate, "Invalid value!", "Text3", "9"},
        {"Text44", validate, "Invalid value!", "Text44", "1.5"},
        {"DataBlockDate", validate, " Lock Date must be in Between Financial Year", "", "01-04-2024"},
        {"Text36", valiadate, "Invalid PRO Code!", "Text36", "ACC1"},
        {"Text31", valiadate, "Invalid Account Code!", "Text31", "ACC1"},
        {"Text32", validate, "Invalid Code!", "Text32", "ACC1"},
        {"Text33", valiadate, "Invalid Account Code!", "Text33", "ACC1"},
        {"Text35", valiadate, "Invalid Account Code!", "Text35", "ACC1"},
        {"Text45", valiadate, "Invalid Account Code!", "Text45", "ACC1"},
        {"Text48", validate, "Invalid Account Code!", "Text48", "ACC1"},
        {"Text55", validate, "Invalid Account Code!", "Text55", "ACC1"},
        {"Text53", validate, "Invalid Account Code!", "Text53", "ACC1"},
        {"Text74", validate, "Invalid Account Code!", "Text74", "ACC1"},
        {"Text34", validate, "Narration is Missing", "Text34", "TAX1"},
        {"Text47", validate, "Narration is Missing", "Text47", "TAX2"},
    };
    PARAM1 w(session);
    w.show();
    w.activateWindow();
    // A widget reports hasFocus() only while its window is active, so the focus checks below would
    // fail if the window were merely shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Taken after the window is built, because the building may add columns and so change every
    // row of the snapshot.
    const QStringList before = snapshot();
    // Everything wrong at once; TAX3's narration is never asked for.
    type(w, QStringLiteral("Text13"), QStringLiteral("31022017"));
    type(w, QStringLiteral("Text44"), QStringLiteral("1.5abc"));
    type(w, QStringLiteral("Text3"), QStringLiteral("100"));  // MTMDAYS holds two digits
    // This is one day before the 01-04-2024 that Text13 is mended to, and so just outside the
    // year.
    type(w, QStringLiteral("DataBlockDate"), QStringLiteral("31-03-2024"));
    type(w, QStringLiteral("Text36"), QString());
    for (const char* control : {"Text31", "Text33", "Text35", "Text45", "Text48", "Text55", "Text53", "Text74"})
        type(w, QString::fromLatin1(control), QStringLiteral("NOPE"));
    type(w, QStringLiteral("Text32"), QStringLiteral("nope"));
    type(w, QStringLiteral("Text54"), QString());
    for (const auto& step : steps) {
        dialogs.messages.clear();
        // The focus is put back before each click, so finding it on the failing field proves that
        // the check moved it. An empty focus entry, as for DataBlockDate, means that it must still
        // be on Combo4.
        w.Combo4->setFocus();
        w.Command1->click();
        ASSERT_EQ(dialogs.messages.size(), 1u) << step.control;
        EXPECT_EQ(dialogs.last().title, step.title) << step.control;
        EXPECT_EQ(dialogs.last().text, QString::fromLatin1(step.text)) << step.control;
        QWidget* focus = *step.focus ? w.findChild<QWidget*>(QString::fromLatin1(step.focus)) : w.Combo4;
        EXPECT_TRUE(focus->hasFocus()) << step.control;
        // Compared after every refused save: fields that have already passed their checks must not
        // be stored while a later one fails.
        EXPECT_EQ(snapshot(), before) << step.control;
        type(w, QString::fromLatin1(step.control), QString::fromLatin1(step.mend));
    }
    EXPECT_EQ(shown(w, QStringLiteral("Text32")), QStringLiteral("ACC1"));
    dialogs.messages.clear();
    w.Command1->click();
    expectSaved();
    EXPECT_EQ(db::toDateTime(stored(NSE, QStringLiteral("DATABLOCKDATE"))).date(), QDate(2024, 4, 1))
        << "the year's first day is within it";
}

// Two saves get past the field checks and then fail, one on a database error and one for want of a
// row. Both times the whole table is compared, so a write to another exchange's row would show
// too.
TEST_F(PARAM1Test, ASaveFailingPartWayOrWithoutARowChangesNothing) {
    PARAM1 w(session);
    fillChecked(w);
    type(w, QStringLiteral("Text91"), QStringLiteral("27AAAAA0000A1Z5"));
    type(w, QStringLiteral("Text5"), QStringLiteral("TM9"));
    // The last of the four statements fails: another workstation dropped its column.
    db().dialect().dropColumn(db(), owner(), QStringLiteral("CUPARA"), QStringLiteral("CLEARING_HOUSE"));
    // Taken after the drop, which itself changes the rows. The column goes only once the window is
    // open, since opening adds it again.
    const QStringList before = snapshot();
    w.Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_EQ(snapshot(), before);

    // An exchange the table has no row of.
    session.exchanges << QStringLiteral("NCDEX");
    // Building this window restores the dropped column, so the earlier snapshot no longer fits and
    // a new one is taken.
    PARAM1 other(session);
    const QStringList again = snapshot();
    other.Combo4->setCurrentText(QStringLiteral("NCDEX"));
    EXPECT_EQ(shown(other, QStringLiteral("Text5")), QString()) << "the fields keep what they showed";
    // With the required fields filled, the save gets as far as finding that NCDEX has no row,
    // instead of stopping at a missing code.
    fillChecked(other);
    type(other, QStringLiteral("Text91"), QStringLiteral("27AAAAA0000A1Z5"));
    dialogs.messages.clear();
    other.Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No parameters of exchange NCDEX exist: nothing was saved."));
    EXPECT_EQ(snapshot(), again);
}

// The fields the program keeps but never acts on are named on their tab,
// and none that acts is.
TEST_F(PARAM1Test, EachTabNamesTheFieldsNothingActsOn) {
    PARAM1 w(session);
    const QString lead = QStringLiteral("No effect in this program, kept as older installations stored them: ");
    const struct {
        const char* note;
        const char* fields;
    } tabs[] = {
        {"noEffect1", R"x("Expiry Billing Start Date", "GST A/C Code of Services".)x"},
        {"noEffect2",
         R"x("Expiry Billing System(Future)(Y/N)", "MTM Control Account-Cumulative System", "Unique Member Code".)x"},
        {"noEffect3", R"x("Introducer Control Account Code(Using in Intro.Comm)", "Branch File Data Folders", )x"
                      R"x("Margin Type(Default)", "Show 'All ' Exchange".)x"},
    };
    for (int tab = 0; tab < 3; ++tab) {
        // The note is searched for within its own tab, so a note placed on another tab is not
        // found. Its text is compared whole: a field that begins to have an effect must leave the
        // list here too.
        auto* note = w.SSTab1->widget(tab)->findChild<QLabel*>(QLatin1String(tabs[tab].note));
        ASSERT_TRUE(note) << tabs[tab].note;
        EXPECT_EQ(note->text(), lead + QLatin1String(tabs[tab].fields));
    }
    // The same division shows in the tool tips: a field named in a note has one, and a field that
    // acts does not.
    EXPECT_FALSE(w.list(QStringLiteral("Combo3"))->toolTip().isEmpty());
    EXPECT_TRUE(w.list(QStringLiteral("Combo27"))->toolTip().isEmpty()) << "the stamp maximum's switch acts";
}

TEST_F(PARAM1Test, KeysAndMenu) {
    PARAM1 w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Parameters"));
    EXPECT_EQ(w.mnuSave->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(w.rptmsg->text(), QStringLiteral("Report Message"));
    EXPECT_EQ(w.Command3->text(), QStringLiteral("Update GSTStateCode"));
    QStringList tabs;
    for (int i = 0; i < w.SSTab1->count(); ++i)
        tabs << w.SSTab1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("Parameter Group1"), QStringLiteral("Parameter Group2"),
                                 QStringLiteral("Parameter Group3")}));
    auto* upper = w.textBox(QStringLiteral("Text36"));
    auto* plain = w.textBox(QStringLiteral("Text2"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Real key presses are sent, not setText, because the capitals must appear while typing. The
    // second box shows that this holds only for fields meant to be upper case.
    QTest::keyClicks(upper, QStringLiteral("acc1"));
    QTest::keyClicks(plain, QStringLiteral("ph 22"));
    EXPECT_EQ(upper->text(), QStringLiteral("ACC1"));
    EXPECT_EQ(plain->text(), QStringLiteral("ph 22"));
    QTest::keyClick(plain, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages.empty()) << "Enter does not save";
    bool shownFirst = false;
    {
        // The handler has to be waiting before the trigger, which does not return until the modal
        // window is closed. shownFirst starts as false, so the check afterwards also fails if the
        // window never opened.
        auto lookup = test::onModal<masters::ReportMsg>([&](masters::ReportMsg& texts) {
            shownFirst = texts.Combo1->currentText() == QLatin1String("Financial Ledger");
            texts.close();
        });
        w.rptmsg->trigger();
    }
    EXPECT_TRUE(shownFirst);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogs.messages.empty()) << "closed without saving or asking";
    // The code typed into Text36 was on display when Escape closed the window, and must not have
    // reached the table.
    EXPECT_TRUE(stored(NSE, QStringLiteral("PROCODE")).isNull());
}

}  // namespace
