#pragma once

#include "common/Session.h"
#include "margin/CommodityMarginPosting.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::margin {

// "Margin Posting" of the commodity desk: the day's daily (MG13) or
// additional margin of MCX or NCDEX posted over the reversed earlier day,
// or a posted day taken back out ("Delete Only").
class marpos : public QWidget {
    Q_OBJECT
public:
    explicit marpos(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;      // "Margin Type": "MG13", "Additional"
    QComboBox* Combo2;      // "Exchange"
    QLineEdit* Text1;       // "Current Margin Posting"
    QLineEdit* Text2;       // "Reverse of Margin Date"
    QLineEdit* Text3;       // "Margin Control Code"
    QCheckBox* Check2;      // "Include MTM Value"
    QCheckBox* Check1;      // "Delete Only"
    QPushButton* Command1;  // "&Start"
    QPushButton* Command2;  // "&Exit"

    // The request the boxes describe; a date that does not read is none.
    CommodityMarginRequest request() const;

    void Combo2_Click();
    // Entering the reversal date proposes the exchange's previous working day.
    void Text2_GotFocus();
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
};

}  // namespace velto::margin
