#pragma once

#include "billing/clearing/ChargePosting.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Clearing Charge Posting": the clearing charge of a period computed per
// client ("Show"), corrected on the grid ("UPDATE") and posted as GST
// invoices ("Posting"), or the posting of a date deleted.
class PLEDGE_TXN_COM : public QDialog {
    Q_OBJECT
public:
    // "Clearing Charges Entry" opens through `registry`, which asks the
    // user's rights as the menu does.
    explicit PLEDGE_TXN_COM(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    clearing::ChargeRequest chargeRequest() const;
    clearing::ChargePostingRequest postingRequest() const;

    void Form_Load();
    void showdata_QUT();     // Show: the clearing charge, or the pledge charges of their types
    void Command2_Click();   // UPDATE
    void Command4_Click();   // Posting
    void mnucEntry_Click();  // "Clearing Charges Entry"

    QComboBox* Combo1 = nullptr;  // charge type
    QComboBox* Combo2 = nullptr;  // exchange
    QLineEdit* Text1 = nullptr;   // "From"
    QLineEdit* Text2 = nullptr;   // "To"
    QLineEdit* Text3 = nullptr;   // "Code"
    QLineEdit* Text4 = nullptr;   // "Control A/C"
    QLineEdit* Text5 = nullptr;   // "Posting Date"
    QLineEdit* Text6 = nullptr;   // "Working Days"
    QCheckBox* Check2 = nullptr;  // "Delete Posting"
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Show(F8)"
    QPushButton* Command2 = nullptr;  // "UPDATE"
    QPushButton* Command4 = nullptr;  // "Posting"
    QPushButton* Command5 = nullptr;  // "&Exit(Esc)"

private:
    void fillGrid(const QList<clearing::ChargeGridRow>& rows);
    void showPledge();
    void chargesNotDefined(const QStringList& codes);

    Session& session_;
    ScreenRegistry* registry_;
    // What this opening's last Show left in the work table.
    std::optional<clearing::ChargeWork> lastShow_;
};

}  // namespace velto::billing
