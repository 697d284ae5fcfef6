#pragma once

#include "BatchDayScreen.h"

class QLabel;

namespace velto::batch {

enum class DownloadKind;
struct BatchSettingsRow;

// "Daily Batch Processing": one exchange's day fetched from the exchange's
// server, imported, priced, billed, noted and margined. The controls show
// the day's proposal; START runs it through the batch run.
class Batch_Process : public BatchDayScreen {
    Q_OBJECT
public:
    Batch_Process(Session& session, BatchEngines& engines, QWidget* parent = nullptr);

    BatchPlan plan() const override;
    void showPlan(const BatchPlan& plan) override;

    // One kind's file of the day ("TradeFile", "Closing", "Position",
    // "Margin") fetched and unpacked; any other text fetches nothing.
    void getfile(const QString& FILE);
    // The downloaded `filepath` unpacked beside itself without ".gz";
    // `outpath` is not used.
    void Unzip_Click(const QString& filepath, const QString& outpath);
    void BatchSetting_Click();  // "Batch Setting" of the Options menu

    // Each kind's downloaded file and the remote file last asked for.
    QString LocalPath, LocalPath_Closing, LocalPath_Position, LocalPath_Margin, RemotePath;

    QCheckBox* Check13 = nullptr;  // "Scheme Brokerage Calculation"
    QCheckBox* Check10 = nullptr;  // "Contract Note Generate"
    QLineEdit* Text13 = nullptr;   // the contract notes' trade date, shown
    QLineEdit* Text14 = nullptr;   // "Max Cont.No. Date", shown
    QCheckBox* Check12 = nullptr;  // "Contract Note Generate (HTML)"
    QLineEdit* Text15 = nullptr;   // their trade date, shown
    QLineEdit* Text16 = nullptr;   // the HTML notes' folder
    QCheckBox* Check15 = nullptr;  // "Advance Brok Process"
    QCheckBox* Check16 = nullptr;  // "OPTMTM Posting"
    QLabel* Label13 = nullptr;     // the kind being fetched
    QLabel* Label12 = nullptr;     // its downloading caption
    QLabel* LblStatus = nullptr;   // the transfer's state
    QLabel* LblStillExecuting = nullptr;

protected:
    void watch(DownloadWatch& watch) override;
    void showFetched(const BatchPlan& plan) override;

private:
    // On the window thread, as the downloading thread reports.
    void showPhase(DownloadKind kind, int phase);
    void unpacked();
    QString& localPath(DownloadKind kind);
    // The kind's path variables for the day.
    void nameDownload(DownloadKind kind, const BatchSettingsRow& settings, const QDate& date);
    void layOut();

    int shownKind_ = -1;  // the kind the labels show
};

}  // namespace velto::batch
