#include "Mismatch.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/UserCount.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

namespace {

enum Column { TradeDate = 1, Code, UserId, OrgCode, Trades, ColumnCount };

}  // namespace

Mismatch::Mismatch(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Mismatch"));
    setWindowTitle(QStringLiteral("User Count Report"));
    layOut();
}

void Mismatch::layOut() {
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text1->setText(today);
    Text2->setText(today);
    // A valid first day is the range's last too until the user moves it.
    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        if (readDateText(Text1->text()).isValid())
            Text2->setText(Text1->text());
    });
    onLostFocus(Text2, [this] { CheckDateBox(Text2); });
    onGotFocus(Text3, [this] { SelectAllText(Text3); });
    UpperCaseBox(Text3);
    EnterMovesOn(Text3);
    Command5 = ui::button(QStringLiteral("F3"), this);
    Command5->setToolTip(QStringLiteral("Client Help(F3)"));
    Command2 = ui::button(QStringLiteral("Show"), this);
    Command6 = ui::button(QStringLiteral("E&xport "), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid3 = new grid::Grid(this);
    Grid3->setCols(ColumnCount);
    Grid3->setRows(1);
    const char* headings[] = {"TDATE", "CODE", "USERID", "ORGCODE", "COUNT"};
    for (int col = TradeDate; col < ColumnCount; ++col)
        Grid3->setText(0, col, QString::fromLatin1(headings[col - TradeDate]));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date Range"), ui::inRow({Text1, Text2}));
    fields->addRow(QStringLiteral("ClientCode"), ui::inRow({Text3, Command5}));
    fields->addRow(ui::inRow({Command2, Command6, Command4}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(Grid3, 1);

    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard([this] { Command5_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { showdata(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { ui::guard([this] { Command6_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    // The caption names F3: the key opens the look-up too.
    new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { Command5->click(); });
}

void Mismatch::Command5_Click() {
    clienthelp lookup(session_, this);
    ui::runModal(lookup);
    Text3->setText(lookup.v_client);
}

void Mismatch::showdata() {
    const auto rows = compliance::userCounts(session_, readDateText(Text1->text()), readDateText(Text2->text()),
                                             Text3->text().trimmed());
    Grid3->setRows(1 + int(rows.size()));
    int row = 1;
    for (const compliance::UserCountRow& line : rows) {
        Grid3->setText(row, TradeDate, line.day.toString(QStringLiteral("dd-MM-yyyy")));
        Grid3->setText(row, Code, line.client);
        Grid3->setText(row, UserId, line.userId.isEmpty() ? QStringLiteral(" ") : line.userId);
        Grid3->setText(row, OrgCode, line.exchangeCode.isEmpty() ? QStringLiteral(" ") : line.exchangeCode);
        Grid3->setText(row, Trades, QString::number(line.trades));
        ++row;
    }
}

// Said only once the file is there: a failed write reaches the guard.
void Mismatch::Command6_Click() {
    const QString path = Grid3->exportWorkbook(QStringLiteral("USER_COUNT"), readDateText(Text2->text()), this);
    if (path.isEmpty())
        return;
    ui::inform(QStringLiteral("Message"),
               QStringLiteral("File Successfully Exported : ") + QDir::toNativeSeparators(path), this);
}

}  // namespace velto::reports
