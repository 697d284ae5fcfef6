#pragma once

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "GST State": the list a posting shows of the codes that failed its checks
// (clients without a GST state code, branches missing from the branch
// master...). The caller adds one row per code, then shows it modal.
class GSTStatecode : public QDialog {
    Q_OBJECT
public:
    explicit GSTStatecode(QWidget* parent = nullptr);

    // A code in column 1 of the next row, and what a check gives beside it in column 2.
    void addRow(const QString& code, const QString& detail = {});

    grid::Grid* fpSpread1 = nullptr;
    QPushButton* cmdExit = nullptr;  // "Exit"
};

}  // namespace velto::masters
