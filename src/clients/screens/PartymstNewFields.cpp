// The fields of "Client Detail", tab by tab, in the order the user meets them.
#include "PartymstNew.h"

#include "clients/CodedLists.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

// How a box takes what is typed: upper or lower case with Enter moving on,
// upper case alone, or as typed.
enum class Typing { Plain, Upper, Lower, UpperOnly };

// Boxes that keep the caret where the user clicks instead of selecting
// their text on entry.
const QStringList kNoSelectOnEntry = {"Text68", "Text69", "Text70", "txtgstregno", "TxtCKYCRefNo", "TxtCKYCDate"};

const QStringList kYesNo = {"Y", "N"};
const QStringList kCharges = {"C", "P", "N"};
const QStringList kMethods = {"Charge", "Pay", "Ignore"};
// The single space is an entry of its own: these lists are not editable, so without it a user
// could not go back from Y or N to a blank.
const QStringList kBlankYesNo = {" ", "Y", "N"};

constexpr int kDateWidth = 10;

// Builds one tab's rows into a form layout.
class Page {
public:
    // A Page is a short-lived helper of buildFields(). The widgets it makes belong to the page
    // widget and outlive it. The form must not be null, which rules out the second column of a
    // one-column tab.
    Page(PartymstNew& screen, QWidget* page, QFormLayout* form) : w_(screen), page_(page), form_(form) {}

    // Creates a box, registers it under its control name and hooks up its typing rules. The name
    // is the key by which the rest of the screen finds the field. A maxLength of 0 means no width
    // is given here; Form_Load() may still narrow the box to its column.
    QLineEdit* box(const char* control, Typing typing = Typing::Plain, int maxLength = 0) {
        auto* b = ui::textBox(page_, maxLength);
        const QString name = QLatin1String(control);
        w_.fields.add(name, b);
        // Case and Enter handling are separate hooks: Upper and Lower get both, UpperOnly gets the
        // case alone and Plain neither. So Enter moves on from "Text1" but is not wired for
        // "Text70".
        if (typing == Typing::Upper || typing == Typing::UpperOnly)
            UpperCaseBox(b);
        if (typing == Typing::Lower)
            LowerCaseBox(b);
        if (typing == Typing::Upper || typing == Typing::Lower)
            EnterMovesOn(b);
        // The match is on the control name in exact case, so renaming a field here means renaming
        // it in kNoSelectOnEntry too.
        if (!kNoSelectOnEntry.contains(name))
            onGotFocus(b, [b] { SelectAllText(b); });
        return b;
    }
    // The default is Upper, unlike box(), which is what makes Enter move on from an amount.
    // Callers pass Plain where that is not wanted, as for "intamt".
    QLineEdit* amount(const char* control, Typing typing = Typing::Upper) {
        QLineEdit* b = box(control, typing);
        b->setAlignment(Qt::AlignRight);
        return b;
    }
    // Limits the length only; the text is not checked for being a date here.
    QLineEdit* date(const char* control, Typing typing = Typing::Plain) { return box(control, typing, kDateWidth); }
    QComboBox* list(const char* control, const QStringList& items, bool editable = false) {
        auto* l = new QComboBox(page_);
        l->setEditable(editable);
        l->addItems(items);
        // Adding items to an empty combo box selects the first one, so the selection has to be
        // cleared after addItems(). Otherwise an untouched list would read as its first entry.
        l->setCurrentIndex(-1);
        w_.fields.add(QLatin1String(control), l);
        EnterMovesOn(l);
        return l;
    }
    // The caption sits on the tick itself, so several ticks can share one row under a single label
    // or none.
    QCheckBox* tick(const char* control, const char* caption) {
        auto* t = new QCheckBox(QLatin1String(caption), page_);
        w_.fields.add(QLatin1String(control), t);
        return t;
    }
    QPushButton* button(const char* caption) { return ui::button(QLatin1String(caption), page_); }

    void row(const char* caption, QWidget* field) { form_->addRow(QLatin1String(caption), field); }
    // Puts the widgets on one line from left to right. A braced list is evaluated in its written
    // order, so the fields are also created and registered in that order.
    void row(const char* caption, std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        form_->addRow(QLatin1String(caption), line);
    }

private:
    PartymstNew& w_;
    QWidget* page_;
    QFormLayout* form_;
};

// A tab of one or two columns of rows.
std::pair<QWidget*, std::array<QFormLayout*, 2>> tab(QTabWidget* tabs, const char* caption, int columns) {
    auto* page = new QWidget(tabs);
    auto* layout = new QHBoxLayout(page);
    // Starts as null pointers, and only the first `columns` entries get a form. A one-column tab
    // therefore returns a null second entry, which must not be used.
    std::array<QFormLayout*, 2> forms{};
    for (int i = 0; i < columns; ++i) {
        forms[i] = new QFormLayout;
        layout->addLayout(forms[i]);
    }
    tabs->addTab(page, QLatin1String(caption));
    return {page, forms};
}

// Puts a one-space entry in front, so {"A", "B"} becomes {" ", "A", "B"} and a choice can be taken
// back to blank.
QStringList withBlank(const QStringList& entries) { return QStringList{QStringLiteral(" ")} + entries; }

}  // namespace

// Runs once, after SSTab1 exists and before Form_Load(), which looks up fields by the names given
// here. Those names are also the keys of the forms read and filled, so a changed name must be
// changed wherever the screen uses it. Lists built empty here get their entries later.
void PartymstNew::buildFields() {
    // Personal Details
    auto [personal, pf] = tab(SSTab1, "Personal Details", 2);
    Page p(*this, personal, pf[0]);
    // The button is created before its row because the member must be set when the row's list
    // reads it. The other buttons beside fields follow the same pattern.
    Command6 = p.button("F3");
    p.row("Client Code*", {p.box("Text1", Typing::Upper), Command6});
    // Text15 is the account group that ShowClientDetail() tests for the opening balance right.
    // Combo5 is built empty and editable.
    p.row("A/c Group*", {p.box("Text15"), p.list("Combo5", {}, true)});
    p.row("", {p.tick("Check5", "Slab VS Sharing"), p.tick("Check1", "New")});
    p.row("Name*", p.box("Text2", Typing::Upper));
    p.row("Father Name", p.box("Text43"));
    p.row("Active",
          {p.tick("Check2", "Nse"), p.tick("Check3", "Mcx"), p.tick("Check4", "Use"), p.tick("Check6", "Bse")});
    Command1 = p.button("F6");
    p.row("Branch Code", {p.box("Text12", Typing::Upper), Command1});
    p.row("Sub Branch", p.box("Text29", Typing::Upper));
    p.row("Address", p.box("Text3", Typing::Upper));
    // An empty caption carries on the row above, so Text3 to Text6 read as one address of four
    // lines.
    p.row("", p.box("Text4", Typing::Upper));
    p.row("", p.box("Text5", Typing::Upper));
    p.row("", p.box("Text6", Typing::Upper));
    Command19 = p.button("->");
    p.row("Permanent Address", {Command19, p.box("par_add11")});
    p.row("", p.box("par_add21"));
    p.row("", p.box("par_add31"));
    p.row("", p.box("par_add41"));
    p.row("", p.list("Combo30", kYesNo));
    p.row("Per. City", p.box("Text70", Typing::UpperOnly, 25));
    p.row("Per.State Cd", p.box("Text54"));
    p.row("Per Pin Code", p.box("Text55", Typing::Plain, 6));
    p.row("Pin Code", p.box("Text13", Typing::Upper, 6));
    p.row("DOB", p.date("Text16", Typing::Upper));
    p.row("A/c Open Date", p.date("Text27", Typing::Upper));
    p.row("Adjustment", p.amount("Text14"));
    p.row("Contract Type", p.list("Combo4", {"Digital", "Normal"}));
    p.row("Client Enable", {p.list("Combo8", kYesNo), p.date("ACSTATUSDATE")});
    // Form_Load() adds the plan codes if their table exists. Being editable, the list can also
    // take a code it does not hold.
    p.row("Planner Mode", p.list("Combo33", {}, true));
    // The caption becomes a label with the field as its buddy, where a single ampersand would mark
    // a shortcut key; the doubled one shows as "&".
    p.row("CL && TR Apply", p.list("Combo35", kYesNo));
    p.row("Mobile Nos", p.box("MobileNos"));
    p.row("File No", p.box("FILE", Typing::Plain, 20));
    // The PAN box takes ten characters, the full length of a PAN, and shares its row with the
    // category list.
    p.row("PAN No",
          {p.box("Text25", Typing::Upper, 10),
           p.list("UCICATG", {"Company", "Individual", "HUF", "NRI", "MINOR", "Partnership", "Proprietership"})});
    Command22 = p.button("Scheme");
    p.row("I-Net Opening Date", {p.date("inetfo"), Command22});
    Command23 = p.button("...");
    p.row("RMCode", {p.box("Text44", Typing::Upper, 10), Command23});
    p.row("Reason", p.box("Text17", Typing::Upper));
    p.row("Remarks", p.box("Text18", Typing::Upper));

    // Same page widget as before, but the right-hand column: only the form differs.
    Page q(*this, personal, pf[1]);
    q.row("Group CD", q.box("Groupcd", Typing::Upper, 10));
    q.row("Group Admin", q.box("Groupadmin", Typing::Upper, 10));
    // One field right covers both phone boxes, and it sees them as empty only when both are.
    q.row("Phone Nos.", {q.box("Text49"), q.box("Text7", Typing::Upper)});
    q.row("Email", q.box("Text8", Typing::Lower));
    q.row("City", q.box("CITY", Typing::Upper));
    Command7 = q.button("...");
    q.row("State Code", {q.box("Stcode", Typing::Upper), Command7});
    q.row("State", q.box("STATE", Typing::Upper));
    q.row("Country", q.box("COUNTRY", Typing::Upper));
    q.row("Category", q.list("Combo1", {"BRANCH", "CLIENT", "SUBBROK", "TM", "PRO", "CORP"}));
    q.row("Group", q.box("Text10", Typing::Upper));
    q.row("Gender", q.list("Combo28", {"M", "F", "U", "NA"}));
    q.row("Marital", q.list("Combo29", {"S", "M", "W", "D", "NA"}));
    q.row("CKYC Ref. No.", q.box("TxtCKYCRefNo", Typing::Plain, 20));
    q.row("CKYC Date", q.date("TxtCKYCDate"));
    q.row("FATCA Flag", q.list("CmbFatcaFlag", {"N", "Y"}));
    // The text here at the time of showing is kept as shownGstStateCode and goes to the save
    // beside the edited value.
    q.row("GST State Code", q.box("Text68"));
    q.row("Nominee Flag", q.list("Combo40", {" ", "1", "2"}));
    q.row("Client Login Mode", q.list("Combo44", {"RUPEE"}));
    q.row("Risk Category", q.list("Combo22", {"High Risk", "Medium Risk", "Low Risk"}));
    Command8 = q.button("...");
    q.row("UCC(MCX) City/State", {Command8, q.box("Text65"), q.box("Text66"), q.box("Text67")});
    q.row("CIN", q.box("Text42"));
    q.row("Occupation", {q.list("Combo24", withBlank(occupations())), q.box("Text47")});
    q.row("Nationality", {q.list("Combo25", nationalities()), q.box("Text48")});
    // Combo26 here and Combo27 below are two of the four lists that fillCodedLists() sets; the
    // other two are on the last tab.
    q.row("UCC(NSE) State", {q.list("Combo26", withBlank(uccStates())), q.box("Text53")});
    q.row("Country Cd", q.list("Combo27", countries()));

    // Exchange Wise Parameters
    auto [exchange, ef] = tab(SSTab1, "Exchange Wise Parameters", 2);
    Page e(*this, exchange, ef[0]);
    // Left empty until Form_Load() fills it and selects the session's exchange. The fields of this
    // tab belong to the exchange chosen here.
    e.row("Exchange", e.list("Combo6", {}));
    e.row("Short Code", e.box("Text19", Typing::Upper, 12));
    e.row("Brokerage Method", e.list("Combo3", kMethods));
    e.row("STAX Method", e.list("Combo9", kMethods));
    e.row("STAX on TurnTax", e.list("Combo7", kCharges));
    e.row("Contract Generate", e.list("Combo13", kYesNo));
    e.row("Tax1 Applied", e.list("Combo16", kCharges));
    e.row("Tax2 Applied", e.list("Combo17", kCharges));
    e.row("Tax3 Applied", e.list("Combo18", kCharges));
    e.row("Tax4 Applied", e.list("Combo23", kCharges));
    e.row("Cash Margin A/c", e.box("Text21", Typing::Upper));
    e.row("Daily MTM A/c", e.box("Text23", Typing::Upper));
    e.row("Daily Margin A/c", e.box("Text22", Typing::Upper));
    e.row("Interest Applied", e.list("Combo34", kYesNo));
    e.row("Interest %", e.amount("Text11"));
    // The bare label only separates the two amounts; it is not registered, so no form carries it.
    e.row("Int  Amt", {e.amount("intamt", Typing::Plain), new QLabel(QStringLiteral("%"), exchange),
                       e.amount("intamtper", Typing::Plain)});
    e.row("Security A/c", e.box("Text28"));
    // Two rules meet on this box: the load sets whether it is enabled, and each shown client sets
    // whether it is read-only.
    e.row("Opening Balance", e.amount("Text9"));
    e.row("Dealer Code", e.box("Text20", Typing::Upper, 10));

    Page f(*this, exchange, ef[1]);
    QStringList decimals;
    // Offers "1" to "9"; zero decimals is not a choice.
    for (int d = 1; d <= 9; ++d)
        decimals << QString::number(d);
    f.row("Brokerage Up To Decimal", f.list("Combo10", decimals));
    f.row("Transaction Charges", f.list("Combo11", kCharges));
    f.row("Stampduty Applied", f.list("Combo12", kCharges));
    f.row("Stax on Stampduty", f.list("Combo15", kCharges));
    f.row("Margin Posting", f.list("Combo14", kYesNo));
    f.row("Stax on Tax1", f.list("Combo19", kCharges));
    f.row("Stax on Tax2", f.list("Combo20", kCharges));
    f.row("Stax on Tax3", f.list("Combo21", kCharges));
    f.row("GST", f.list("Combo36", kYesNo));
    f.row("CPCode", f.box("Text69", Typing::Upper));
    f.row("Custodian", f.list("Combo37", kYesNo));
    f.row("Introducer Code", f.box("Text24", Typing::Upper));
    f.row("Introducer %", f.amount("Text26"));
    Command9 = f.button("...");
    f.row("IntroBy2", {f.box("Text46", Typing::Upper), Command9});
    f.row("UCC Uploaded", f.list("ExpFlag", kYesNo));
    f.row("Brok. Applied (S+P)", f.list("BROK_STRIKEPREM", kBlankYesNo));
    f.row("Brok 10% Disc", f.list("Combo38", kBlankYesNo));
    f.row("TotMin Applied", f.list("Combo39", kBlankYesNo));

    // Bank Details
    auto [bank, bf] = tab(SSTab1, "Bank Details", 1);
    // A one-column tab, so only bf[0] may be used.
    Page b(*this, bank, bf[0]);
    b.row("Bank A/c No.", b.box("bankacno1"));
    b.row("A/c Type", b.list("Combo2", {"Saving", "Current"}));
    Command17 = b.button("Bank Help");
    // Bank Help serves this whole tab: SHOWBANKMASTER() fills the bank fields from the row picked.
    b.row("Bank Name", {b.box("Bankname1"), Command17});
    b.row("Address", b.box("Bankadd11"));
    b.row("", b.box("bankadd12"));
    b.row("MICR No", b.box("MICRNO"));
    b.row("IFSC CODE", b.box("Text45"));

    // Company Registration Details: the Part's widths where the column is
    // wider; the column's own width is applied at load.
    auto [company, cf] = tab(SSTab1, "Company Registration Details", 2);
    Page c(*this, company, cf[0]);
    c.row("InCorporation Date", c.date("Text30"));
    c.row("Registration No", c.box("Text31", Typing::Plain, 25));
    c.row("Registration Authority", c.box("Text32", Typing::Plain, 50));
    c.row("Registration Place", c.box("Text33", Typing::Plain, 25));
    c.row("Contact Person-1", c.box("Text34", Typing::Plain, 35));
    c.row("Contact Person-1 Designation", c.box("Text35", Typing::Plain, 35));
    c.row("Contact Person-1 Add.", c.box("Text36", Typing::Plain, 200));
    c.row("Director Name", c.box("Text37", Typing::Upper, 50));
    c.row("Director Address", c.box("Text38", Typing::Upper, 50));
    c.row("Director Phone No.", c.box("Text39", Typing::Plain, 50));
    c.row("Pan No", c.box("Text40", Typing::Upper, 50));
    c.row("Email Id", c.box("Text41", Typing::Plain, 50));
    c.row("Din-1", c.box("Text57", Typing::Plain, 50));
    c.row("GST Registration No.", c.box("txtgstregno", Typing::Plain, 15));
    // The boxes of this column are all Upper, the email address included, whereas those of the
    // first contact person take text as typed.
    Page d(*this, company, cf[1]);
    d.row("Cont. Person-2", d.box("Text58", Typing::Upper, 35));
    d.row("Cont. Person-2 Desig.", d.box("Text59", Typing::Upper, 35));
    d.row("Cont. Person-2 Add.", d.box("Text60", Typing::Upper, 200));
    d.row("Cont. Person-2 Ph. No.", d.box("Text61", Typing::Upper, 50));
    d.row("Cont. Person-2 PAN No.", d.box("Text62", Typing::Upper, 10));
    d.row("Cont. Person-2 EmailId", d.box("Text63", Typing::Upper, 50));
    d.row("Din-2", d.box("Text64", Typing::Upper, 50));

    // Other
    auto [other, of] = tab(SSTab1, "Other", 1);
    Page o(*this, other, of[0]);
    // Combo31 and Combo32 have no blank entry of their own, so they are blank only while nothing
    // is selected.
    o.row("Gross Annual Income Range", o.list("Combo31", incomeRanges()));
    o.row("Net Worth (In Rs.)", o.amount("Text51", Typing::Plain));
    o.row("Gross Date", o.date("Text50"));
    o.row("Net Worth As On Date", o.date("Text52"));
    o.row("Politically Exposed Person", o.list("Combo32", pepStatuses()));
    o.row("Inperson Verification Date", o.date("Text56"));
    o.row("POA", o.list("Combo41", kYesNo));
    o.row("POA Fund", o.list("Combo42", kYesNo));
    o.row("POA Sec", o.list("Combo43", kYesNo));
    // Form_Load() gives the grid its size, captions and read-only column, so the grid must exist
    // by then.
    Grid1 = new grid::Grid(other);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // Added without a caption, the grid spans both the label and the field column.
    of[0]->addRow(Grid1);
    // Makes the grid's rows part of the form under the name "Grid1". The 2 is the column that
    // Form_Load() heads "Value ", and the count is the rows without the heading; both must follow
    // any change to the grid's layout.
    fields.addGridRows(QStringLiteral("Grid1"), Grid1, kCustodianRows, 2);
}

}  // namespace velto::clients
