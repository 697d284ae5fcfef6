#pragma once

#include "accounts/VoucherEditList.h"
#include "common/Session.h"
#include "common/screens/ScreenRegistry.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Edit(New)": the lines of a day's vouchers, unreleased or released;
// a click on a line's pick cell answers its voucher to voucher entry with
// {type, controlNo, date, number, posted, exchange} as Show listed it.
class VouEditNew : public QWidget, public AnsweringScreen {
    Q_OBJECT
public:
    explicit VouEditNew(Session& session, const QString& exchange = {}, QWidget* parent = nullptr);

    void Command1_Click();  // "&Show"
    void FGrid1_Click(int row, int col);
    ScreenAnswer answer() const override { return answer_; }

    QComboBox* Combo2 = nullptr;  // "Exchange"
    QDateEdit* DTP1 = nullptr;    // "Voucher Date"
    QComboBox* Combo1 = nullptr;  // "Voucher Type"
    QLineEdit* Text3 = nullptr;   // "Voucher No"
    QCheckBox* Check1 = nullptr;  // "UnPosted Only"
    grid::Grid* FGrid1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Session& session_;
    EditListRequest shown_;  // what the listed lines were read with
    QList<EditListLine> listed_;
    ScreenAnswer answer_;
};

}  // namespace velto::accounts
