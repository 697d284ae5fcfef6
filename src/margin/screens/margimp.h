#pragma once

#include "common/Session.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::margin {

// "Daily Margin Import": NCDEX's daily margin percentages of a day into DLYMGN.
class margimp : public QWidget {
    Q_OBJECT
public:
    explicit margimp(const Session& session, QWidget* parent = nullptr);

    QLineEdit* Text1;  // "File Name"
    QToolButton* Command3;
    QCheckBox* Check1;  // "Pre Expiry"
    QLineEdit* Text2;   // "Records"
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();
    void Command3_Click();
    void Form_Activate();

protected:
    void changeEvent(QEvent* event) override;

private:
    const Session& session_;
};

}  // namespace velto::margin
