#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Export/Import CF Trades": a day's carried-forward trades out to a file in
// the trade-file layout and back in. CfTradeFile does the work.
class expcf : public QDialog {
    Q_OBJECT
public:
    explicit expcf(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();
    void Command1_Click();  // the file
    void Command2_Click();  // export
    void Command4_Click();  // import
    void import_corvex();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit *Text1 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
