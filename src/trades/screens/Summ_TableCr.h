#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::trades {

// "Summary Table Creation": the trade summary rebuilt from the whole trade
// book. The exchange, client and date fields are kept for the users who know
// the screen by them; the generation reads none of them.
class Summ_TableCr : public QDialog {
    Q_OBJECT
public:
    explicit Summ_TableCr(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // "Generate"
    void Command2_Click();  // "Exit(Esc)"
    void Command3_Click();  // the client lookup

    QComboBox* Combo1 = nullptr;                                     // "Exchange", left empty
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;  // client, from, to
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::trades
