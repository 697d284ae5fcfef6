/*
 * Lists the NCDEX scan risk of a client on a chosen day in a read-only grid. The client comes from
 * typing or from the client help; Text2 holds the code used for the query, and Text3 only repeats
 * it. Nothing is loaded at opening: the grid has just its headings until Show is pressed.
 */
#include "SPAN.h"

#include "SPAN_NEW.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "margin/span/NcdexRiskArray.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

SPAN::SPAN(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SPAN"));
    setWindowTitle(QStringLiteral("SPAN Margin"));
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text3 = ui::textBox(this, 10);
    Command1 = ui::button(QString(), this);
    Command1->setToolTip(QStringLiteral("Client Help"));
    Command1->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    Command3 = ui::button(QString(), this);
    Command3->setToolTip(QStringLiteral("Show"));
    Command3->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    Command2 = ui::button(QString(), this);
    Command2->setToolTip(QStringLiteral("Close"));
    Command2->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    FGrid1 = new grid::Grid(this);
    FGrid1->setCols(7);
    const QStringList headings = spanGridHeadings();
    // Column 0 gets no heading, so the heading at index 0 goes to column 1, index 1 to column 2,
    // and so on.
    for (int c = 1; c <= headings.size(); ++c)
        FGrid1->setText(0, c, headings[c - 1]);
    FGrid1->setColWidth(2, 233);
    FGrid1->setReadOnly(grid::Range::all(), true);
    connect(Text1, &QLineEdit::editingFinished, this, [this] { CheckDateBox(Text1); });
    // editingFinished comes on Enter as well as on leaving the box. Setting Text3 does not raise
    // it, so the copy sets off nothing further.
    connect(Text2, &QLineEdit::editingFinished, this, [this] { Text3->setText(Text2->text()); });
    connect(Command1, &QPushButton::clicked, this, &SPAN::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &SPAN::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("As on Date"), Text1);
    form->addRow(QStringLiteral("Client"), ui::inRow({Text2, Text3, Command1}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FGrid1, 1);
    layout->addLayout(ui::inRow({Command3, Command2}));
    resize(700, 420);
}

void SPAN::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // Closing the help without a client keeps the one entered before. Both boxes are set here
    // because setText does not raise the editingFinished that otherwise copies the code.
    if (!help.v_client.isEmpty()) {
        Text2->setText(help.v_client);
        Text3->setText(help.v_client);
    }
}

void SPAN::Command3_Click() {
    ui::guard([&] {
        const QDate asOn = readDateText(Text1->text().trimmed());
        // Thrown before the grid is touched, so a wrong date leaves the earlier rows in view.
        if (!asOn.isValid())
            throw std::runtime_error("Invalid Date");
        // Cut back to the heading row before the query. If the query fails, the grid stays empty
        // and does not show the last client's figures under the new one.
        FGrid1->setRows(1);
        QList<QStringList> rows;
        for (const span::NcdexScanRisk& r : span::ShowNcdexRiskArray(session_, Text2->text().trimmed(), {}, asOn))
            rows << QStringList{r.client, r.name, r.symbol, format::plainForm(r.scanRisk)};
        // The rows are gathered first and added in one call; with no risk found, only the headings
        // remain.
        FGrid1->appendRows(rows);
    });
}

}  // namespace velto::margin
