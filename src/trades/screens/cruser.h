#pragma once

#include "common/Session.h"
#include "trades/editing/UserIdMaster.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::trades {

// "User ID Maintenance": one kind of row of the terminal user-id master at a
// time, for one exchange, with the list of its rows beside the fields.
// UserIdMaster does the work.
class cruser : public QDialog {
    Q_OBJECT
public:
    explicit cruser(Session& session, QWidget* parent = nullptr);

    UserIdKind kind() const;
    UserIdSearch searchColumn() const;
    // The values the fields hand to the master.
    UserIdEntry request() const;

    void idshow();  // the list of the kind, without search
    void showList(const QString& search);
    void showdata();  // the fields from the row of the typed user id
    void ref();       // empties the fields but the user id, row id and search
    void kindChosen(UserIdKind kind);
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Text4_LostFocus();
    void Text8_Change();
    void Grid1_Click(int row);
    void Command1_Click();  // client look-up
    void Command2_Click();  // save
    void Command3_Click();  // delete
    void Command6_Click();  // the user-id list
    void mnuReverseCode_Click();

    // The list's columns after its hidden row headings.
    enum Column {
        UserColumn = 1,
        ClientColumn,
        ProColumn,
        ReverseColumn,
        CtclColumn,
        PrefixColumn,
        RemarksColumn,
        RowIdColumn,
        ColumnCount
    };

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr,
                 *Option11 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text11 = nullptr;
    QRadioButton *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr, *Option9 = nullptr, *Option10 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr, *Command6 = nullptr;

private:
    // Whether the client code of `box` is in the client master; says
    // "Invalid Client Code" and empties the box when not.
    bool checkClient(QLineEdit* box);
    void afterChange(const RunResult& result);

    Session& session_;
    UserIdMaster master_;
};

}  // namespace velto::trades
