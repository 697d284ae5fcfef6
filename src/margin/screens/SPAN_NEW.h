#pragma once

#include "common/Session.h"
#include "margin/span/SpanMarginShow.h"
#include "margin/span/SpanRun.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Clientwise Margin": the day's SPAN and exposure margin of every client
// (SpanRun), shown client-wise or symbol-wise, viewed and printed.
class SPAN_NEW : public QDialog {
    Q_OBJECT
public:
    explicit SPAN_NEW(Session& session, QWidget* parent = nullptr);

    span::SpanRunRequest request() const;
    span::SpanMarginRows layoutChosen() const;

    void Command1_Click();  // Client Help
    void Command3_Click();  // Calculate(F9)
    void Command4_Click();  // Dos Print(F12)
    void Command5_Click();  // View(F11)
    void Command6_Click();  // Show(F8)

    QLineEdit* Text1 = nullptr;       // "As on Date"
    QLineEdit* Text2 = nullptr;       // "Client"
    QLineEdit* Text4 = nullptr;       // "Near Expiry"
    QCheckBox* Check1 = nullptr;      // "Calculate for MG13 Posting"
    QCheckBox* Check2 = nullptr;      // "Include Premium Margin"
    QRadioButton* Option1 = nullptr;  // "Clientwise"
    QRadioButton* Option2 = nullptr;  // "Symbolwise"
    grid::Grid* FGrid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr;

private:
    // The As on Date as a date; says "Invalid Date" when it reads as none.
    std::optional<QDate> asOnDate();

    Session& session_;
};

// The headings of the SPAN margin grids, from column 1.
QStringList spanGridHeadings();

}  // namespace velto::margin
