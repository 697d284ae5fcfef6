/*
 * Lays out a two-column list above an Exit button and grows it by one read-only row with each
 * addRow call.
 */
#include "GSTStatecode.h"

#include "ScreenParts.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

GSTStatecode::GSTStatecode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GSTStatecode"));
    setWindowTitle(QStringLiteral("GST State"));
    setModal(true);
    fpSpread1 = listGrid({QStringLiteral("Code"), QStringLiteral("Detail")}, this);
    cmdExit = button(QStringLiteral("Exit"), this);
    connect(cmdExit, &QPushButton::clicked, this, &GSTStatecode::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fpSpread1);
    layout->addLayout(buttons);
    resize(420, 420);
}

void GSTStatecode::addRow(const QString& code, const QString& detail) {
    // Grid rows count from 0, so the old row count is the index of the added row: at 3 rows,
    // setRows(4) makes row 3, which takes the code.
    const int row = fpSpread1->rows();
    fpSpread1->setRows(row + 1);
    fpSpread1->setText(row, 1, code);
    fpSpread1->setText(row, 2, detail);
    fpSpread1->setReadOnly(grid::Range::row(row), true);
}

}  // namespace velto::masters
