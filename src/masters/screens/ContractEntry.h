#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Contract Specification": adds a single futures contract by hand, shows a
// contract picked in the contract look-up, and deletes the contracts of a
// symbol and expiry.
class ContractEntry : public QDialog {
    Q_OBJECT
public:
    explicit ContractEntry(Session& session, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdRefresh_Click();
    void cmdDelete_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    // Shows the exchange's contract of that name; the fields stay as they are
    // when there is none.
    void getcontdata(const QString& exchange, const QString& contractName);

    QComboBox* cboInstrument = nullptr;  // "Instrument Type"
    QComboBox* cboExchange = nullptr;    // "Exchange"
    QLineEdit* txtSymbol = nullptr;      // "Underlying Symbol"
    QPushButton* cmdHelp = nullptr;      // "F4"
    QLineEdit* txtExpiry = nullptr;      // "Expiry Date"
    QLabel* lblContract = nullptr;       // the looked-up contract's name
    QLineEdit* txtLot = nullptr;         // "Lot Size"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuRefresh = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuExit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Refuses with the message and puts the focus on `field`.
    void refuse(const QString& text, QWidget* field);

    Session& session_;
};

}  // namespace velto::masters
