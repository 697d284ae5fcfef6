#pragma once

#include "clients/IntroBrokRanges.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::clients {

// "Intro Brok Master": a client's introducer percentage on one exchange over
// a chain of date ranges. The client master writes the client into Text1 and
// its exchange into Combo1 and calls showdata before showing it modal.
class IntroMaster : public QDialog {
    Q_OBJECT
public:
    explicit IntroMaster(Session& session, QWidget* parent = nullptr);

    void showdata();
    void cmdAddRow_Click();   // "Add Row"
    void cmdSave_Click();     // "Save(F9)"
    void cmdDelete_Click();   // "Delete"
    void cmdRefresh_Click();  // "Refresh(F2)"
    // Leaving the exchange box with another exchange than the grid shows.
    void Combo1_LostFocus();
    // Leaving the client box with another client than the grid shows.
    void Text1_LostFocus();
    // The grid reports the date cell being left; `cancel` keeps the cursor there.
    void Grid_LeaveCell(int row, int col, bool& cancel);

    enum Column { DateFrom = 1, DateTo, IntroPercent };

    QLineEdit* Text1 = nullptr;   // "Client"
    QComboBox* Combo1 = nullptr;  // "Exchange"
    QPushButton* cmdAddRow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;
    grid::Grid* Grid1 = nullptr;

    // The ranges as the grid holds them.
    QList<IntroRange> gridRanges() const;

private:
    void showRanges(const QList<IntroRange>& ranges);
    void appendRange(const IntroRange& range);

    Session& session_;
    IntroBrokRanges store_;
    // Save and Delete act on the client and exchange the grid was loaded
    // for, even when a box was typed over and not yet left (F9 from the box).
    QString shownClient_;
    QString shownExchange_;
};

}  // namespace velto::clients
