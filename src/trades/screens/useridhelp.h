#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "Branch UserId List": the rows of one kind of the terminal user-id master
// of the caller's exchange, narrowed as the user types the beginning of a
// user id. A viewer: it hands nothing back.
class useridhelp : public QDialog {
    Q_OBJECT
public:
    explicit useridhelp(Session& session, QWidget* parent = nullptr);

    QString v_type;  // the kind's letter; empty for "Branch Id"
    QString v_ex;    // the caller's exchange

    void ShowList();

    QLineEdit* Text1 = nullptr;  // "User ID"
    grid::Grid* DataGrid1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Session& session_;
};

}  // namespace velto::trades
