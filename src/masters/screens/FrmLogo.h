#pragma once

#include "common/Session.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::masters {

// "Logo": the company's logo picture, chosen, previewed and stored.
class FrmLogo : public QDialog {
    Q_OBJECT
public:
    explicit FrmLogo(Session& session, QWidget* parent = nullptr);

    void Command1_Click();  // browse
    void Command2_Click();  // "&Import"

    QLineEdit* Text1 = nullptr;  // "File Path"
    QPushButton* Command1 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr;

private:
    void showError(const QString& text);

    Session& session_;
    QString chosen_;  // the chooser's last file: a cancelled choice gives it again
};

}  // namespace velto::masters
