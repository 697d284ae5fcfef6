#include "JBookFrm.h"

#include "BookWindowKit.h"
#include "FullScreenItem.h"

#include "accounts/LedgerReports.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {
QGroupBox* pair(const QString& caption, QRadioButton*& first, const QString& a, QRadioButton*& second, const QString& b,
                QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    first = new QRadioButton(a, box);
    second = new QRadioButton(b, box);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setChecked(true);
    return box;
}
}  // namespace

JBookFrm::JBookFrm(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("JBookFrm"));
    setWindowTitle(QStringLiteral("Journal Vouchers"));
    auto* format = pair(QStringLiteral("Format"), Option4, QStringLiteral("Old"), Option3, QStringLiteral("New"), this);
    auto* sort =
        pair(QStringLiteral("Sort Option"), Option1, QStringLiteral("Code"), Option2, QStringLiteral("Date"), this);
    Combo1 = new QComboBox(this);
    DTP1 = new QDateEdit(this);
    DTP2 = new QDateEdit(this);
    for (QDateEdit* d : {DTP1, DTP2}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    Text1 = ui::textBox(this, 25);
    CRV = new report::ReportViewer(this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* fields = new QHBoxLayout;
    fields->addWidget(format);
    fields->addWidget(sort);
    for (auto [caption, w] : {std::pair<const char*, QWidget*>{"Exchange", Combo1},
                              {"Date From", DTP1},
                              {"To", DTP2},
                              {"Voucher No.", Text1}}) {
        fields->addWidget(new QLabel(QString::fromLatin1(caption), this));
        fields->addWidget(w);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(CRV, 1);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &JBookFrm::ShowJBook);
    connect(Command2, &QPushButton::clicked, this, &JBookFrm::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &JBookFrm::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(Qt::Key_F7, this), &QShortcut::activated, this, &JBookFrm::ShowJBook);
    connect(new QShortcut(Qt::Key_F6, this), &QShortcut::activated, this, &JBookFrm::Command2_Click);
    connect(new QShortcut(Qt::Key_F5, this), &QShortcut::activated, this, &JBookFrm::Command3_Click);
    ui::exitOnEscape(*this);
    // Ticked, the viewer takes the whole window.
    m_full = fullScreenItem(this, [this](bool ticked) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != CRV)
                w->setVisible(!ticked);
    });
    resize(1000, 640);
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
        setFinancialYear(session_, Combo1->currentText(), DTP1, DTP2);
    });
}

JournalBookRequest JBookFrm::request() const {
    return {Option3->isChecked(), Option2->isChecked(), Combo1->currentText(),
            DTP1->date(),         DTP2->date(),         Text1->text()};
}

QString JBookFrm::exportFile() {
    return report::chooseExportFile(QStringLiteral("Journal Book"), DTP2->date(), QStringLiteral(".txt"), this);
}

void JBookFrm::ShowJBook() {
    ui::guard([&] {
        const auto r = journalBookReport(session_, request());
        report::choosePrinter(*r, report::kDotMatrixPrinters, true);
        CRV->setReportSource(r);
        CRV->ViewReport();
    });
}

void JBookFrm::Command2_Click() {
    ui::guard([&] {
        report::dosPrint(*showInViewer(CRV, journalBookReport(session_, request())), kLedgerText.charactersPerInch,
                         kLedgerText.linesPerPage);
    });
}

void JBookFrm::Command3_Click() {
    const QString file = exportFile();
    if (file.isEmpty())
        return;
    if (ui::guard([&] { showInViewer(CRV, journalBookReport(session_, request()))->exportText(file, kLedgerText); }))
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

}  // namespace velto::accounts
