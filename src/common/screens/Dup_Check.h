#pragma once

#include "common/DuplicateChecks.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velto {

// "Duplicate Checking": lists the duplicated contracts, short codes, closing
// rates, exchange user ids or clients' settings rows of one exchange. Opened
// after a duplicate-entry error and from the trade import; nothing is read back.
class Dup_Check : public QDialog {
    Q_OBJECT
public:
    explicit Dup_Check(Session& session, QWidget* parent = nullptr);

    void cmdShow_Click();
    void cmdExit_Click();

    QComboBox* cboExchange = nullptr;
    QRadioButton* optContract = nullptr;
    QRadioButton* optShortCode = nullptr;
    QRadioButton* optClosingRate = nullptr;
    QRadioButton* optUserId = nullptr;
    QRadioButton* optSettings = nullptr;
    QLineEdit* txtDate = nullptr;  // "Closing Rate Date"
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuShow = nullptr;
    QAction* mnuExit = nullptr;
    QTableWidget* Grid1 = nullptr;

private:
    DuplicateKind chosenKind() const;
    void chooseKind(DuplicateKind kind);

    Session& session_;
};

}  // namespace velto
