#pragma once

#include "common/ColumnLimits.h"
#include "common/Session.h"
#include "masters/TradingMemberCodes.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "TM Master": maps other members' TM ids (left), custodial participants' CP
// codes (middle) and code pairs (right) to the firm's clients, per exchange.
class tmmaster : public QDialog {
    Q_OBJECT
public:
    explicit tmmaster(Session& session, QWidget* parent = nullptr);

    // Left panel: TMMASTER.
    void cmdSave1_Click();
    void cmdDelete1_Click();
    void cmdHelp1_Click();
    void txtTMID_LostFocus();
    void txtClientCode_LostFocus();
    void Grid1_Click(int row, int col);
    // Middle panel: TM_CUST.
    void cmdSave2_Click();
    void cmdDelete2_Click();
    void cmdHelp2_Click();
    void Text2_LostFocus();
    void Text4_LostFocus();
    void Grid2_Click(int row, int col);
    // Right panel: CP_TMMST.
    void cmdSave3_Click();
    void cmdDelete3_Click();
    void cmdHelp3_Click();
    void Text9_LostFocus();
    void Grid3_Click(int row, int col);
    void Option_Click(PairMode mode);

    QComboBox* Combo1 = nullptr;   // "Exchange"
    QLineEdit* txtTMID = nullptr;  // "TM Id"
    QLineEdit* Text1 = nullptr;    // "Ucc Code"
    QLineEdit* txtClientCode = nullptr;
    QLineEdit* TxtName = nullptr;
    QPushButton* cmdHelp1 = nullptr;  // "F3"
    QPushButton* cmdSave1 = nullptr;
    QPushButton* cmdDelete1 = nullptr;
    QPushButton* cmdExit = nullptr;
    grid::Grid* Grid1 = nullptr;

    QComboBox* Combo2 = nullptr;
    QLineEdit* Text2 = nullptr;  // "CP Code"
    QLineEdit* Text4 = nullptr;  // "Client Code"
    QLineEdit* Text3 = nullptr;  // "Client Name"
    QPushButton* cmdHelp2 = nullptr;
    QPushButton* cmdSave2 = nullptr;
    QPushButton* cmdDelete2 = nullptr;
    grid::Grid* Grid2 = nullptr;

    QRadioButton* Option1 = nullptr;  // "TM+UCC"
    QRadioButton* Option2 = nullptr;  // "CP+TM"
    QRadioButton* Option3 = nullptr;  // "CP+UCC"
    QComboBox* Combo3 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Text10 = nullptr;  // the pair's first code
    QLineEdit* Text11 = nullptr;  // its second code
    QLineEdit* Text9 = nullptr;   // "Client Code"
    QLineEdit* Text12 = nullptr;  // the client's name
    QPushButton* cmdHelp3 = nullptr;
    QPushButton* cmdSave3 = nullptr;
    QPushButton* cmdDelete3 = nullptr;
    grid::Grid* Grid3 = nullptr;

private:
    QWidget* leftPanel();
    QWidget* middlePanel();
    QWidget* rightPanel();
    void Form_Load();
    // What the left and middle panels share: the exchange, the code, the
    // client and his name, the message of a missing code, the grid, and the
    // save and delete of the panel's table.
    struct CodePanel {
        QComboBox* exchange;
        QLineEdit* code;
        QLineEdit* client;
        QLineEdit* name;
        const char* codeMissing;
        grid::Grid* grid;
        QList<CodeRow> (*rows)(const Session&);
        std::function<void()> save;
        std::function<int()> remove;
    };
    CodePanel leftCodes();
    CodePanel middleCodes();
    bool refuseEmptyCodes(const CodePanel& panel);
    void saveCodes(const CodePanel& panel);
    void deleteCodes(const CodePanel& panel);
    void fillGrid1();
    void fillGrid2();
    void fillCodeGrid(grid::Grid* grid, const QList<CodeRow>& rows);
    void fillGrid3();
    PairMode mode() const;
    // The client code of a save: refused (and the focus put back) when it is
    // not a client.
    bool isClient(QLineEdit* code);
    bool refuseEmpty(QLineEdit* field, const char* message);
    void showMessage(const QString& text);
    bool confirmDelete();
    // After a delete: how it went.
    void reportDeleted(int rows);
    void checkClientCode(QLineEdit* code, QLineEdit* name);
    void lookUpClient(QLineEdit* code, QLineEdit* name);

    Session& session_;
    // What the pairs' columns hold: the two code fields take their mode's widths.
    std::unique_ptr<ColumnLimits> pairLimits_;
};

}  // namespace velto::masters
