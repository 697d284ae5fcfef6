/*
 * Lists the margin and transaction fee entries of one exchange for picking. The constructor reads
 * them once into rows_, sizes the list to match and copies each entry into its grid row; picking
 * itself is left to PickList.
 */
#include "MgrTrnFeeHelp.h"

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

MgrTrnFeeHelp::MgrTrnFeeHelp(Session& session, const QString& exchange, QWidget* parent)
    : PickList({QStringLiteral("Code"), QStringLiteral("Date From"), QStringLiteral("Date To"),
                QStringLiteral("Trxn Fee %")},
               {1000, 1500, 1500, 1800}, parent),
      v_exch(exchange) {
    setObjectName(QStringLiteral("MgrTrnFeeHelp"));
    setWindowTitle(QStringLiteral("Margin & Transaction Fee"));
    pickOnAnyColumn();
    auto* exit = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(exit, &QPushButton::clicked, this, &MgrTrnFeeHelp::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid(), 1);
    layout->addWidget(exit);
    resize(520, 400);
    // Guarded on its own, so the list below is still set up, with no rows, if the reading fails.
    ui::guard([&] { rows_ = marginFeeListing(session, v_exch); });
    list(static_cast<int>(rows_.size()));
    // Grid rows count from 1 and rows_ from 0, so grid row 1 shows rows_[0]. A date that is not
    // valid gives an empty cell.
    for (int row = 1; row <= rows_.size(); ++row) {
        const MarginFeeListing& r = rows_[row - 1];
        grid()->setText(row, kPickColumn, r.client);
        grid()->setText(row, kPickColumn + 1, r.range.from.toString(QStringLiteral("dd-MM-yyyy")));
        grid()->setText(row, kPickColumn + 2, r.range.to.toString(QStringLiteral("dd-MM-yyyy")));
        grid()->setText(row, kPickColumn + 3, r.perLakh);
    }
}

}  // namespace velto::margin
