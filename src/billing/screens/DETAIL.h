#pragma once

#include "common/Session.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Client Taxes Detail ": the day's clients exempt from a charge, shown
// before a bill run computes the charges; the user goes on or stops the run.
class DETAIL : public QDialog {
    Q_OBJECT
public:
    DETAIL(Session& session, const QDate& tradeDate, const QString& exchange, const QString& client,
           QWidget* parent = nullptr);

    // True after "Continue"; false after "&Exit", the close box or Escape,
    // whatever an earlier showing answered.
    bool cont = false;

    void showdata();
    void Command2_Click();  // "Continue"
    void Command1_Click();  // "&Exit"
    void reject() override;

    QLabel* Label4 = nullptr;     // "Trade_date"
    QLineEdit* Text1 = nullptr;   // the trade date
    QLineEdit* Text2 = nullptr;   // the selective client
    QCheckBox* Check1 = nullptr;  // "Tax1 Include"
    QCheckBox* Check2 = nullptr;  // "Tax2 Include"
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    grid::Grid* grid = nullptr;

private:
    Session& session_;
    QDate tradeDate_;
    QString exchange_;
    QString client_;
};

}  // namespace velto::billing
