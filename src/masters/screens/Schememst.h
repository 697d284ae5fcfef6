#pragma once

#include "common/Session.h"
#include "masters/SchemeMaster.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "Scheme Master": which brokerage and charge schemes apply to a client, by
// date range. Opened by the client master on its client (the input "client").
class Schememst : public QDialog {
    Q_OBJECT
public:
    Schememst(Session& session, const QString& client, QWidget* parent = nullptr);

    void txtClient_LostFocus();
    void cmdClientHelp_Click();
    void cboRange_Click();    // shows the chosen range's schemes
    void cmdNewSlab_Click();  // "New Slab"
    void cmdSave_Click();     // the button with the tool tip "Refresh"
    void cmdDelete_Click();

    // Grid columns.
    enum Column { SchemeColumn = 1, DescriptionColumn, FlagColumn, ScheduleColumn };

    QLineEdit* txtClient = nullptr;  // "Client Code"
    QPushButton* cmdClientHelp = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboRange = nullptr;  // "Date Range"
    QPushButton* cmdNewSlab = nullptr;
    QLineEdit* txtNewFrom = nullptr;
    QLineEdit* txtNewTo = nullptr;
    grid::Grid* fpSpread1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void buildRanges();
    void refreshGrid();
    SchemeRange selectedRange() const;
    SchemeSave request() const;
    // The new range typed, or none when both boxes are blank; refuses (says
    // why, answers false) a range that is no date or starts too early.
    bool newRange(std::optional<SchemeRange>& range);

    Session& session_;
    QList<SchemeRange> ranges_;
};

}  // namespace velto::masters
