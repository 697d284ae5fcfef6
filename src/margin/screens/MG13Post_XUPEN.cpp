/*
 * Collects a margin posting for CustomerMarginPosting, using the same shared boxes and helpers as
 * MG13Post but with deletion as its single option. On opening, the defaults are loaded first and
 * the caller's inputs are laid over them. Proceed then reads the boxes through request(), runs the
 * posting and shows its result.
 */
#include "MG13Post_XUPEN.h"

#include "PostingForm.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/CustomerMarginPosting.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// An invalid date becomes an empty text, so a margin date input that cannot be converted clears
// the box instead of leaving the default there.
QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

MG13Post_XUPEN::MG13Post_XUPEN(Session& session, ScreenRegistry* registry, const QVariantMap& inputs, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("MG13Post_XUPEN"));
    setWindowTitle(QStringLiteral("Margin Posting"));
    // The boxes made here must be stored in the fields before boxes() is called for the form rows.
    const PostingBoxes made = makePostingBoxes(
        this, [this] { Combo1_Click(); }, [this] { Text1_LostFocus(); });
    Combo1 = made.exchange;
    Text1 = made.marginDate;
    Text2 = made.revMarginDate;
    Text3 = made.postingDate;
    Text4 = made.controlAccount;
    Text5 = new QLineEdit(this);
    Text5->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("Delete"), this);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &MG13Post_XUPEN::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MG13Post_XUPEN::Command2_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    addPostingRows(fields, boxes());
    fields->addRow(QStringLiteral("Status"), Text5);
    fields->addRow(QString(), Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(postingMenu(this, registry_, [this] { Command1_Click(); }));
    layout->addLayout(fields);
    layout->addLayout(buttons);
    ui::guard([&] {
        // The defaults must come first, or loading them afterwards could replace the values passed
        // in.
        Form_Load();
        // The import sets the exchange and the margin date; the other dates keep their defaults.
        if (inputs.contains(QStringLiteral("exchange"))) {
            Combo1->setCurrentText(inputs.value(QStringLiteral("exchange")).toString());
            // Called directly so that the boxes are brought in line with the exchange just set,
            // before the margin date is filled in.
            Combo1_Click();
        }
        // Set last, so the date passed in stands whatever the exchange change did to the boxes.
        // Text1_LostFocus is not called from here.
        if (inputs.contains(QStringLiteral("marginDate")))
            Text1->setText(dmy(inputs.value(QStringLiteral("marginDate")).toDate()));
    });
}

void MG13Post_XUPEN::Form_Load() {
    loadPostingBoxes(session_, boxes());
    Combo1_Click();
}

void MG13Post_XUPEN::Combo1_Click() { exchangeChosen(session_, boxes()); }

void MG13Post_XUPEN::Text1_LostFocus() { marginDateLeft(session_, boxes()); }

// Positional: the four text boxes share a type, so the compiler would not notice two of them
// swapped.
PostingBoxes MG13Post_XUPEN::boxes() const { return {Combo1, Text1, Text2, Text3, Text4}; }

// Apart from the delete tick, each setting of the request stays as postingRequest() left it.
MarginPostingRequest MG13Post_XUPEN::request() const {
    MarginPostingRequest r = postingRequest(session_, boxes());
    r.deleteOnly = Check1->isChecked();
    return r;
}

void MG13Post_XUPEN::Command1_Click() {
    ui::guard([this] {
        MarginPostingQuestions questions(this);
        Text5->setText(QStringLiteral("Posting"));
        // Drawn at once, because the run below holds the interface thread and the text would
        // otherwise not appear until it ended.
        Text5->repaint();
        ui::BusyPointer busy;
        const MarginPostingResult result = CustomerMarginPosting(session_).run(request(), questions);
        // The wait cursor goes and the status is emptied before the result message opens, so
        // neither suggests that work is still going on.
        busy.release();
        Text5->clear();
        showPostingResult(this, result);
    });
}

void MG13Post_XUPEN::Command2_Click() { close(); }

}  // namespace velto::margin
