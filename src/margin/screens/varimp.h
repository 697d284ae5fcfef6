#pragma once

#include "common/Session.h"
#include "margin/collateral/VarianceImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::margin {

// "Variance Updation": the scrip master's collateral percentages from the
// NSE VaR file, the BSE haircut workbook and the valid margin scrip list.
// VarianceImport does the work; the window gathers the request and shows
// the count and the closing message.
class varimp : public QDialog {
    Q_OBJECT
public:
    explicit varimp(Session& session, QWidget* parent = nullptr);

    NseVarianceRequest nseRequest() const;

    // "&Import": the NSE file or the BSE workbook, by "Exchange".
    void Command1_Click();
    // "Valid Margin Scrips Import", whatever the exchange.
    void Command3_Click();

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "File Name"
    QToolButton* Picture1 = nullptr;  // the file-open button
    QRadioButton* Option1 = nullptr;  // "ISIN"
    QRadioButton* Option2 = nullptr;  // "Nse Symbol"
    QCheckBox* Check1 = nullptr;      // "Merge BE into EQ"
    QLineEdit* Text2 = nullptr;       // "Update Scrip"
    QPushButton* Command1 = nullptr;  // "&Import"
    QPushButton* Command3 = nullptr;  // "Valid Margin Scrips Import"
    QPushButton* Command2 = nullptr;  // "E&xit"

private:
    void shown(const RunResult& result, bool counted);

    Session& session_;
};

}  // namespace velto::margin
