#pragma once

#include "common/ClientSearch.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto {

// "Client List": the lookup any screen opens, modal, to pick a client or
// ledger account. After it returns, `v_client` holds the picked code (empty
// when nothing was picked) and `v_clname` its name. The window reloads each
// time it is shown, so one object may serve many look-ups.
class clienthelp : public QDialog {
    Q_OBJECT
public:
    explicit clienthelp(Session& session, QWidget* parent = nullptr);

    QString v_client;
    QString v_clname;

    // Rebuilds the list from the search settings.
    void DispData();

    void Form_Load();
    void txtSearch_Change();
    void DataGrid1_Click();
    void DataGrid1_KeyPress(int key);
    void cmdClose_Click();

    // Columns of the list after its hidden row headings; row 0 holds the headings.
    enum Column {
        PickColumn = 1,  // blank: a click or Enter here picks the row
        NameColumn,
        CodeColumn,
        GroupClientColumn,
        GroupColumn,
        BankAccountColumn,
        BankNameColumn,
        PanColumn,
        ColumnCount
    };

    QLineEdit* txtSearch = nullptr;    // "Search"
    QComboBox* cboSearchOn = nullptr;  // "Search On"
    QComboBox* cboGroup = nullptr;     // "Group"
    QComboBox* cboBranch = nullptr;    // "Branch"
    grid::Grid* DataGrid1 = nullptr;
    QPushButton* cmdClose = nullptr;

    // "Close", Esc and the frame's close box alike: nothing picked.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pick();

    Session& session_;
};

}  // namespace velto
