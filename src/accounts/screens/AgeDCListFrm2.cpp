/*
 * Lets the user pick an exchange, a date and a side, shows the eight age bands that belong to the
 * date, and previews, prints or exports the resulting list. The band boxes are display only:
 * leaving the date box refills them, and no output reads them back. View, print and export each
 * build a fresh request from the date, exchange and side as they stand when pressed, and have
 * ageWiseReport make a new report from it.
 */
#include "AgeDCListFrm2.h"
#include "FullScreenItem.h"

#include "accounts/LedgerReports.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::accounts {

// The exchange list and the date are filled at the end, once the boxes exist, because the closing
// call of Text1_LostFocus() writes into bounds.
AgeDCListFrm2::AgeDCListFrm2(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("AgeDCListFrm2"));
    setWindowTitle(QStringLiteral("Agewise Debtor/Creditor List"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
    // Sharing the group box as parent is what makes the two radio buttons exclude each other.
    Option1 = new QRadioButton(QStringLiteral("Debtors"), selection);
    Option2 = new QRadioButton(QStringLiteral("Creditors"), selection);
    auto* sides = new QHBoxLayout(selection);
    sides->addWidget(Option1);
    sides->addWidget(Option2);
    Option1->setChecked(true);
    auto* bands = new QGridLayout;
    for (int i = 0; i < 15; ++i) {
        bounds[i] = new QLineEdit(this);
        bounds[i]->setReadOnly(true);
    }
    // Range1 .. Range7 show first and last day; Range8 its last day only.
    for (int k = 0; k < 8; ++k) {
        bands->addWidget(new QLabel(QStringLiteral("Range%1").arg(k + 1), this), k, 0);
        if (k < 7)
            bands->addWidget(bounds[2 * size_t(k)], k, 1);
        // Band k owns slots 2k and 2k+1: Range1 has 0 and 1, Range7 has 12 and 13. Range8 has a
        // single box, so it takes slot 14; the formula would give 15, one past the array.
        bands->addWidget(bounds[k < 7 ? 2 * k + 1 : 14], k, 2);
    }
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("As On Date"), Text1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(selection);
    layout->addLayout(bands);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &AgeDCListFrm2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AgeDCListFrm2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &AgeDCListFrm2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    m_full = fullScreenItem(this);
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        // The box is not editable, so this selects the session's exchange only if the list just
        // filled contains it.
        Combo1->setCurrentText(session_.currentExchange);
        Combo1->addItem(QStringLiteral("All"));
    });
    // Setting the text moves no focus, so the handler is called by hand to show the bands of the
    // financial year's last day at once.
    Text1->setText(session_.vars.finYrTo.toString(QStringLiteral("dd-MM-yyyy")));
    Text1_LostFocus();
}

void AgeDCListFrm2::Text1_LostFocus() {
    // The check comes before the text is read, so the bands follow whatever it leaves in the box.
    CheckDateBox(Text1);
    const QDate asOn = readDateText(Text1->text());
    if (!asOn.isValid())
        return;  // the bands keep their bounds
    const auto bands = ageBands(asOn);
    const QString form = QStringLiteral("dd-MM-yyyy");
    for (int k = 0; k < 7; ++k) {
        bounds[2 * size_t(k)]->setText(bands[k].first.toString(form));
        bounds[2 * k + 1]->setText(bands[k].last.toString(form));
    }
    bounds[14]->setText(bands[7].last.toString(form));
}

AgeWiseRequest AgeDCListFrm2::request() const {
    // One button settles the side: Option2 unchecked means debtors. The date is parsed from the
    // box again, not remembered from the last refill of the bands.
    return {readDateText(Text1->text()), Combo1->currentText(), Option2->isChecked()};
}

QString AgeDCListFrm2::exportFile() {
    return report::chooseExportFile(QStringLiteral("Agewise Debtor Creditor List"), readDateText(Text1->text()),
                                    QStringLiteral(".txt"), this);
}

void AgeDCListFrm2::Command1_Click() {
    ui::guard([&] {
        const auto r = ageWiseReport(session_, request());
        report::choosePrinter(*r, report::kDotMatrixAndPlotterPrinters,
                              false);  // its paper is set whatever the printer
        viewReportModal(r, QStringLiteral("Agewise Debtor/Creditor List "), this);
    });
}

void AgeDCListFrm2::Command2_Click() {
    ui::guard([&] {
        // Pitch and page length come from the same kAgeWiseText that the export uses, so changing
        // it affects both outputs.
        report::dosPrint(*ageWiseReport(session_, request()), kAgeWiseText.charactersPerInch,
                         kAgeWiseText.linesPerPage);
    });
}

void AgeDCListFrm2::Command3_Click() {
    // The file is asked for first, so cancelling builds no report.
    const QString file = exportFile();
    if (file.isEmpty())
        return;
    if (ui::guard([&] { ageWiseReport(session_, request())->exportText(file, kAgeWiseText); }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("Report Exported Successfully"), this);
}

}  // namespace velto::accounts
