#pragma once

#include "commodity/delivery/DeliveryCharges.h"
#include "common/Session.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace velto::commodity {

// The allocation's fields, as the allocation and the edit screens lay them
// out, and the figures they show.
class AllocationFields : public QGroupBox {
    Q_OBJECT
public:
    explicit AllocationFields(QWidget* parent);

    // Every field but the report date emptied, the sales-tax lists on blank.
    void ref();
    // The amounts of the fields as they stand, the service tax at the rate of
    // the delivery date.
    DeliveryCharges charges(const Session& s, double multiplier, DeliveryDirection direction) const;
    void show(const DeliveryCharges& c);
    // Whether the quantity and the rates hold numbers or nothing; the first
    // box that holds other text is named and takes the focus.
    bool holdNumbers();
    // The delivery date of Text2; invalid when it holds none.
    QDate deliveryDate() const;

    QLineEdit* Text5 = nullptr;  // client code
    QToolButton* Command7 = nullptr;
    QLineEdit* Text6 = nullptr;  // client name
    QLineEdit* Text2 = nullptr;  // "Delivery Date"
    QLineEdit* Text4 = nullptr;  // "Expiry Date"
    QLabel* Label1 = nullptr;
    QLineEdit* Text3 = nullptr;   // quantity
    QLineEdit* Text7 = nullptr;   // "Delivery price"
    QLineEdit* Text8 = nullptr;   // "Delivery Value"
    QComboBox* Combo1 = nullptr;  // "Sales Tax Form"
    QComboBox* Combo2 = nullptr;  // LST / CST
    QLineEdit* Text11 = nullptr;  // "Sales Tax %"
    QLineEdit* Text12 = nullptr;  // "Prem./Dis. Price Per Qty"
    QLineEdit* Text13 = nullptr;  // "Brokerage %"
    QLineEdit* Text10 = nullptr;  // "Our Ref. No.:"
    QCheckBox* Check1 = nullptr;  // "Service Tax Applied"
    QLineEdit* Text14 = nullptr;  // "Sales Tax"
    QLineEdit* Text15 = nullptr;  // "Prem./Dis."
    QLineEdit* Text16 = nullptr;  // "Brokerage"
    QLineEdit* Text17 = nullptr;  // "Service Tax"
    QLineEdit* Text18 = nullptr;  // "Net Pay/Recived"
};

}  // namespace velto::commodity
