#pragma once

#include "batch/BatchPlan.h"
#include "common/Session.h"

#include <QDialog>

#include <atomic>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velto::batch {

class BatchEngines;
class BatchRun;
struct DownloadWatch;

// What the standard batch window and the customer variant share: the
// exchange and date, the imports and postings both run, the step caption,
// START and the report of the run. The controls show a BatchPlan and are
// read back into one; the run reads nothing else.
class BatchDayScreen : public QDialog {
    Q_OBJECT
public:
    // The plan the controls show now.
    virtual BatchPlan plan() const;
    // Every control as the plan has it.
    virtual void showPlan(const BatchPlan& plan);

    // The day's proposal over what the controls show: the steps (the
    // standard window's from the exchange's settings), files, dates and
    // basis; what the settings cannot name keeps what is shown.
    void SetImpPath();
    void Text1_LostFocus();  // the batch date left
    void Combo1_Click();     // an exchange chosen
    void Command4_Click();   // START(F9)
    // The day's run of the plan shown: checked, its files fetched where the
    // exchange's server has them, its chain, its report.
    void batchprocess();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Trade Date"
    QCheckBox* Check1 = nullptr;  // "Trade Import"
    QComboBox* Combo3 = nullptr;  // client-code basis of the trade import
    QLineEdit* Text2 = nullptr;   // trade file
    QPushButton* Command1 = nullptr;
    QCheckBox* Check2 = nullptr;  // "Closing Rate"
    QLineEdit* Text3 = nullptr;   // closing prices
    QPushButton* Command2 = nullptr;
    QCheckBox* Check9 = nullptr;  // "Position File Import"
    QLineEdit* Text12 = nullptr;  // positions
    QPushButton* Command6 = nullptr;
    QCheckBox* Check3 = nullptr;  // "Margin File Import"
    QComboBox* Combo2 = nullptr;  // the margin import's basis
    QLineEdit* Text4 = nullptr;   // margins
    QPushButton* Command3 = nullptr;
    QCheckBox* Check6 = nullptr;          // "Brokerage Calculation"
    QCheckBox* Check14 = nullptr;         // "New Brok/Bill System"
    QCheckBox* Check5 = nullptr;          // "Daily MTM Posting"
    QLineEdit* Text6 = nullptr;           // its posting date
    QLineEdit* Text10 = nullptr;          // "Previous Day"
    QCheckBox* Check8 = nullptr;          // "Option Bill Posting"
    QLineEdit* Text11 = nullptr;          // its posting date
    QCheckBox* Check4 = nullptr;          // "Margin Posting"
    QComboBox* Combo4 = nullptr;          // its margin file type
    QLineEdit* Text5 = nullptr;           // its posting date
    QLineEdit* Text7 = nullptr;           // "Reversal Date"
    QLineEdit* Text8 = nullptr;           // "Status": the running step
    QCheckBox* Check7 = nullptr;          // "Delete Only"
    QPushButton* Command4 = nullptr;      // "START(F9)"
    QPushButton* Command5 = nullptr;      // "Exit(Esc)"
    QPlainTextEdit* txtReport = nullptr;  // the last run's report

    // Exit: while files are fetched, the run is cancelled first.
    void reject() override;

protected:
    BatchDayScreen(Session& session, BatchEngines& engines, BatchVariant variant, const QString& caption,
                   QWidget* parent);

    // Opening: the server date, the main window's exchange, the proposal.
    void Form_Load();
    // A file box's button: the exchange's import folder to start in.
    void chooseFile(QLineEdit* box);
    // A button that fills `box` through chooseFile.
    QPushButton* fileButton(QLineEdit* box);
    // A row of the "Imports" frame: switch, a list of its own, file box and its button.
    void addFileRow(QGridLayout* grid, QCheckBox* check, QLineEdit* box, QPushButton* button, QWidget* extra = nullptr);
    static QString dmy(const QDate& date);
    // What the window shows of the downloads (the standard window only).
    virtual void watch(DownloadWatch& watch);
    // Each kind's file as the run fetched it.
    virtual void showFetched(const BatchPlan& plan);

    void closeEvent(QCloseEvent* event) override;

    Session& session_;
    BatchEngines& engines_;
    const BatchVariant variant_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;        // files are fetched or the chain runs
    bool closeAfterRun_ = false;  // Exit while running: close once it ends

private:
    void run(BatchRun& run);
};

}  // namespace velto::batch
