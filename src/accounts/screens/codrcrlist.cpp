/*
 * Collects the choices for a list of debtors and creditors and sends the finished report to a
 * viewer, a printer or a text file. The constructor fills the combo boxes from the database and
 * sets the defaults. Each of the three output commands builds its report afresh from request(), so
 * it reflects the boxes as they stand at that moment. The printed and the exported list both take
 * their page measures from kLedgerText.
 */
#include "codrcrlist.h"
#include "FullScreenItem.h"

#include "accounts/LedgerReports.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

// Copies the entries of b to the end of a, without clearing a first, and then selects the same
// text. The entries have to come first, because a box that is not editable can select only text
// already in its list.
void codrcrlist::com_ex(QComboBox* a, QComboBox* b) {
    for (int i = 0; i < b->count(); ++i)
        a->addItem(b->itemText(i));
    a->setCurrentText(b->currentText());
}

codrcrlist::codrcrlist(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("codrcrlist"));
    setWindowTitle(QStringLiteral("Debtors / Creditors List"));
    Text1 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    Combo4 = new QComboBox(this);
    for (QComboBox* box : {Combo1, Combo3, Combo4})
        box->setEditable(true);
    Text5 = ui::textBox(this, 17);
    // Refuses a minus sign and accepts any other character: 1500 can be typed, -1500 cannot. Which
    // side to list is chosen with the radio buttons, not by the sign of this value.
    Text5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^-]*")), Text5));
    auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
    Option1 = new QRadioButton(QStringLiteral("Both"), selection);
    Option2 = new QRadioButton(QStringLiteral("Debtors"), selection);
    Option3 = new QRadioButton(QStringLiteral("Creditors"), selection);
    auto* sides = new QHBoxLayout(selection);
    for (QRadioButton* o : {Option1, Option2, Option3})
        sides->addWidget(o);
    Option1->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Show Margin Codes"), this);
    Check3 = new QCheckBox(QStringLiteral("Include Capital Balance"), this);
    Check4 = new QCheckBox(QStringLiteral("Merge With Code"), this);
    Check4->setChecked(true);
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command2 = ui::button(QStringLiteral("&Dos Print"), this);
    Command3 = ui::button(QStringLiteral("E&xport"), this);
    Command4 = ui::button(QStringLiteral("&Exit"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("On Date"), Text1);
    form->addRow(QStringLiteral("Account Group"), Combo1);
    form->addRow(QStringLiteral("Exchange"), Combo2);
    form->addRow(QStringLiteral("Branch"), Combo3);
    form->addRow(QStringLiteral("Group"), Combo4);
    form->addRow(QStringLiteral("Filter Value"), Text5);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {Check2, Check3, Check4})
        checks->addWidget(c);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(selection);
    layout->addLayout(checks);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &codrcrlist::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &codrcrlist::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &codrcrlist::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_F7, this), &QShortcut::activated, this, &codrcrlist::Command1_Click);
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this, &codrcrlist::Command2_Click);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &codrcrlist::Command3_Click);
    ui::exitOnEscape(*this);
    m_full = fullScreenItem(this);
    UpperCaseBox(Text1);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    ui::guard([&] {
        FillExchangeCombo(session_, Combo2);
        Combo2->setCurrentText(session_.currentExchange);
        // Added after the real exchanges, so it stands last in the list and the current exchange
        // stays selected.
        Combo2->addItem(QStringLiteral("All"));
        FillBranchCombo(session_, Combo3);
        FillGroupClientCombo(session_, Combo4);
        auto groups = session_.db().query(
            QStringLiteral("SELECT DISTINCT GROUPLEVEL1 FROM %1 WHERE GROUPLEVEL1 IS NOT NULL ORDER BY GROUPLEVEL1")
                .arg(session_.table(tables::CUPARTYMST)));
        while (groups.next())
            Combo1->addItem(groups.text(0));
        // Several exchanges may have their own year end; the sort by exchange settles which row
        // comes first and so supplies the default date.
        const QVariant yearEnd = session_.db().scalar(
            QStringLiteral("SELECT FINYRTO FROM %1 ORDER BY EXCHANGE").arg(session_.table(tables::CUPARA)));
        Text1->setText(db::toDateTime(yearEnd).date().toString(QStringLiteral("dd-MM-yyyy")));
    });
    // Filling a combo box can leave its first entry selected. The index of -1 blanks branch and
    // group, so the request carries empty text for them until the user chooses. This stands
    // outside the guard and so also runs when loading failed.
    Combo3->setCurrentIndex(-1);
    Combo4->setCurrentIndex(-1);
    // Combo1 is editable, so this text is shown even if the query returned no such group.
    Combo1->setCurrentText(QStringLiteral("Sundry Debtors/Creditors"));
}

// Takes the boxes as they are, without checking them. The filter value is passed on as text, and a
// combo box gives its visible text, which may have been typed rather than picked from the list.
DebtorsRequest codrcrlist::request() const {
    DebtorsRequest r;
    r.asOn = readDateText(Text1->text());
    r.subGroup = Combo1->currentText();
    r.exchange = Combo2->currentText();
    r.branch = Combo3->currentText();
    r.groupClient = Combo4->currentText();
    r.filterValue = Text5->text();
    // The radio buttons exclude each other, so testing two of them is enough; Both is what
    // remains.
    r.side = Option2->isChecked()   ? DebtorSide::Debtors
             : Option3->isChecked() ? DebtorSide::Creditors
                                    : DebtorSide::Both;
    r.showMarginCodes = Check2->isChecked();
    r.includeCapital = Check3->isChecked();
    r.mergeWithCode = Check4->isChecked();
    return r;
}

QString codrcrlist::exportFile() {
    return report::chooseExportFile(QStringLiteral("Debtor Creditor List"), readDateText(Text1->text()),
                                    QStringLiteral(".txt"), this);
}

void codrcrlist::Command1_Click() {
    ui::guard([&] {
        auto* viewer = new FrmMG13;
        viewer->setWindowTitle(QStringLiteral("Debtor/Creditor List"));
        const auto r = debtorsReport(session_, request());
        // The printer is set on the report before the viewer receives it.
        report::choosePrinter(*r, report::kDotMatrixPrinters, true);
        viewer->CRV->setReportSource(r);
        viewer->CRV->ViewReport();
        viewer->showModeless();
    });
}

// Prints without a preview, and does nothing when the date box is empty.
void codrcrlist::Command2_Click() {
    if (Text1->text().isEmpty())
        return;
    ui::guard([&] {
        report::dosPrint(*debtorsReport(session_, request()), kLedgerText.charactersPerInch, kLedgerText.linesPerPage);
    });
}

void codrcrlist::Command3_Click() {
    if (Text1->text().isEmpty())
        return;
    // The file is asked for before the report is built, so cancelling the choice costs no database
    // work.
    const QString file = exportFile();
    if (file.isEmpty())
        return;
    // The success message depends on the result of the guard, so it does not appear when building
    // or writing the report failed.
    if (ui::guard([&] { debtorsReport(session_, request())->exportText(file, kLedgerText); }))
        ui::messageBox(QString(), QStringLiteral("Debtor/Creditors List Successfully Exported"), ui::Icon::None,
                       ui::Buttons::Ok, this);
}

}  // namespace velto::accounts
