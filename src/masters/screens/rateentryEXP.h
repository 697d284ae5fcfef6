#pragma once

#include "common/Session.h"

#include <QDate>
#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "Closing Rate Entry(On Expiry)": the symbols' closing rates of an expiry
// day, shown, typed and saved per day and exchange.
class rateentryEXP : public QDialog {
    Q_OBJECT
public:
    explicit rateentryEXP(Session& session, QWidget* parent = nullptr);

    void cmdShow_Click();  // "Show(F8)"
    void cmdSave_Click();  // "Save(F9)"

    enum Column { SymbolColumn = 1, RateColumn };

    QComboBox* cboExchange = nullptr;  // "Exchange"
    QLineEdit* txtDate = nullptr;      // "Expiry Date"
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;  // "Exit(Esc)"
    grid::Grid* fpSpread1 = nullptr;
    QCheckBox* chkRemove = nullptr;  // "Remove Closing Price"
    QAction* mnuShow = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;

private:
    // Whether the day is locked for the user on the exchange; says so when it is.
    bool refuseLocked(const QDate& day, const QString& exchange);

    Session& session_;
    // The day and exchange the grid shows; a save writes only those.
    QDate shownDay_;
    QString shownExchange_;
};

}  // namespace velto::masters
