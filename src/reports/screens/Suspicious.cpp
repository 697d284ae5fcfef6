/*
 * Runs a turnover check over a period and a span of days, lists clients with their turnover
 * figures, and moves the dates on for the next run. Command1_Click() does the whole round: it
 * reads the boxes into a request, hands it to SuspiciousTrades, fills the grid and writes the next
 * dates back. The boxes are the only state carried from one run to the next, and a signal ties
 * Text5 to Text4, which matters whenever Text4 is set from code.
 */
#include "Suspicious.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/SuspiciousTrades.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

// Starts at 1 to leave grid column 0 free. ColumnCount comes out as 7, which is the number of grid
// columns including that free one.
enum Column { Code = 1, Name, Total, Average, Today, Flag, ColumnCount };

QString amount(double value) { return QString::number(value, 'f', 2); }

}  // namespace

Suspicious::Suspicious(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Suspicious"));
    setWindowTitle(QStringLiteral("Suspicious Trades"));
    layOut();
}

void Suspicious::layOut() {
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->addItems({QStringLiteral("USE"), QStringLiteral("NSE"), QStringLiteral("MCX")});
    Combo1->setCurrentText(QStringLiteral("USE"));
    Text1 = dateBox(this);
    Text2 = dateBox(this);
    Text3 = ui::textBox(this, 10);
    Text3->setText(QStringLiteral("20"));
    Text4 = dateBox(this);
    Text5 = dateBox(this);
    // The run ends where it starts until the user moves its end.
    connect(Text4, &QLineEdit::textChanged, Text5, &QLineEdit::setText);
    Command1 = ui::button(QStringLiteral("Show"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);
    fp1 = new grid::Grid(this);
    fp1->setCols(ColumnCount);
    fp1->setRows(1);
    const char* headings[] = {"Code", "Name", "Total Turnover", "Avg Turn", "Today Turn", ""};
    // `col - Code` turns column 1 into index 0, so the array needs one entry per column in the
    // order of the enum. The flag column has an empty heading.
    for (int col = Code; col < ColumnCount; ++col)
        fp1->setText(0, col, QString::fromLatin1(headings[col - Code]));
    for (int col : {Total, Average, Today}) {
        fp1->setColKind(col, grid::CellKind::Number);
        fp1->setColFormat(col, QStringLiteral("0.00"));
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date From"),
                   ui::inRow({Text1, new QLabel(QStringLiteral("To"), this), Text2, Text3}));
    fields->addRow(QStringLiteral("Today"),
                   ui::inRow({Text4, new QLabel(QStringLiteral("Date Upto"), this), Text5, Command1, Command2}));
    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(fp1, 1);

    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Suspicious::Command1_Click() {
    bool number = false;
    SuspiciousRequest r;
    r.multiplier = Text3->text().trimmed().toDouble(&number);
    if (!number) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid value!"), this);
        Text3->setFocus();
        return;
    }
    r.exchange = Combo1->currentText();
    r.periodFrom = readDateText(Text1->text());
    r.periodTo = readDateText(Text2->text());
    r.today = readDateText(Text4->text());
    r.upto = readDateText(Text5->text());
    const SuspiciousResult result = SuspiciousTrades(session_).run(r);
    // Leaving here keeps the dates and the grid untouched, so the same run can be started again.
    if (result.failed()) {
        ui::inform(result.message.title, result.message.text, this);
        return;
    }
    // Rows are listed only when the run ends after its first day; otherwise the grid keeps what it
    // shows.
    if (r.today < r.upto) {
        fp1->setRows(1 + int(result.lastDay.size()));
        int row = 1;
        for (const SuspiciousRow& line : result.lastDay) {
            fp1->setText(row, Code, line.code);
            fp1->setText(row, Name, line.name);
            fp1->setText(row, Total, amount(line.total));
            fp1->setText(row, Average, amount(line.average));
            fp1->setText(row, Today, amount(line.today));
            fp1->setText(row, Flag, line.flagged ? QStringLiteral("Y") : QStringLiteral("N"));
            ++row;
        }
    }
    const QString form = QStringLiteral("dd/MM/yyyy");
    // Saved before Text4 is set, because the textChanged connection copies Text4 into Text5. With
    // an end of 07/06/2024 and a next day of 10/06/2024, Text5 would be left at 10/06/2024 if it
    // were not put back below.
    const QString end = Text5->text();
    Text4->setText(result.nextDay.toString(form));
    Text1->setText(result.nextFrom.toString(form));
    Text2->setText(result.nextTo.toString(form));
    Text5->setText(end);
    ui::inform(result.message.title, result.message.text, this);
}

}  // namespace velto::reports
