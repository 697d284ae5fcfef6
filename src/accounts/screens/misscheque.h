#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Missing Cheque": the ledger postings of one exchange whose cheque number
// lies in a range, so that the gaps of a cheque book show. ChequeSearch does
// the work.
class misscheque : public QDialog {
    Q_OBJECT
public:
    explicit misscheque(Session& session, QWidget* parent = nullptr);

    QString v_exch;
    QLineEdit* Text1;  // "Cheque No. From"
    QLineEdit* Text2;  // "Cheque No To"
    grid::Grid* Grid1;
    QPushButton* Command1;  // "&Show (F8)"
    QPushButton* Command2;  // "&Exit (Esc)"

    void Command1_Click();

private:
    Session& session_;
};

}  // namespace velto::accounts
