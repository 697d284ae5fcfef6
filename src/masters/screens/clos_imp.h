#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "masters/prices/ClosingPriceImport.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::masters {

// "Closing Price Import": loads an exchange's closing-price file of a day.
// The window reads its fields, asks the re-import question and shows the
// result; ClosingPriceImport does the work, as it does for the day-end batch.
class clos_imp : public QDialog {
    Q_OBJECT
public:
    explicit clos_imp(Session& session, QWidget* parent = nullptr);

    // Set when a Proceed failed or was refused; never cleared by the window:
    // a caller wanting a fresh answer clears it first.
    bool IMPFLAG = false;

    void Command2_Click();  // "Proceed(F9)"
    void Command1_Click();  // the file dialog
    void Command3_Click();  // "&Exit(Esc)"
    void Combo1_Click();
    void Text4_LostFocus();

    // The readers by name, each run on the window's fields without the data
    // lock of Proceed; the commodity ones are reached only this way.
    void cnmktimport() { runReader(PriceLayout::Cn); }
    void mdimport() { runReader(PriceLayout::Md); }
    void ps03import_NSE() { runReader(PriceLayout::NsePosition); }
    void BSEImport() { runReader(PriceLayout::BseMsBc); }
    void BSEImport_NEW() { runReader(PriceLayout::BseSett); }
    void csvfut() { runReader(PriceLayout::CsvFut); }
    void csvopt() { runReader(PriceLayout::CsvOpt); }
    void MCXImport() { runReader(PriceLayout::Mcx); }
    void USEImport() { runReader(PriceLayout::UseText); }
    void USECPImport() { runReader(PriceLayout::UseWorkbook); }
    void NCDEXImport() { runReader(PriceLayout::Ncdex); }
    void NMCEImport() { runReader(PriceLayout::Nmce); }
    void ps03import() { runReader(PriceLayout::Position); }

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text4 = nullptr;   // "Trade Date"
    QLineEdit* Text2 = nullptr;   // "File Name"
    QToolButton* Command1 = nullptr;
    QGroupBox* Frame1 = nullptr;      // "File"
    QRadioButton* Option1 = nullptr;  // "MS/BC"
    QRadioButton* Option2 = nullptr;  // "CP"
    QRadioButton* Option3 = nullptr;  // "PS03/PS04"
    QRadioButton* Option4 = nullptr;  // "CN File"
    QRadioButton* Option5 = nullptr;  // "MD"
    QRadioButton* Option6 = nullptr;  // "CSV(FUT)"
    QRadioButton* Option7 = nullptr;  // "CSV(OPT)"
    QRadioButton* Option8 = nullptr;  // "SETT"
    QCheckBox* Check1 = nullptr;      // "Delete Previous Import"
    QLineEdit* Text3 = nullptr;       // "No Of Records"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* m_proceed = nullptr;
    QAction* m_exit = nullptr;

private:
    ClosingPriceRequest request() const;
    // Runs `layout`'s reader, or Proceed's dispatch, asks the re-import
    // question where the result puts it, and shows the result.
    void run(std::optional<PriceLayout> layout);
    void runReader(PriceLayout layout) { run(layout); }
    void proposeFile();
    // MS/BC, or for NSE the kind its parameters name as its default file.
    void selectDefaultKind(const QString& exchange);

    Session& session_;
};

}  // namespace velto::masters
