#pragma once

#include "common/Session.h"
#include "masters/prices/ClosingRateEntry.h"

#include <QDialog>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::grid {
class Grid;
}

namespace velto::masters {

// "Closing Rate Entry": a day's closing prices of an exchange typed or
// corrected in a grid (or the fair prices kept beside them), and the
// reference rates of the cross-currency pairs, typed or imported from the
// bank's rate file.
class rateentry : public QDialog {
    Q_OBJECT
public:
    explicit rateentry(Session& session, QWidget* parent = nullptr);

    void Command1_Click();   // "Show(F8)"
    void Command2_Click();   // "Save(F9)"
    void Command3_Click();   // "Exit(Esc)"
    void Command4_Click();   // the symbol look-up
    void Command7_Click();   // the rates' "Show"
    void Command8_Click();   // the rates' "Save"
    void Command9_Click();   // the rate file's "Proceed"
    void Command10_Click();  // the rate file's dialog
    void Label8_Click();     // the bank's archive of rates

    enum PriceColumn { SymbolColumn = 1, ExpiryColumn, PriceColumn, StrikeColumn, OptionColumn, InstrumentColumn };
    enum RateColumn { RateSymbolColumn = 1, RbiRateColumn };

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text2 = nullptr;   // "Trade Date"
    QLineEdit* Text1 = nullptr;   // "Symbol"
    QToolButton* Command4 = nullptr;
    QCheckBox* Check1 = nullptr;  // "Remove Closing Price"
    QCheckBox* Check2 = nullptr;  // "Fair Price"
    QCheckBox* Check3 = nullptr;  // "Fair Price 2"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    grid::Grid* Grid1 = nullptr;
    grid::Grid* Grid2 = nullptr;
    QLineEdit* Text4 = nullptr;  // "RBI Ref.File"
    QToolButton* Command10 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QLabel* Label8 = nullptr;  // the archive's address
    QAction* m_show = nullptr;
    QAction* m_save = nullptr;
    QAction* m_exit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The day of "Trade Date", or nothing after saying why there is none.
    std::optional<QDate> tradeDate();
    PriceScope scope(const QDate& day) const;
    void tell(const RunResult& result);

    Session& session_;
    // What the price grid holds: a save writes only this.
    std::optional<PriceScope> loaded_;
    QString archivePage_;
};

}  // namespace velto::masters
