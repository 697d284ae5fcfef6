#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// "Query Help": the saved statements, filtered by the start of their name
// as it is typed; a click or Enter on a row picks it.
class queryhelp : public QDialog {
    Q_OBJECT
public:
    explicit queryhelp(Session& session, QWidget* parent = nullptr);

    // The picked row's name and statement; empty until a row is picked.
    QString v_Name, v_query;
    bool picked() const { return picked_; }

    QLineEdit* Text1 = nullptr;  // "Query Name"
    grid::Grid* DataGrid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Close"

private:
    void list();
    void pick(int row);

    Session& session_;
    bool picked_ = false;
};

}  // namespace velto::utilities
