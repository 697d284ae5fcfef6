#pragma once

#include "commodity/trades/CommodityTradeImport.h"
#include "common/Session.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::commodity {

// "Daily Trade Import": one day's trade file of a commodity exchange into the
// commodity trade book. The window proposes the file, checks the codes and
// builds the run's request; CommodityTradeImport does the work and the
// window shows what it tells once it has ended.
class tradeimp : public QDialog {
    Q_OBJECT
public:
    // `pricing`: what prices the imported trades (ImportPricing::none() for nothing).
    tradeimp(Session& session, trades::ImportPricing pricing, ScreenRegistry* registry = nullptr,
             QWidget* parent = nullptr);

    // The last run completed its import.
    bool ImportOk = false;

    CommodityImportRequest request() const;
    CommodityFileType fileType() const;

    void Combo1_Click();     // the exchange's defaults
    void Option3_Click();    // "Csv File"
    void Option4_Click();    // "Text File"
    void Text1_LostFocus();  // the trade date
    void Text4_LostFocus();  // "Pro Code"
    void Text5_LostFocus();  // "Exchange Code"
    void Command1_Click();   // browse
    void Command2_Click();   // "Proceed(F9)"
    void Command3_Click();   // "Exit(Esc)"
    // The proposed file of the exchange, file type and date.
    void SetImpPath();
    // PARA.NSETRDID of the exchange; "" without one.
    QString GETTRDID(const QString& exchange);

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Trade Date"
    QRadioButton* Option4 = nullptr;  // "Text File"
    QRadioButton* Option3 = nullptr;  // "Csv File"
    QRadioButton* Option5 = nullptr;  // "Text File(NEAT)"
    QRadioButton* Option1 = nullptr;  // "Actual"
    QRadioButton* Option2 = nullptr;  // "Short"
    QCheckBox* Check2 = nullptr;      // "Using Sql Loader"
    QLineEdit* Text2 = nullptr;       // "File To Import"
    QToolButton* Command1 = nullptr;
    QComboBox* Combo2 = nullptr;  // "User ID"
    QLineEdit* Text4 = nullptr;   // "Pro Code"
    QLineEdit* Text5 = nullptr;   // "Exchange Code"
    QLineEdit* Text3 = nullptr;   // "Imported Records"
    QLineEdit* Text6 = nullptr;   // "Rejected Records"
    QCheckBox* Check1 = nullptr;  // "Calculate Brokerage"
    QLabel* Label8 = nullptr;     // the status line
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* m_proceed = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_userid = nullptr;
    QAction* m_dup_check = nullptr;
    QAction* acpimp = nullptr;

private:
    void Form_Load();
    void buildMenu();
    void checkCode(QLineEdit* box);
    void loaderSwitch();
    void openByName(const QString& name, bool modal);

    Session& session_;
    trades::ImportPricing pricing_;
    ScreenRegistry* registry_;
    QString lastChosen_;
};

}  // namespace velto::commodity
