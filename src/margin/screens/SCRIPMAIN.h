#pragma once

#include "common/Session.h"
#include "margin/collateral/ScripMaster.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::margin {

// "Scrip Maintenance Detail ": one scrip of the collateral scrip master at a
// time, shown by its code, saved and deleted through ScripMaster. "Var File
// Import" opens the variance import by its name.
class SCRIPMAIN : public QDialog {
    Q_OBJECT
public:
    explicit SCRIPMAIN(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    void showscrip();
    void ref();
    void Refresh_Click();
    void ScripHelp_Click();
    void Save_Click();
    void Delete_Click();

    ScripFields fields() const;

    QLineEdit* Text1 = nullptr;      // "Scrip Code"
    QLineEdit* Text2 = nullptr;      // the scrip name
    QLineEdit* Text3 = nullptr;      // "NSE Symbol"
    QLineEdit* Text7 = nullptr;      // "Limit"
    QLineEdit* Text8 = nullptr;      // "BSE Symbol"
    QLineEdit* Text4 = nullptr;      // "ISIN Code"
    QLineEdit* Text5 = nullptr;      // "Series"
    QLineEdit* Text6 = nullptr;      // "Variance %"
    QComboBox* Combo1 = nullptr;     // "Iliquid"
    QPushButton* CmdHelp = nullptr;  // "F4"
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdRefresh = nullptr;
    QPushButton* CmdExit = nullptr;

private:
    void shown(const RunResult& result);

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::margin
