#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "SPAN Margin": a client's NCDEX scan risk per symbol on a day.
class SPAN : public QDialog {
    Q_OBJECT
public:
    explicit SPAN(Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1;       // "As on Date"
    QLineEdit* Text2;       // "Client"
    QLineEdit* Text3;       // the client again, beside the look-up
    QPushButton* Command1;  // "Client Help"
    QPushButton* Command3;  // "Show"
    QPushButton* Command2;  // "Close"
    grid::Grid* FGrid1;

    void Command1_Click();
    void Command3_Click();

private:
    Session& session_;
};

}  // namespace velto::margin
