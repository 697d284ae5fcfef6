#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::masters {

// "Symbol Master": the regular lot and MTM percentage of an instrument type
// and symbol.
class SymbolMst : public QDialog {
    Q_OBJECT
public:
    explicit SymbolMst(Session& session, QWidget* parent = nullptr);

    // Shows the stored lot and percentage of the type and symbol shown.
    void SymbolData(const QString& instrumentType, const QString& symbol);

    void cmdSave_Click();
    void cmdRefresh_Click();
    void cmdExit_Click();
    void cmdSymbol_Click();

    QComboBox* cboIndex = nullptr;     // "Index"
    QLineEdit* txtSymbol = nullptr;    // "Symbol"
    QToolButton* cmdSymbol = nullptr;  // opens the symbol look-up
    QLineEdit* txtLot = nullptr;       // "Regular Lot"
    QLineEdit* txtMtm = nullptr;       // "MTM %"
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clearSymbol();

    Session& session_;
};

}  // namespace velto::masters
