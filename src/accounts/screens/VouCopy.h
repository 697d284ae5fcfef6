#pragma once

#include "accounts/VoucherCopy.h"
#include "common/Session.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Voucher Copy": a voucher copied to a new date, and released journal
// lines copied to their companion accounts ("P" and the code).
class VouCopy : public QWidget {
    Q_OBJECT
public:
    explicit VouCopy(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Proceed"
    void Command3_Click();  // "Show"
    void Command4_Click();  // "Copy"
    // The companion columns of a row follow its Select box.
    void refreshCompanion(int row);

    QLineEdit* Text1 = nullptr;  // the existing voucher's "Date"
    QLineEdit* Text2 = nullptr;  // "Voucher No"
    QLineEdit* Text4 = nullptr;  // the new voucher's "Date"
    QLineEdit* Text3 = nullptr;  // "Vou Date" of the journal lines
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    grid::Grid* Grid3 = nullptr;

private:
    Session& session_;
    QList<CompanionLine> listed_;
};

}  // namespace velto::accounts
