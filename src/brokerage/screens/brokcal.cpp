/*
 * Turns the window's fields into a RecalcRequest, hands it to RecalcDriver and shows what comes
 * back. The F9 action and the visible button both go through BrokerageRecal, which calls
 * Command1_Click once, or twice with the brokerage type switched in between; each call reads the
 * fields afresh through request(). run() writes the dates back as understood, ties the driver's
 * progress to the status fields and passes the result on for display. The FUTIRT price conversion
 * takes its dates from the same request but doesn't use the driver.
 */
#include "brokcal.h"

#include "Lotbrokcal.h"
#include "brokcheck.h"

#include "brokerage/FutirtConversion.h"
#include "brokerage/ImportRecalculation.h"
#include "brokerage/RecalcDriver.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::brokerage {

namespace {
// These strings are the combo's items and also what request() compares with, so caption and test
// stay the same text.
const QString kNormal = QStringLiteral("NORMAL");
const QString kSameDay = QStringLiteral("SAME DAY");
}  // namespace

brokcal::brokcal(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("brokcal"));
    setWindowTitle(QStringLiteral("Brokerage Recalculation"));
    QFont font(QStringLiteral("Verdana"));
    setFont(font);

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuProceed = options->addAction(QStringLiteral("Proceed"), this, [this] { Command4_Click(); });
    mnuProceed->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, [this] { Command2_Click(); });
    // The scheme brokerage runs apart from the slab passes; nothing is handed
    // over either way.
    mnuAdhoc = menuBar->addAction(QStringLiteral("Adhoc Brok Calculated"), this, [this] {
        // The window can live on the stack because exec() doesn't return until it is closed.
        Lotbrokcal window(session_, this);
        window.exec();
    });
    // Set before any run can start: an empty std::function throws when it is called.
    showCheckList = [this](const CheckList& list) { brokcheck::show(session_, list, this); };

    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    // Client codes are ten characters wide.
    Text3 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Combo2->addItems({kNormal, kSameDay});
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    // Hidden because Command4 is the button the user sees; Command1_Click remains as the single
    // pass that BrokerageRecal calls.
    Command1->setVisible(false);
    Text4 = ui::textBox(this, 10);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter could press Exit.
    Command2->setAutoDefault(false);
    Label8 = new QLabel(QStringLiteral("Status"), this);
    Text6 = ui::textBox(this);
    Text6->setReadOnly(true);
    TextNew = ui::textBox(this, 6);
    Check1 = new QCheckBox(QStringLiteral("Update Tradeprice of FUTIRT"), this);
    Command3 = ui::button(QStringLiteral("Proceed"), this);
    Check2 = new QCheckBox(QStringLiteral("New System"), this);
    Check3 = new QCheckBox(QStringLiteral("All Type Brokerage in Single Process"), this);
    Command4 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Check4 = new QCheckBox(QStringLiteral("New System1"), this);

    for (QLineEdit* box : {Text1, Text2}) {
        // The box pointer is captured by value: the loop variable is gone by the time the handlers
        // run.
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [this, box] { leaveDate(box); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Exchange"), this), 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Check1, 0, 2);
    grid->addWidget(Command3, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Trade Date From"), this), 1, 0);
    grid->addWidget(Text1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    grid->addWidget(Text2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Selective Client"), this), 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Selective Symbol"), this), 3, 0);
    grid->addWidget(Text4, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Brokerage Type"), this), 3, 2);
    grid->addWidget(Combo2, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ignore Client"), this), 4, 0);
    grid->addWidget(TextNew, 4, 1);
    grid->addWidget(Check2, 4, 2);
    grid->addWidget(Check3, 5, 0, 1, 4);
    grid->addWidget(Label8, 6, 0);
    grid->addWidget(Text6, 7, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check4);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    // A QDialog has no menu bar area of its own, so the layout makes room for it.
    layout->setMenuBar(menuBar);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Last in the constructor, since it writes to widgets that must all exist by then.
    ui::guard([this] { Form_Load(); });
}

void brokcal::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    // Works only after the combo has been filled: a box that isn't editable ignores text that
    // matches none of its items.
    Combo1->setCurrentText(session_.currentExchange);
    Combo2->setCurrentText(kNormal);
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
    Igmsg = false;
    // This setting and the company test below just pre-tick a box. request() reads the boxes, so
    // what the user leaves ticked decides.
    if (session_.vars.newBillSys == QLatin1String("Y"))
        Check4->setChecked(true);
    if (matchesCompany(session_.vars, {QStringLiteral("ZHY*")}))
        Check2->setChecked(true);
}

// Handles both date boxes. The text that passed the check is written back, and leaving the From
// box copies it into To, so the range starts out as a single day and a longer one needs To entered
// after From. An empty box passes without a message.
void brokcal::leaveDate(QLineEdit* box) {
    QString text = box->text();
    if (text.isEmpty())
        return;
    if (!CheckDateText(session_, text)) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), ui::Icon::Information);
        box->setFocus();
        return;
    }
    box->setText(text);
    if (box == Text1)
        Text2->setText(text);
}

// Reads the widgets and changes nothing. The dates can come out invalid if the text can't be read,
// as nothing is refused here.
RecalcRequest brokcal::request() const {
    RecalcRequest r;
    r.exchange = Combo1->currentText();
    r.from = readDateText(normaliseDateText(Text1->text()));
    r.to = readDateText(normaliseDateText(Text2->text()));
    r.client = Text3->text().trimmed();
    r.symbol = Text4->text().trimmed();
    // Whatever isn't exactly the same-day text counts as the normal pass.
    r.pass = Combo2->currentText() == kSameDay ? RecalcPass::SameDay : RecalcPass::Normal;
    r.newSystem = Check2->isChecked();
    r.newSystem1 = Check4->isChecked();
    // Stays false even with Check3 ticked, because BrokerageRecal carries out that choice as two
    // separate requests.
    r.allTypes = false;
    r.igmsg = Igmsg;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void brokcal::run(const RecalcRequest& r) {
    // The fields as the run takes them.
    if (r.from.isValid())
        Text1->setText(r.from.toString(QStringLiteral("dd-MM-yyyy")));
    if (r.to.isValid())
        Text2->setText(r.to.toString(QStringLiteral("dd-MM-yyyy")));
    RecalcDriver driver(session_, r);
    // Called while driver.run() is at work. An empty argument leaves its field as it stands, so
    // status and client can be reported separately.
    driver.progress = [this](const QString& status, const QString& client) {
        if (!status.isEmpty())
            Label8->setText(status);
        if (!client.isEmpty())
            Text6->setText(client);
        // repaint() draws at once; update() would wait for the event loop, to which this call
        // doesn't return until the run is over.
        Label8->repaint();
        Text6->repaint();
    };
    showRecalcResult(driver.run(), showCheckList);
}

void brokcal::Command1_Click() {
    ui::guard([this] { run(request()); });
}

void brokcal::BrokerageRecal() {
    if (!Check3->isChecked()) {
        Command1_Click();
        return;
    }
    // The combo is what carries the pass to request(), so it is switched before each call: the
    // first request gets Normal, the second SameDay, with the other fields alike. The combo is
    // left on the same-day type afterwards.
    Combo2->setCurrentText(kNormal);
    Command1_Click();
    Combo2->setCurrentText(kSameDay);
    Command1_Click();
}

void brokcal::Command4_Click() { BrokerageRecal(); }

void brokcal::Curr_Brok() {
    ui::guard([this] {
        // Range, exchange and selections come from the fields, while the pass and newSystem1 are
        // fixed on the copy, so the widgets keep what the user chose.
        RecalcRequest r = request();
        r.pass = RecalcPass::Normal;
        r.newSystem1 = true;
        run(r);
    });
}

void brokcal::OB_Brok() { Curr_Brok(); }

void brokcal::TRADE_BROK() { Curr_Brok(); }

void brokcal::Command3_Click() {
    ui::guard([this] {
        const RecalcRequest r = request();
        // Only the two dates are passed on; the exchange, client and symbol fields don't narrow
        // the conversion. The message follows inside the guard, so a conversion that throws never
        // reports success.
        FutirtConversion(session_, r.from, r.to);
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Successfully Updated Tradeprice"),
                       ui::Icon::Information);
    });
}

void brokcal::Command2_Click() { close(); }

}  // namespace velto::brokerage
