#pragma once

#include "common/Session.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::commodity {

struct AllocationRequest;
class AllocationFields;

// "NCDEX Delivery ": the obligations of a report date allocated to clients.
// The amounts shown are worked out as the fields are left; Save hands the
// allocation to DeliveryAllocation, which works them out again from what
// was entered and stores, posts and shows the same figures.
class ncdexdlv : public QWidget {
    Q_OBJECT
public:
    explicit ncdexdlv(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // The allocation as entered, for the chosen obligation.
    AllocationRequest request() const;

    void Form_Load();
    void showdata();
    void ref();
    void brok(const QString& CCODE, const QString& EXCHANGE);
    void NETCAL();
    void Option_Click();
    void Grid1_Click(int row, int col);
    void Text3_LostFocus();
    void Text5_LostFocus();
    void Command7_Click();
    void Command2_Click();
    void Command3_Click();

    QString EXCHANGE = QStringLiteral("NCDEX");
    // The obligation chosen for editing (ncdexdlvedit reads them).
    qint64 DELVRECV = 0;
    QString DELVDATE, SYM, WHOUSE, isin, settno;
    double net = 0;
    qint64 rowid = 0;
    QDate POSTDATE;

    QLineEdit* Text1 = nullptr;  // "Report Date"
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* Check2 = nullptr;      // "Enable Edit/Delete  Delivery"
    QPushButton* Command8 = nullptr;  // "&View"
    QPushButton* Command2 = nullptr;  // "&Save"
    QPushButton* Command3 = nullptr;  // "&Refresh"
    QPushButton* Command5 = nullptr;  // "E&xit"
    grid::Grid* Grid1 = nullptr;
    AllocationFields* Frame2 = nullptr;
    QLineEdit* Text5 = nullptr;  // client code
    QToolButton* Command7 = nullptr;
    QLineEdit* Text6 = nullptr;  // client name
    QLineEdit* Text2 = nullptr;  // "Delivery Date"
    QLineEdit* Text4 = nullptr;  // "Expiry Date"
    QLabel* Label1 = nullptr;
    QLineEdit* Text3 = nullptr;   // quantity
    QLineEdit* Text7 = nullptr;   // "Delivery price"
    QLineEdit* Text8 = nullptr;   // "Delivery Value"
    QComboBox* Combo1 = nullptr;  // "Sales Tax Form"
    QComboBox* Combo2 = nullptr;  // LST / CST
    QLineEdit* Text11 = nullptr;  // "Sales Tax %"
    QLineEdit* Text12 = nullptr;  // "Prem./Dis. Price Per Qty"
    QLineEdit* Text13 = nullptr;  // "Brokerage %"
    QLineEdit* Text10 = nullptr;  // "Our Ref. No.:"
    QCheckBox* Check1 = nullptr;  // "Service Tax Applied"
    QLineEdit* Text14 = nullptr;  // "Sales Tax"
    QLineEdit* Text15 = nullptr;  // "Prem./Dis."
    QLineEdit* Text16 = nullptr;  // "Brokerage"
    QLineEdit* Text17 = nullptr;  // "Service Tax"
    QLineEdit* Text18 = nullptr;  // "Net Pay/Recived"

private:
    void build();
    bool delivered() const;

    Session& session_;
    ScreenRegistry* registry_;
    int chosen_ = 0;  // the grid row of the obligation being allocated, 0 for none
};

}  // namespace velto::commodity
