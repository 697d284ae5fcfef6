/*
 * Lists the warehouses of one exchange and narrows them as the user types a location. Loading and
 * typing both query through listWarehouses and end in fill, which replaces the kept rows and the
 * grid together. The PickList base calls back through take and clearResults, which set or empty
 * the two result strings.
 */
#include "Warehousehelp.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::commodity {

Warehousehelp::Warehousehelp(Session& session, QString exchange, QWidget* parent)
    : PickList({QString(), QStringLiteral("Warehouse ID"), QStringLiteral("Location")}, {200, 1500, 3000}, parent),
      v_exchange(std::move(exchange)),
      session_(session) {
    setObjectName(QStringLiteral("Warehousehelp"));
    setWindowTitle(QStringLiteral("Warehous Id Help"));
    pickOnAnyColumn();

    Text1 = new QLineEdit(this);
    UpperCaseBox(Text1);
    Command1 = ui::button(QStringLiteral("&Exit"), this);
    connect(Text1, &QLineEdit::textChanged, this, &Warehousehelp::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &Warehousehelp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Location"), this));
    top->addWidget(Text1);
    top->addStretch();
    top->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    resize(420, 380);
    Form_Load();
}

void Warehousehelp::Form_Load() {
    // No location filter at all, whereas Text1_Change passes the box's text even when it has been
    // emptied.
    ui::guard([&] { fill(listWarehouses(session_, v_exchange, std::nullopt)); });
}

void Warehousehelp::Text1_Change() {
    ui::guard([&] { fill(listWarehouses(session_, v_exchange, Text1->text())); });
}

void Warehousehelp::fill(const QList<WarehouseListing>& rows) {
    // Kept in the grid's order, because take looks the picked row up here by position.
    rows_ = rows;
    list(static_cast<int>(rows.size()));
    // Grid row 0 holds the headings, so grid row 3 shows rows[2].
    for (int r = 1; r <= rows.size(); ++r) {
        grid()->setText(r, IdColumn, rows[r - 1].id);
        grid()->setText(r, LocationColumn, rows[r - 1].location);
    }
}

void Warehousehelp::take(int index) {
    v_code = rows_[index].id;
    v_loaction = rows_[index].location;
}

void Warehousehelp::clearResults() {
    v_code.clear();
    v_loaction.clear();
}

}  // namespace velto::commodity
