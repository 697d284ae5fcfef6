#pragma once

#include "common/Session.h"
#include "utilities/frontoffice/PositionLayouts.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::db {
class Connection;
}

namespace velto::utilities {

// "Position Export for Velto(Marbly)": one exchange's open positions in the
// comma, PS03 or Symphony layout.
class PositionExp : public QDialog {
    Q_OBJECT
public:
    explicit PositionExp(Session& session, QWidget* parent = nullptr);

    void Combo1_Click();     // the exchange's trading-member code into "Trading Member"
    void Text1_LostFocus();  // the date checked, the file name proposed again
    void Command2_Click();   // "E&xport (F7)"
    frontoffice::PositionExport request() const;

    QComboBox* Combo1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr;
    QLabel* status = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
};

// "Client Upload": the FT client list, position file and deposit file.
class clupload : public QDialog {
    Q_OBJECT
public:
    explicit clupload(Session& session, QWidget* parent = nullptr);

    void Command3_Click();  // the client list
    void Command1_Click();  // the position file
    void Command2_Click();  // the deposit file
    // The position file in the dealer, HYQ and KuvoPlanex layouts.
    void dealer();
    void HYQ();
    void KuvoPlanex();
    // Both default file names from the exchange and the as-on date.
    void proposeFileNames();
    frontoffice::PositionExport positionRequest(frontoffice::PositionLayout layout) const;

    QComboBox* Combo1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QCheckBox *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr;

private:
    void exportPositions(frontoffice::PositionLayout layout);
    void browse(QLineEdit* box);

    Session& session_;
};

// "Deposit File Export": the clients' balances for the Quendrix or ODIN
// front-office systems.
class DepositExp : public QDialog {
    Q_OBJECT
public:
    explicit DepositExp(Session& session, QWidget* parent = nullptr);

    void Command2_Click();  // "E&xport (F9)"

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* status = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
};

// Opens the company database a typed data source names with the
// installation's credentials for that server; throws with the reason.
using SecondDatabaseConnector =
    std::function<std::unique_ptr<db::Connection>(const Session& s, const QString& dataSource)>;

// "Party Master Export": another company database's client master as
// comma-separated lines.
class clnt_export : public QDialog {
    Q_OBJECT
public:
    clnt_export(Session& session, SecondDatabaseConnector opener, QWidget* parent = nullptr);
    ~clnt_export() override;

    void Command3_Click();  // "Connect"
    void Command1_Click();  // "E&xport"

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
    SecondDatabaseConnector connect_;
    std::unique_ptr<db::Connection> second_;
};

}  // namespace velto::utilities
