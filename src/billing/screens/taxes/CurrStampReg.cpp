#include "CurrStampReg.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QGroupBox* frame(const QString& caption, std::initializer_list<QRadioButton*> options, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (QRadioButton* o : options) {
        o->setParent(box);
        row->addWidget(o);
        group->addButton(o);
    }
    return box;
}

QString amount(double value) { return QString::number(value, 'f', 2); }

}  // namespace

CurrStampReg::CurrStampReg(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CurrStampReg"));
    setWindowTitle(QStringLiteral("Stampduty Register"));
    Combo2 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text3 = ui::textBox(this, 10);
    Option1 = new QRadioButton(QStringLiteral("Premium"));
    Option2 = new QRadioButton(QStringLiteral("Strikeprice"));
    Option6 = new QRadioButton(QStringLiteral("Branchwise"));
    Option5 = new QRadioButton(QStringLiteral("Statewise"));
    QGroupBox* basis = frame(QStringLiteral("Turnover Basis"), {Option1, Option2}, this);
    QGroupBox* type = frame(QStringLiteral("Report Type"), {Option6, Option5}, this);
    Option1->setChecked(true);
    Option6->setChecked(true);
    Check2 = new QCheckBox(QStringLiteral("Inlcude CL"), this);
    Check1 = new QCheckBox(QStringLiteral("Include Exchange/Broker Code"), this);
    Check3 = new QCheckBox(QStringLiteral("Buy TurnOver Only"), this);
    Check4 = new QCheckBox(QStringLiteral("Custodian"), this);
    Command1 = ui::button(QStringLiteral("View(F11)"), this);
    Command2 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Export(F7)"), this);
    Command7 = ui::button(QStringLiteral("Show(F8)"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Picture1 = new QToolButton(this);
    Picture1->setToolTip(QStringLiteral("Export to Excel"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Said beside its icon: the icon alone is no caption to find it by.
    Picture1->setText(QStringLiteral("Export to Excel"));
    Picture1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Grid2 = new grid::Grid(this);
    // Laid out before the register fills it, so that the window opens as
    // wide as its amounts.
    layColumns();

    auto* menus = new QMenuBar(this);
    QMenu* options = menus->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, &CurrStampReg::Command1_Click);
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(Qt::Key_F12), this, &CurrStampReg::Command2_Click);
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &CurrStampReg::Command3_Click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, &CurrStampReg::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CurrStampReg::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &CurrStampReg::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &CurrStampReg::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Picture1, &QToolButton::clicked, this, &CurrStampReg::Picture1_Click);
    for (QLineEdit* box : {Text1, Text2}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    UpperCaseBox(Combo1->lineEdit());
    EnterMovesOn(Combo1);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, Text2}));
    fields->addRow(QStringLiteral("Branch"), Combo1);
    fields->addRow(QStringLiteral("Client"), Text3);
    auto* choices = new QVBoxLayout;
    choices->addWidget(basis);
    choices->addWidget(type);
    for (QCheckBox* c : {Check2, Check1, Check3, Check4})
        choices->addWidget(c);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(choices);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menus);
    layout->addLayout(top);
    layout->addLayout(ui::inRow({Command1, Command2, Command3, Command7, Picture1, Command4}));
    layout->addWidget(Grid2, 1);

    FillExchangeCombo(session_, Combo2);
    Combo2->addItem(QStringLiteral("All"));
    Combo2->setCurrentText(session_.currentExchange);
    Combo1->addItem(QString());
    ui::guard([this] {
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text2->setText(today);
        FillBranchCombo(session_, Combo1);
    });
    Combo1->setCurrentIndex(0);
}

taxes::StampDutyRequest CurrStampReg::RirStampQry() const {
    taxes::StampDutyRequest r;
    r.exchange = Combo2->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text2->text());
    r.branch = Combo1->currentText();
    r.client = Text3->text();
    r.strikePrice = Option2->isChecked();
    r.stateWise = Option5->isChecked();
    r.includeCloseOuts = Check2->isChecked();
    r.includeOwnCodes = Check1->isChecked();
    r.buyTurnoverOnly = Check3->isChecked();
    r.custodian = Check4->isChecked();
    return r;
}

void CurrStampReg::layColumns() {
    Grid2->setCols(7);
    for (int c = 1; c <= 6; ++c) {
        Grid2->setColAlignment(c, c <= 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        if (c >= 4) {
            Grid2->setColFormat(c, QStringLiteral("0.00"));
            // A day's turnover of the firm runs to hundreds of crores.
            Grid2->widenFor(c, amount(-9999999999.99));
        }
    }
}

void CurrStampReg::Stampdutyregister() {
    ui::BusyPointer busy;
    const taxes::StampDutyRequest r = RirStampQry();
    Grid2->setRows(1);
    layColumns();
    Grid2->setRows(4);
    Grid2->setFixedRows(4);
    const QString heads[] = {session_.vars.companyName,
                             QStringLiteral("Date From - ") + Text1->text() + QStringLiteral(" To ") + Text2->text(),
                             r.stateWise ? QStringLiteral("State/Client wise") : QStringLiteral("Branch/Client wise")};
    for (int row = 0; row < 3; ++row) {
        const grid::Range band{row, 1, row, 6};
        Grid2->setText(row, 1, heads[row]);
        Grid2->merge(band);
        Grid2->setAlignment(band, Qt::AlignLeft | Qt::AlignVCenter);
        Grid2->setBold(band, true);
        Grid2->setFontSize(band, 11);
    }
    const QStringList captions{r.stateWise ? QStringLiteral("State") : QStringLiteral("Branch"),
                               "Client",
                               "Client Name",
                               "Turnover",
                               "StampDuty",
                               "Stax StampDuty"};
    for (int c = 0; c < captions.size(); ++c)
        Grid2->setText(3, c + 1, captions[c]);
    Grid2->setBold(grid::Range::row(3), true);
    QList<QStringList> rows;
    QList<std::pair<int, taxes::StampGridLine::Kind>> bands;
    for (const taxes::StampGridLine& l : taxes::stampDutyGrid(taxes::stampDutyRegister(session_, r), r.stateWise)) {
        if (l.kind != taxes::StampGridLine::Kind::Client)
            bands.append({int(rows.size()) + 4, l.kind});
        rows << QStringList{l.group, l.client, l.name, amount(l.turnover), amount(l.stampDuty), amount(l.tax)};
    }
    Grid2->appendRows(rows);
    for (const auto& [row, kind] : bands) {
        const grid::Range band{row, 1, row, 6};
        Grid2->setBold(band, true);
        Grid2->setBackColor(band,
                            kind == taxes::StampGridLine::Kind::Total ? QColor(192, 192, 255) : QColor(255, 192, 192));
    }
    for (int c = 1; c <= 3; ++c)
        Grid2->autoFit(c);
    // The company's name heads the first column and the clients' names fill
    // the third: the widths laid out before are known only now.
    ui::growToItsSize(*this);
}

std::shared_ptr<report::Report> CurrStampReg::ShowFOStampRep() {
    return taxes::stampDutyReport(session_, RirStampQry());
}

QString CurrStampReg::StampExport() {
    return report::exportText(*ShowFOStampRep(), {taxes::kStampDutyLinesPerPage, taxes::kStampDutyCharactersPerInch},
                              windowTitle(), RirStampQry().to, this);
}

bool CurrStampReg::haveFromDate() {
    if (!Text1->text().isEmpty())
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing!"), this);
    Text1->setFocus();
    return false;
}

void CurrStampReg::Command1_Click() {
    if (!haveFromDate())
        return;
    ui::guard([this] {
        ui::BusyPointer busy;
        const auto report = ShowFOStampRep();
        busy.release();
        viewReportModal(report, QStringLiteral("Stampduty Register"), this);
    });
}

void CurrStampReg::Command2_Click() {
    if (!haveFromDate())
        return;
    ui::guard([this] {
        ui::BusyPointer busy;
        report::dosPrint(*ShowFOStampRep(), taxes::kStampDutyCharactersPerInch, taxes::kStampDutyLinesPerPage);
    });
}

void CurrStampReg::Command3_Click() {
    if (!haveFromDate())
        return;
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = StampExport();
    });
    if (!written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("Trade Report Exported Successfully"), this);
}

void CurrStampReg::Command7_Click() {
    ui::guard([this] { Stampdutyregister(); });
}

void CurrStampReg::Picture1_Click() {
    ui::guard([this] {
        const QString path =
            Grid2->exportWorkbook(QStringLiteral("Rir_StampDuty_Register"), readDateText(Text2->text()), this);
        if (path.isEmpty())
            return;
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Export to ") + QDir::toNativeSeparators(path), this);
        process::OpenAndExporeFile(path);
    });
}

}  // namespace velto::billing
