/*
 * Fills the introducer report grid from the filter boxes. Show or F8 first checks the date range,
 * then intro turns the boxes into an IntroducerFilter, collects the rows and rebuilds the grid
 * from the fields that came back. The two free functions set up and check filter boxes handed to
 * them, so they rely on no member of the window.
 */
#include "IntroDucNew.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::billing {

void setUpIntroducerBoxes(const Session& s, QComboBox* exchange, QLineEdit* from, QLineEdit* to, QLineEdit* introducer,
                          QLineEdit* client) {
    FillExchangeCombo(s, exchange);
    // "All" is an ordinary item: filter() hands its text on as the exchange, so introducerRows
    // receives the word itself. The session's exchange is selected afterwards, because
    // setCurrentText on a list that is not editable only picks an item already there.
    exchange->addItem(QStringLiteral("All"));
    exchange->setCurrentText(s.currentExchange);
    const QString today = GetServerDate(s).toString(QStringLiteral("dd-MM-yyyy"));
    for (QLineEdit* box : {from, to}) {
        box->setText(today);
        // The handlers outlive this loop, so each captures its box pointer by value; a reference
        // would dangle once the loop moved on.
        onGotFocus(box, [box] { SelectAllText(box); });
        onLostFocus(box, [box] { CheckDateBox(box); });
    }
    UpperCaseBox(introducer);
    UpperCaseBox(client);
}

bool introducerRangeValid(const QLineEdit* from, const QLineEdit* to, QWidget* parent) {
    // Converted dates are compared, not the box texts: as text, 31-01-2024 would sort after
    // 01-02-2024. Equal dates pass, which allows a range of one day. ToDbDate may throw here, so
    // callers run this inside ui::guard.
    if (ToDbDate(to->text().trimmed()) >= ToDbDate(from->text().trimmed()))
        return true;
    ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Date Range"), ui::Icon::Information},
                          parent);
    return false;
}

IntroDucNew::IntroDucNew(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("IntroDucNew"));
    setWindowTitle(QStringLiteral("IntroDucer Report"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setReadOnly(grid::Range::all(), true);
    connect(Command1, &QPushButton::clicked, this, &IntroDucNew::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    new QShortcut(Qt::Key_F8, this, [this] { Command1_Click(); });

    auto* fields = new QFormLayout;
    auto* dates = new QHBoxLayout;
    dates->addWidget(Text1);
    dates->addWidget(Text2);
    fields->addRow(QStringLiteral("Date From"), dates);
    fields->addRow(QStringLiteral("Introducer Cd"), Text3);
    fields->addRow(QStringLiteral("Client Code"), Text4);
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(900, 600);
    // The boxes are filled last, once they all exist, and under ui::guard because the exchange
    // list and the server's date come through the session.
    ui::guard([this] { setUpIntroducerBoxes(session_, Combo1, Text1, Text2, Text3, Text4); });
}

IntroducerFilter IntroDucNew::filter() const {
    IntroducerFilter f;
    f.from = ToDbDate(Text1->text().trimmed());
    f.to = ToDbDate(Text2->text().trimmed());
    f.exchange = Combo1->currentText();
    f.introducer = Text3->text();
    f.client = Text4->text();
    return f;
}

void IntroDucNew::intro() {
    // Everything is collected before the grid is touched, so a query that throws leaves the
    // previous result on show and redraw still on.
    const report::ReportData found = introducerRows(session_, IntroducerForm::Grid, filter()).collect();
    Grid1->setRedraw(false);
    // Cutting back to the heading row drops the earlier result, so appendRows starts directly
    // below it. The extra column is column 0, which gets no heading: field 0 is headed in column
    // 1, and 7 fields make 8 columns.
    Grid1->setRows(1);
    Grid1->setCols(int(found.fields.size()) + 1);
    for (int col = 1; col <= found.fields.size(); ++col)
        Grid1->setText(0, col, found.fields[col - 1]);
    // The trade date, then the codes and names, then the amounts.
    for (int col = 5; col <= found.fields.size(); ++col) {
        // Formats go by position, not by field name: with 7 fields, columns 5 to 7 (fields 4 to 6)
        // become numbers. A change in the field order of the Grid form has to be followed here.
        Grid1->setColFormat(col, QStringLiteral("0.00"));
        Grid1->setColKind(col, grid::CellKind::Number);
    }
    QList<QStringList> rows;
    for (const QVariantList& row : found.rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QString() : format::formatValue(v, {}));
        rows << cells;
    }
    Grid1->appendRows(rows);
    Grid1->setRedraw(true);
}

void IntroDucNew::Command1_Click() {
    ui::guard([this] {
        if (introducerRangeValid(Text1, Text2, this))
            intro();
    });
}

}  // namespace velto::billing
