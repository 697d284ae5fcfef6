#pragma once

#include "common/Session.h"
#include "margin/MarginImportRequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::margin {

// "Margin File Import": one exchange's margin files of a day into the margin
// tables. MarginFileImport does the work; the daily batch sets the fields,
// calls Command2_Click and reads IMPFLAG.
class frmmargin : public QDialog {
    Q_OBJECT
public:
    explicit frmmargin(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    // Set by a run that failed (a refusal, a bad file, an error); the daily
    // batch clears it before each run.
    bool IMPFLAG = false;

    // The run the fields ask for.
    MarginImportRequest request() const;

    void Form_Load();
    void Combo1_Click();    // choosing the exchange, also when set from code
    void Command2_Click();  // Proceed(F9)
    void SetImpPath();
    // Each reader on its own file.
    void NSE_import();
    void NSE_MG18import();
    void NSE_MG12import();
    void NSE_MG17import(const QString& FILETYPE, const QString& FileName);
    void NSE_INT_import();
    void NSE_PEAKimport();
    void NCL_NSE_import();
    void NCL_NSE_MG18import();
    void mcx_import();
    void USE_import();
    void BSE_import();
    void BSE_MG02_import();
    void BSE_MG01_import();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QLineEdit* Text2 = nullptr;   // "PRO Code"
    QComboBox* Combo2 = nullptr;  // "Import Basis"
    QCheckBox* Check2 = nullptr;  // "Trade Import Basis"
    QLineEdit* Text3 = nullptr;   // "File Path MG13"
    QLineEdit* Text5 = nullptr;   // "File Path MG18/MG01"
    QLineEdit* Text7 = nullptr;   // "File Path MG17"
    QLineEdit* Text6 = nullptr;   // "File Path MG16"
    QLineEdit* Text8 = nullptr;   // "File Path MG12"
    QLineEdit* Text9 = nullptr;   // "File Path Peak Margin"
    QCheckBox* Check1 = nullptr;  // "Delete Previous import only"
    QCheckBox* Check6 = nullptr;  // "New Format"
    QCheckBox* Check3 = nullptr;  // "New Format MCX-SX(Cir.728, Aug2012)"
    QCheckBox* Check4 = nullptr;  // "MG02 BSE FILE FORMAT"
    QCheckBox* Check5 = nullptr;  // "NSE Interest Future Index"
    QCheckBox* Check7 = nullptr;  // "NCL Format"
    QCheckBox* Check8 = nullptr;  // "AGTM FILE"
    QLabel* Label8 = nullptr;     // status
    QLineEdit* Text4 = nullptr;   // "Imported Records"
    grid::Grid* Grid1 = nullptr;  // "Missing Code"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* mg13Label = nullptr;

private:
    // Runs the readers of `r` alone and shows what they said.
    void runReaders(const MarginImportRequest& r);
    void show(const MarginImportResult& result);
    MarginProgress progress();
    QWidget* paths();

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::margin
