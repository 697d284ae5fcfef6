/*
 * Builds the controls of a bill posting window and turns what they hold into a bill run.
 * makePostingFields creates and lays out the controls and returns them as a set of pointers; it
 * connects no signals, so the window that calls it has to wire the buttons and menu actions.
 * request reads the boxes into a run request, and proceed hands that request with the end date to
 * RangePosting, then writes the outcome back into the date boxes. pickClient fills the client box
 * from the look-up window.
 */
#include "PostingFields.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QDateEdit* dateBox(QWidget* parent) {
    auto* box = new QDateEdit(parent);
    box->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    box->setCalendarPopup(true);
    return box;
}

}  // namespace

// The window must not have a layout yet, because one is installed on it here. The controls belong
// to the window's object tree and are deleted with it, so the returned struct owns nothing, may be
// copied, and must not be used after the window is gone.
PostingFields makePostingFields(QDialog* window, const QString& dailyCaption) {
    PostingFields f;
    f.Option1 = new QRadioButton(dailyCaption, window);
    f.Option2 = new QRadioButton(QStringLiteral("Expiry"), window);
    f.Option1->setChecked(true);
    // The group makes the two options exclude each other; the daily bills are the starting choice.
    auto* types = new QButtonGroup(window);
    types->addButton(f.Option1);
    types->addButton(f.Option2);
    f.Combo1 = new QComboBox(window);
    f.Label1 = new QLabel(QStringLiteral("Trade Date"), window);
    f.DTP1 = dateBox(window);
    f.Label2 = new QLabel(QStringLiteral("Date To"), window);
    f.DTP2 = dateBox(window);
    f.DTP3 = dateBox(window);
    f.DTP9 = dateBox(window);
    f.Text1 = ui::textBox(window, 10);
    UpperCaseBox(f.Text1);
    f.Command3 = ui::button(QStringLiteral("..."), window);
    f.Check1 = new QCheckBox(QStringLiteral("Delete Only"), window);
    f.Check2 = new QCheckBox(QStringLiteral("Brokerage on Expiry"), window);
    f.Check3 = new QCheckBox(QStringLiteral("Ignore Brokerage Check"), window);
    // Older versions chose here between two ways of building the bills; one
    // builder now bills every client alike, whoever posts the day.
    f.Check4 = new QCheckBox(QStringLiteral("New System1"), window);
    // Display only: request() doesn't read this box.
    f.Check4->setChecked(true);
    f.Check4->setEnabled(false);
    f.Check4->setToolTip(QStringLiteral("Every bill is built the same way, from this window or the daily batch"));
    f.Check5 = new QCheckBox(QStringLiteral("Stamp Master Wise"), window);
    f.Label4 = new QLabel(QStringLiteral("Status"), window);
    f.Label3 = new QLabel(window);
    f.Label3->setStyleSheet(QStringLiteral("color: blue"));
    f.Command4 = ui::button(QStringLiteral("Proceed(F9)"), window);
    f.Command2 = ui::button(QStringLiteral("Exit(Esc)"), window);

    f.menu = new QMenuBar(window);
    QMenu* options = f.menu->addMenu(QStringLiteral("&Options"));
    f.mnuClientHelp = options->addAction(QStringLiteral("Client Help"));
    f.mnuClientHelp->setShortcut(Qt::Key_F3);
    f.mnuProceed = options->addAction(QStringLiteral("Proceed"));
    // F9 belongs to this action and not to the Proceed button, whose caption merely names it.
    // Giving the button the same key would make the shortcut ambiguous, and Qt would then trigger
    // neither directly.
    f.mnuProceed->setShortcut(Qt::Key_F9);
    f.mnuExit = options->addAction(QStringLiteral("Exit"));

    auto* frame = new QGroupBox(QStringLiteral("Bill Posting"), window);
    // Being installed on the frame, this layout makes the controls added to it children of the
    // frame, although they were created with the window as parent.
    auto* fields = new QFormLayout(frame);
    auto* billTypes = new QHBoxLayout;
    billTypes->addWidget(f.Option1);
    billTypes->addWidget(f.Option2);
    fields->addRow(billTypes);
    fields->addRow(QStringLiteral("Exchange"), f.Combo1);
    auto* dates = new QHBoxLayout;
    dates->addWidget(f.DTP1);
    dates->addWidget(f.Label2);
    dates->addWidget(f.DTP2);
    fields->addRow(f.Label1, dates);
    fields->addRow(QStringLiteral("Posting Date"), f.DTP3);
    fields->addRow(QStringLiteral("Previous Day"), f.DTP9);
    auto* client = new QHBoxLayout;
    client->addWidget(f.Text1);
    client->addWidget(f.Command3);
    fields->addRow(QStringLiteral("Selective Client"), client);
    for (QCheckBox* box : {f.Check1, f.Check2, f.Check3, f.Check4, f.Check5})
        fields->addRow(box);
    fields->addRow(f.Label4, f.Label3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(f.Command4);
    buttons->addWidget(f.Command2);
    auto* layout = new QVBoxLayout(window);
    layout->setMenuBar(f.menu);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    return f;
}

// The end date in DTP2 isn't part of the request; proceed passes it separately. The option buttons
// aren't read either, so the caller has to work out the type and give it here.
BillRunRequest PostingFields::request(BillType type, bool batchMode) const {
    BillRunRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = DTP1->date();
    r.postingDate = DTP3->date();
    r.previousDay = DTP9->date();
    // A blank box gives an empty client code; no check is made here that a typed code exists.
    r.client = Text1->text().trimmed();
    r.type = type;
    r.deleteOnly = Check1->isChecked();
    r.brokerageOnExpiry = Check2->isChecked();
    r.ignoreBrokerageCheck = Check3->isChecked();
    r.stampMasterWise = Check5->isChecked();
    r.batchMode = batchMode;
    return r;
}

void PostingFields::pickClient(Session& s, QWidget* parent) {
    clienthelp lookup(s, parent);
    ui::runModal(lookup);
    // An empty code means the look-up was left without a pick, and the box then keeps what it had.
    if (!lookup.v_client.isEmpty())
        Text1->setText(lookup.v_client);
}

RangePostingResult PostingFields::proceed(Session& s, BillRun& run, BillRunPrompts& prompts, BillType type) {
    RangePostingResult range = RangePosting(s, run, prompts).post(request(type, s.vars.batchMode), DTP2->date());
    // Only a range that ran at least one day moves the boxes. With 01 to 05 asked for and 04 the
    // last day run, both trade dates become 04, so a second Proceed asks for that day alone.
    // days.last() needs a list that isn't empty, so a range result with `last` set has to hold its
    // days too.
    if (range.last && range.inRange) {
        DTP1->setDate(range.days.last().tradeDate);
        DTP2->setDate(range.days.last().tradeDate);
        DTP3->setDate(range.last->postingDate);
        DTP9->setDate(range.last->previousDay);
    }
    // The last progress caption is removed after a single day as well as after a range.
    Label3->clear();
    return range;
}

}  // namespace velto::billing
