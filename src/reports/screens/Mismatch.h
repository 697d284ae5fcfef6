#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "User Count Report": the imported trades per day, client, terminal user
// id and the client code the exchange recorded, so that a trade booked
// under another code shows as a line of its own.
class Mismatch : public QDialog {
    Q_OBJECT
public:
    explicit Mismatch(Session& session, QWidget* parent = nullptr);

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;  // "Date Range" twice, "ClientCode"
    QPushButton *Command5 = nullptr, *Command2 = nullptr, *Command6 = nullptr, *Command4 = nullptr;
    grid::Grid* Grid3 = nullptr;

    void showdata();
    void Command5_Click();
    void Command6_Click();

private:
    void layOut();

    Session& session_;
};

}  // namespace velto::reports
