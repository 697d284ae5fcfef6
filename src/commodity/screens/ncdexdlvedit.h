#pragma once

#include "common/Session.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::commodity {

class AllocationFields;
struct AllocationEdit;

// "NCDEX Delivery Edit": the saved allocations of one obligation on one
// date, one of them rewritten (Update) or removed (Delete) through
// DeliveryAllocation.
class ncdexdlvedit : public QDialog {
    Q_OBJECT
public:
    // `obligation` is the obligation's row id; `received` its direction;
    // `date` the date of its allocations.
    ncdexdlvedit(Session& session, qint64 obligation, bool received, const QDate& date, QWidget* parent = nullptr);

    AllocationEdit edit() const;

    void showdata();
    void ref();
    void NETCAL();
    void Grid1_Click(int row, int col);
    void Text5_LostFocus();
    void Command2_Click();  // "&Update"
    void Command4_Click();  // "&Delete"

    QLineEdit* Text1 = nullptr;  // "Report Date"
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    grid::Grid* Grid1 = nullptr;
    AllocationFields* Frame2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "E&xit"

private:
    Session& session_;
    qint64 obligation_;
    int chosen_ = 0;
};

}  // namespace velto::commodity
