#pragma once

#include "BatchDayScreen.h"

namespace velto::batch {

// "Batch Processing" of the firms that run their day on files already on
// disk: the reference rates, both exchanges' trades and closing rates and
// the stamp duty join the imports; nothing is downloaded.
class Batch_qut : public BatchDayScreen {
    Q_OBJECT
public:
    Batch_qut(Session& session, BatchEngines& engines, QWidget* parent = nullptr);

    BatchPlan plan() const override;
    void showPlan(const BatchPlan& plan) override;

    QCheckBox* Check12 = nullptr;  // "Rbi Ref File Import"
    QLineEdit* Text14 = nullptr;
    QPushButton* Command10 = nullptr;
    QCheckBox* Check17 = nullptr;  // "Trade Import BSE"
    QLineEdit* Text17 = nullptr;
    QPushButton* Command7 = nullptr;
    QCheckBox* Check18 = nullptr;  // "Closing Rate BSE"
    QLineEdit* Text18 = nullptr;
    QPushButton* Command8 = nullptr;
    QCheckBox* Check10 = nullptr;  // "Stamp File Import"
    QLineEdit* Text13 = nullptr;
    QPushButton* Command9 = nullptr;

private:
    void layOut();
};

}  // namespace velto::batch
