#pragma once

#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::commodity {

struct DeliveryImportRequest;

// "Delivery Import": an exchange's delivery obligation file of one report
// date into the delivery records, or with "Delete Only" the date's
// obligations taken back. DeliveryObligationImport does the work.
class delvimp : public QDialog {
    Q_OBJECT
public:
    explicit delvimp(Session& session, QWidget* parent = nullptr);

    DeliveryImportRequest request() const;

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Report  Date ", dd-mm-yyyy
    QLineEdit* Text2 = nullptr;   // "Expiry Date", NCDEX only
    QLineEdit* Text3 = nullptr;   // "File Name"
    QToolButton* Command3 = nullptr;
    QLineEdit* Text4 = nullptr;       // "Records Imported"
    QCheckBox* Check1 = nullptr;      // "Delete Only"
    QPushButton* Command1 = nullptr;  // "&Proceed"
    QPushButton* Command2 = nullptr;  // "&Exit"

private:
    void proceed();

    Session& session_;
};

}  // namespace velto::commodity
