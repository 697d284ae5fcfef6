#pragma once

#include "commodity/warehouses/WarehouseMaster.h"
#include "common/screens/PickList.h"

class QLineEdit;
class QPushButton;

namespace velto::commodity {

// "Warehous Id Help": picks a warehouse by the beginning of its location.
// Closed without a pick it leaves the code and location empty.
class Warehousehelp : public PickList {
    Q_OBJECT
public:
    // `v_exchange` empty lists the warehouses of every exchange.
    Warehousehelp(Session& session, QString v_exchange, QWidget* parent = nullptr);

    QString v_code;      // WAREHOUSEID picked
    QString v_loaction;  // its LOCATION
    const QString v_exchange;

    void Form_Load();
    void Text1_Change();

    enum Column { MarkColumn = kPickColumn, IdColumn, LocationColumn };

    QLineEdit* Text1 = nullptr;       // "Location"
    QPushButton* Command1 = nullptr;  // "&Exit"

protected:
    void take(int index) override;
    void clearResults() override;

private:
    void fill(const QList<WarehouseListing>& rows);

    Session& session_;
    QList<WarehouseListing> rows_;
};

}  // namespace velto::commodity
