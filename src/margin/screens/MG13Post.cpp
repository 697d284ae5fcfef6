/*
 * Gathers the options of a margin posting and of a margin copy, and passes them to
 * DailyMarginPosting and copyMargins. The exchange, date and account boxes come from the shared
 * PostingForm helpers, which also load them and react to a change of exchange or margin date;
 * boxes() hands them over as one bundle. The widgets are the only state: request() reads them at
 * the moment of posting, so code that sets the fields and then calls Command1_Click posts exactly
 * what the screen shows.
 */
#include "MG13Post.h"

#include "PostingForm.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/DailyMarginPosting.h"
#include "margin/MarginCopy.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

MG13Post::MG13Post(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("MG13Post"));
    setWindowTitle(QStringLiteral("Margin Posting"));
    // The helper creates the shared boxes and calls back into this screen. They must be stored in
    // the fields before boxes() is used below, or it would hand out null pointers.
    const PostingBoxes made = makePostingBoxes(
        this, [this] { Combo1_Click(); }, [this] { Text1_LostFocus(); });
    Combo1 = made.exchange;
    Text1 = made.marginDate;
    Text2 = made.revMarginDate;
    Text3 = made.postingDate;
    Text4 = made.controlAccount;
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("MG13"), QStringLiteral("RS13"), QStringLiteral("MG17"), QStringLiteral("MG18")});
    Text5 = new QLineEdit(this);
    Text5->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("Delete"), this);
    Check2 = new QCheckBox(QStringLiteral("Exclude Special Margin"), this);
    Check3 = new QCheckBox(QStringLiteral("Exclude Net Buy Premium (MCX-SX,BSE-SX)"), this);
    Check4 = new QCheckBox(QStringLiteral("Only Reverse (Prev.Margin)"), this);
    Check5 = new QCheckBox(QStringLiteral("NSE Interest Future Index"), this);
    Check6 = new QCheckBox(QStringLiteral("Include MTM Loss"), this);
    Check7 = new QCheckBox(QStringLiteral("Peak Margin"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    connect(Command1, &QPushButton::clicked, this, &MG13Post::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("File Type"), Combo2);
    addPostingRows(fields, boxes());
    fields->addRow(QStringLiteral("Status"), Text5);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* check : {Check1, Check2, Check3, Check4, Check5, Check6, Check7})
        checks->addWidget(check);
    auto* body = new QHBoxLayout;
    body->addLayout(fields, 1);
    body->addLayout(checks, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(postingMenu(this, registry_, [this] { Command1_Click(); }));
    layout->addLayout(body);
    // copyFrame() creates Combo4 and the two copy date boxes, so it has to run before their names
    // are set and before Form_Load fills the exchange list.
    layout->addWidget(copyFrame());
    layout->addLayout(buttons);
    // Refusals put the focus back in the box at fault, found by its name.
    TxtMgnDt->setObjectName(QStringLiteral("TxtMgnDt"));
    TxtMgnCopyDt->setObjectName(QStringLiteral("TxtMgnCopyDt"));
    ui::guard([this] { Form_Load(); });
}

// The boxes get the group box as parent and so become grandchildren of the dialog. findChild
// searches recursively by default and still reaches them.
QWidget* MG13Post::copyFrame() {
    auto* frame = new QGroupBox(QStringLiteral("Margin Copy"), this);
    Combo4 = new QComboBox(frame);
    TxtMgnDt = ui::textBox(frame, 10);
    TxtMgnCopyDt = ui::textBox(frame, 10);
    Command5 = ui::button(QStringLiteral("Copy"), frame);
    for (QLineEdit* box : {TxtMgnDt, TxtMgnCopyDt})
        onLostFocus(box, [box] { CheckDateBox(box); });
    connect(Command5, &QPushButton::clicked, this, &MG13Post::Command5_Click);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Exchange"), Combo4);
    form->addRow(QStringLiteral("Margin Date"), TxtMgnDt);
    form->addRow(QStringLiteral("Copy Date"), TxtMgnCopyDt);
    form->addRow(QString(), Command5);
    return frame;
}

void MG13Post::Form_Load() {
    loadPostingBoxes(session_, boxes());
    FillExchangeCombo(session_, Combo4);
    Combo4->setCurrentText(session_.currentExchange);
    Combo2->setCurrentText(QStringLiteral("MG13"));
    // The tick depends on the start of the company name, whereas Combo1_Click looks at compPrefix;
    // the two settings are separate.
    const QString& company = session_.vars.companyName;
    if (company.startsWith(QLatin1String("PAV")) || company.startsWith(QLatin1String("COR")))
        Check6->setChecked(true);
    // Called directly so that the exchange rules are applied once all the boxes have been loaded.
    Combo1_Click();
}

void MG13Post::Combo1_Click() {
    exchangeChosen(session_, boxes());
    Check3->setEnabled(true);
    // For this prefix the two exclusions follow the exchange: NSE ticks Check2 and clears Check3,
    // BSE does the reverse, and any other exchange clears both. Ticks made by hand are overwritten
    // on each call, so code that sets them must do so after the exchange. Other firms keep their
    // ticks.
    if (session_.vars.compPrefix == QLatin1String("PAV")) {
        const QString exchange = Combo1->currentText();
        Check2->setChecked(exchange == QLatin1String("NSE"));
        Check3->setChecked(exchange == QLatin1String("BSE"));
    }
}

void MG13Post::Text1_LostFocus() { marginDateLeft(session_, boxes()); }

// The order is positional. The last four are all QLineEdit pointers, so swapping two would still
// compile and would send the wrong dates or account.
PostingBoxes MG13Post::boxes() const { return {Combo1, Text1, Text2, Text3, Text4}; }

// Starts from what the shared boxes give and adds the options of this screen. A new tick box has
// no effect on a posting until it is copied here.
MarginPostingRequest MG13Post::request() const {
    MarginPostingRequest r = postingRequest(session_, boxes());
    r.fileType = Combo2->currentText();
    r.deleteOnly = Check1->isChecked();
    r.excludeSpecialMargin = Check2->isChecked();
    r.excludeNetBuyPremium = Check3->isChecked();
    r.onlyReverse = Check4->isChecked();
    r.interestFutures = Check5->isChecked();
    r.includeMtmLoss = Check6->isChecked();
    r.peakMargin = Check7->isChecked();
    return r;
}

void MG13Post::Command1_Click() {
    ui::guard([this] {
        MarginPostingQuestions questions(this);
        ui::BusyPointer busy;
        const MarginPostingResult result =
            DailyMarginPosting(session_).run(request(), questions, [this](const QString& s) {
                Text5->setText(s);
                Text5->repaint();
            });
        // The busy pointer is taken off before the result is shown, so the user does not answer a
        // message under a wait cursor.
        busy.release();
        showPostingResult(this, result);
    });
}

void MG13Post::Command5_Click() {
    ui::guard([this] {
        const MarginCopyResult result = copyMargins(session_, Combo4->currentText(), readDateText(TxtMgnDt->text()),
                                                    readDateText(TxtMgnCopyDt->text()));
        ui::dialogs().message(result.message, this);
        // The result names the box at fault by its object name. An empty name is turned into null
        // first, because findChild could match an unrelated child with it.
        if (auto* box = result.focus.isEmpty() ? nullptr : findChild<QWidget*>(result.focus))
            box->setFocus();
    });
}

}  // namespace velto::margin
