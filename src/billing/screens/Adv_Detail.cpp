#include "Adv_Detail.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

constexpr int kHeaderRows = 5;
constexpr int kLastColumn = 10;
const QStringList kCaptions{"Client Code",        "Client Name",     "Scheme Name",  "Scheme Start Day",
                            "Scheme Expiry Date", "Remaining Days",  "Advance Brok", "Consumed Adv.Brok",
                            "Remaining Brok",     "%Brok Consumed %"};

QString dmy(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

}  // namespace

Adv_Detail::Adv_Detail(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Adv_Detail"));
    setWindowTitle(QStringLiteral("Advance Brok List"));
    Text1 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Command1 = ui::button(QStringLiteral("..."), this);
    Text2 = ui::textBox(this, 10);
    Text5 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Scheme2-- With Brok Amt Summary"), this);
    Option4 = new QRadioButton(QStringLiteral("MS Outlook"), this);
    Option3 = new QRadioButton(QStringLiteral("Outlook Express"), this);
    Option4->setChecked(true);
    Command5 = ui::button(QStringLiteral("Show(F8)"), this);
    Command8 = ui::button(QStringLiteral("E&xport "), this);
    Command2 = ui::button(QStringLiteral("Email"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);

    Text1->setText(dmy(GetServerDate(session_)));
    Text2->setText(QStringLiteral("5"));
    Text5->setText(QStringLiteral("80"));
    for (QLineEdit* box : {Text1, Text3, Text4}) {
        UpperCaseBox(box);
        EnterMovesOn(box);
    }
    for (QLineEdit* box : {Text1, Text3})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(Text1, [this] { ui::guard([this] { Text1_LostFocus(); }); });
    onLostFocus(Text3, [this] { ui::guard([this] { Text3_LostFocus(); }); });
    connect(Command1, &QPushButton::clicked, this, &Adv_Detail::Command1_Click);
    connect(Check1, &QCheckBox::clicked, this, &Adv_Detail::Check1_Click);
    connect(Command5, &QPushButton::clicked, this, &Adv_Detail::Command5_Click);
    connect(Command8, &QPushButton::clicked, this, &Adv_Detail::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &Adv_Detail::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("As On"), Text1);
    auto* clients = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, Command1, Text4})
        clients->addWidget(w);
    fields->addRow(QStringLiteral("Client"), clients);
    fields->addRow(QStringLiteral("No of days Left"), Text2);
    fields->addRow(QStringLiteral("Consumed %"), Text5);
    fields->addRow(Check1);
    auto* mailFrame = new QGroupBox(QStringLiteral("Mail Client"), this);
    auto* mailChoices = new QHBoxLayout(mailFrame);
    mailChoices->addWidget(Option4);
    mailChoices->addWidget(Option3);
    fields->addRow(mailFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command5, Command8, Command2, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(1000, 600);
    layOutGrid();
}

void Adv_Detail::layOutGrid() {
    Grid1->setCols(kLastColumn + 1);
    Grid1->setRows(kHeaderRows);
    Grid1->setFixedRows(kHeaderRows);
    Grid1->setReadOnly(grid::Range::all(), true);
    for (int row = 1; row <= 3; ++row) {
        Grid1->merge({row, 1, row, kLastColumn});
        Grid1->setAlignment({row, 1, row, kLastColumn}, Qt::AlignCenter);
    }
    Grid1->setBold({2, 1, 2, 1}, true);
    for (int col = 1; col <= kLastColumn; ++col)
        Grid1->setText(kHeaderRows - 1, col, kCaptions[col - 1]);
    Check1_Click();
}

AdvanceStatusRequest Adv_Detail::request() const {
    AdvanceStatusRequest r;
    r.asOn = readDateText(Text1->text());
    r.fromClient = Text3->text();
    r.toClient = Text4->text();
    r.daysText = Text2->text();
    r.consumedText = Text5->text();
    r.withBrokerage = Check1->isChecked();
    return r;
}

void Adv_Detail::Text1_LostFocus() {
    QString text = Text1->text();
    if (text.isEmpty())
        return;
    if (!CheckDateText(session_, text)) {
        ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Date"), ui::Icon::Information},
                              this);
        Text1->setFocus();
        return;
    }
    Text1->setText(session_.vars.validDateText);
}

void Adv_Detail::Text3_LostFocus() {
    const QString code = Text3->text().trimmed();
    if (code.isEmpty())
        return;
    if (PartyExists(session_, code)) {
        Text4->setText(code);
        return;
    }
    ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Client Code"), ui::Icon::Information},
                          this);
    Text3->setFocus();
}

void Adv_Detail::Command1_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        Text3->setText(lookup.v_client);
        Text4->setText(lookup.v_client);
    });
}

void Adv_Detail::Check1_Click() {
    // The amount columns show only with the brokerage variant.
    const bool amounts = Check1->isChecked();
    Grid1->setColWidth(0, 10);
    Grid1->setColWidth(1, 80);
    Grid1->setColWidth(2, amounts ? 99 : 180);
    for (int col = 3; col <= 6; ++col)
        Grid1->setColWidth(col, amounts ? 80 : 120);
    for (int col = 7; col <= 9; ++col)
        Grid1->setColWidth(col, amounts ? 80 : 0);
    Grid1->setColWidth(10, amounts ? 90 : 0);
}

QString Adv_Detail::AdvanceBrok_Query() {
    showRows(buildAdvanceStatus(session_, request()));
    return advanceStatusQuery();
}

void Adv_Detail::showRows(const QList<AdvanceStatusRow>& rows) {
    Grid1->setRedraw(false);
    Grid1->setRows(kHeaderRows);
    Grid1->setText(2, 1, QStringLiteral("Advance Brok List As On ") + Text1->text());
    QList<QStringList> cells;
    for (const AdvanceStatusRow& r : rows) {
        const auto share = r.consumedShare();
        cells << QStringList{r.code,
                             r.name,
                             QStringLiteral("FIXED"),
                             dmy(r.start),
                             dmy(r.end),
                             QString::number(r.remainingDays),
                             format::plainForm(r.amount),
                             format::plainForm(r.consumed),
                             format::plainForm(r.unused()),
                             share ? QString::number(*share, 'f', 2) : QString()};
    }
    Grid1->appendRows(cells);
    Grid1->setRedraw(true);
}

void Adv_Detail::Command5_Click() {
    ui::guard([this] { AdvanceBrok_Query(); });
}

void Adv_Detail::Command8_Click() {
    QString path;
    const bool done = ui::guard([&] {
        path = Grid1->exportWorkbook(QStringLiteral("Advance_BRok_Detail"), readDateText(Text1->text()), this);
    });
    if (done && !path.isEmpty())
        ui::inform(QStringLiteral("Message"),
                   QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path), this);
}

void Adv_Detail::Command2_Click() {
    ui::guard([this] {
        const mail::SmtpAccount account = mailAccount(session_);
        mailed_ = mailAdvanceReminders(
            session_, Check1->isChecked(), account,
            [this](const QString& code) {
                Text3->setText(code);
                Text4->setText(code);
                Text3->repaint();
                Text4->repaint();
            },
            askedIn(this));
        ui::dialogs().message(mailed_.message, this);
    });
}

}  // namespace velto::billing
