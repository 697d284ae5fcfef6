#pragma once

#include "commodity/delivery/McxDelivery.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::grid {
class Grid;
}

namespace velto::commodity {

// " Delivery Entry/Edit" of the MCX desk: a day's delivery lines keyed in a
// grid, saved (and posted) together, listed again, edited and deleted.
// McxDelivery does the work.
class mcxdelventry : public QDialog {
    Q_OBJECT
public:
    explicit mcxdelventry(Session& session, QWidget* parent = nullptr);

    enum Column {
        ClientColumn = 1,
        NameColumn,
        ContractColumn,
        QtyColumn,
        PriceColumn,
        BrokColumn,
        OrgClientColumn,
        TagColumn,
        SerialColumn,
    };

    // The unposted lines that match the window's fields into the grid.
    void showdata();
    void SAVEDATA();
    void UPDATEDATA();

    void Command1_Click();  // "&Add"
    void Command2_Click();  // "&Save" / "&Update"
    void Command3_Click();  // "&Refresh"
    void Command4_Click();  // "&Delete"
    void Command6_Click();  // the contract filter's look-up
    void Command7_Click();  // the client filter's look-up
    void Command8_Click();  // "&View"
    void Command9_Click();  // "&Edit"
    void Check1_Click();
    // The look-ups of the "Client Code" and "Contract Name" cells.
    void lookUp(int row, int col, bool moveOn);
    void leftCell(int row, int col);

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Delivery Date"
    QLineEdit* Text2 = nullptr;   // "Expiry Date"
    QLineEdit* Text3 = nullptr;   // "Posting Date"
    QCheckBox* Check1 = nullptr;  // "Posting "
    QLineEdit* Text4 = nullptr;   // "Contract"
    QToolButton* Command6 = nullptr;
    QLineEdit* Text5 = nullptr;  // the client filter
    QToolButton* Command7 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;  // "E&xit"
    grid::Grid* Grid1 = nullptr;

private:
    void build();
    void setUpGrid();
    bool CHECKDATA();
    // The header row and `rows` - 1 empty lines, the cursor in the first.
    void resetGrid(int rows);
    McxDeliveryRequest request() const;
    // Listed lines are only looked at and picked until "&Edit"; keyed and
    // edited ones are typed into, the name and brokerage filled for them.
    void setEditable(bool editable);
    // Shows the message of a result, if it has one.
    void tell(const RunResult& r);
    void validate(const QString& text);

    Session& session_;
    McxDelivery delivery_;
    bool resetting_ = false;
    bool editable_ = false;
    // Whether the user has picked a line since the grid was last filled:
    // "&Delete" takes no line the user did not aim at.
    bool picked_ = false;
};

}  // namespace velto::commodity
