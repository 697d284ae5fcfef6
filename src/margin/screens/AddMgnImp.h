#pragma once

#include "common/Session.h"
#include "margin/AdditionalMarginImport.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::margin {

// "Import of Addtional Margin": one commodity exchange's additional margin
// file of a day into ADDMARGIN, its codes mapped as the rows go in.
class AddMgnImp : public QWidget {
    Q_OBJECT
public:
    explicit AddMgnImp(const Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;  // "Exchange"
    QComboBox* Combo2;  // "Import Basis"
    QDateEdit* DTP1;    // "Margin Date "
    QLineEdit* TxtFileName;
    QToolButton* CmdOpenFile;
    QGroupBox* Frame1;      // "Format"
    QRadioButton* Option1;  // "New"
    QRadioButton* Option2;  // "Old"
    QCheckBox* Check1;      // "Delete Only"
    QLabel* Label4;         // the rows of the last run
    QPushButton* CmdImport;
    QPushButton* CmdExit;

    void CmdImport_Click();
    void CmdOpenFile_Click();
    void Form_Activate();
    // The file box takes the exchange's default name for the day.
    void setDefaultFileName();

    AdditionalMarginImportRequest request() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    const Session& session_;
};

}  // namespace velto::margin
