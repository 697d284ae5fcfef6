#pragma once

#include "common/Session.h"
#include "trades/TradeIgnoreList.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Trade Ignore": adds a trading member's client code to the list whose
// trades the BSE imports never book. TradeIgnoreList does the work.
class trd_ignore : public QDialog {
    Q_OBJECT
public:
    explicit trd_ignore(Session& session, QWidget* parent = nullptr);

    // The pair as the fields give it.
    TradeIgnoreEntry request() const;

    void cmdSave_Click();
    void cmdExit_Click();

    QLineEdit* txtTmid = nullptr;      // "Tmid "
    QLineEdit* txtCode = nullptr;      // "Trading Code"
    QComboBox* cboExchange = nullptr;  // "Exchange"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
