#pragma once

#include "common/Session.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QAction;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::trades {

// "Order File Import": the exchange's order log of a day into the
// session's staging table and the day's summary; Save and Delete keep or drop
// the day's saved log; "Order Summary" opens the order-to-trade report. The
// window asks and shows; OrderFileImport does the work.
class OrderFileImp : public QDialog {
    Q_OBJECT
public:
    explicit OrderFileImp(Session& session, QWidget* parent = nullptr);

    void Command1_Click();        // the file chooser
    void Command2_Click();        // "Import(F9)"
    void Command4_Click();        // "Save"
    void Command5_Click();        // "Delete"
    void Command3_Click();        // "Exit(Esc)"
    void m_FrmOrdtrdper_Click();  // "Order Summary"

    QLineEdit* Text1 = nullptr;  // "Order File"
    QToolButton* Command1 = nullptr;
    QDateEdit* DTP1 = nullptr;   // "Trade Date"
    QLineEdit* Text2 = nullptr;  // "Records"
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* m_FrmOrdtrdper = nullptr;

private:
    Session& session_;
    // The day the session's staging table holds a log of, as this window
    // loaded it: Save files it under that day alone.
    std::optional<QDate> importedFor_;
};

}  // namespace velto::trades
