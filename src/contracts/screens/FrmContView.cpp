#include "FrmContView.h"

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QVBoxLayout>

namespace velto::contracts {

FrmContView::FrmContView(Session& session, const NoteReportRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmContView"));
    setWindowTitle(QStringLiteral("Contract Note View"));
    Grid1 = new grid::Grid(this);
    Grid1->setReadOnly(grid::Range::all(), true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1);
    resize(640, 480);
    ui::guard([&] {
        auto rows = contractViewQuery(session, request).open(session.db());
        Grid1->setCols(rows.columnCount() + 1);
        Grid1->setRows(1);
        for (int c = 0; c < rows.columnCount(); ++c)
            Grid1->setText(0, c + 1, rows.columnName(c));
        while (rows.next())
            Grid1->addItem(QStringList{rows.text(0), rows.text(1), rows.date(2).toString(QStringLiteral("dd-MM-yyyy")),
                                       rows.text(3)}
                               .join(QLatin1Char('\t')),
                           false);
        Grid1->setReadOnly(grid::Range::all(), true);
        Grid1->autoFit();
    });
}

}  // namespace velto::contracts
