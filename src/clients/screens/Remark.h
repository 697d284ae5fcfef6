#pragma once

#include "clients/ClientRemarks.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::clients {

// "Remark Master": the catalogue of standard remarks (right half) and the
// remarks recorded against clients (left half, "Remark Maintenance").
class Remark : public QDialog {
    Q_OBJECT
public:
    explicit Remark(Session& session, QWidget* parent = nullptr);

    void ShowRemarkDetail();                     // the catalogue list
    void ShowRemarkData(const QString& client);  // the remarks list

    // Left half.
    void txtCode_LostFocus();
    void cmdClientHelp_Click();
    void txtRemarkNo_LostFocus();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void Grid1_Click(int row);
    // Right half.
    void txtSrNo_LostFocus();
    void cmdMstSave_Click();
    void cmdMstDelete_Click();
    void cmdMstRefresh_Click();

    enum RemarkColumn { DateColumn = 1, NumberColumn, NoteColumn, CodeColumn, IdColumn };
    enum CatalogueColumn { SrNoColumn = 1, NarrColumn };

    QLineEdit* txtCode = nullptr;  // "Client Code"
    QPushButton* cmdClientHelp = nullptr;
    QLineEdit* txtName = nullptr;        // "Client Name"
    QLineEdit* txtDate = nullptr;        // "Rec. Date"
    QLineEdit* txtRemarkNo = nullptr;    // "Remark"
    QPlainTextEdit* txtNote = nullptr;   // "Note"
    QLineEdit* txtRemarkNarr = nullptr;  // "Remark Narr"
    QPushButton *cmdSave = nullptr, *cmdDelete = nullptr, *cmdRefresh = nullptr;
    grid::Grid* Grid1 = nullptr;  // the remarks

    QLineEdit* txtSrNo = nullptr;  // "Remark No."
    QLineEdit* txtNarr = nullptr;  // "Narr."
    QPushButton *cmdMstSave = nullptr, *cmdMstDelete = nullptr, *cmdMstRefresh = nullptr, *cmdExit = nullptr;
    QLineEdit* txtSearch = nullptr;  // "Search Sr."
    grid::Grid* Grid2 = nullptr;     // the catalogue

private:
    QDate recordDay() const;
    // Empties the list down to ten rows, or one more than it will hold.
    static void sizeList(grid::Grid* list, qsizetype entries);

    Session& session_;
    RemarkCatalogue catalogue_;
    ClientRemarks remarks_;
};

}  // namespace velto::clients
