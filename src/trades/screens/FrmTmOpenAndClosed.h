#pragma once

#include "common/Session.h"
#include "trades/editing/TmCloseOut.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::trades {

// "TM Open & Closed": a trading member's NSE positions moved to the reversal
// code at the closing prices. TmCloseOut does the work.
class FrmTmOpenAndClosed : public QDialog {
    Q_OBJECT
public:
    explicit FrmTmOpenAndClosed(Session& session, QWidget* parent = nullptr);

    TmCloseOutRequest request() const;
    void Command1_Click();

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QRadioButton* Option12 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
