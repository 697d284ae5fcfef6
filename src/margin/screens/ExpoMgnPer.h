#pragma once

#include "common/Session.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::margin {

// "Exposure Margin Percentage  Entry/Edit": the lot sizes and exposure-margin
// percentages of every symbol in one grid, saved together by
// saveExposureMargins. A stored row carries its identity in a hidden column,
// so a save changes exactly the rows edited; the grid reloads after a save.
class ExpoMgnPer : public QDialog {
    Q_OBJECT
public:
    explicit ExpoMgnPer(Session& session, QWidget* parent = nullptr);

    enum Column { InstrumentColumn = 1, LotSizeColumn, PercentColumn, IdColumn, TypeColumn };

    void ShowList();
    void AddRow_Click();
    void DeleteRow_Click();
    void Save_Click();

    QLineEdit* Text1 = nullptr;  // "Symbol"
    grid::Grid* Grid1 = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* CmdAdd = nullptr;
    QPushButton* CmdDelete = nullptr;

private:
    Session& session_;
    QList<qint64> deletions_;  // stored rows removed since the last save
};

}  // namespace velto::margin
