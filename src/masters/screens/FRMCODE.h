#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Code": the KYC registration agency's codes of the company.
class FRMCODE : public QDialog {
    Q_OBJECT
public:
    explicit FRMCODE(Session& session, QWidget* parent = nullptr);

    void cmdsave_Click();

    QLineEdit* txtintermedite = nullptr;  // "Intermediary ID"
    QLineEdit* txtposcode = nullptr;      // "POS CODE"
    QLineEdit* txtpappno = nullptr;       // "Application No"
    QPushButton *cmdsave = nullptr, *cmddelete = nullptr;

private:
    Session& session_;
};

}  // namespace velto::masters
