#pragma once

#include "common/Session.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::mail {

// "Check Bounce Mails": the bounce mailbox of the mail settings read, its
// bounces listed and recorded (BounceCheck does the work). The boxes start
// from the settings and may be changed for one check; nothing is saved.
class FrmBouncmail : public QDialog {
    Q_OBJECT
public:
    explicit FrmBouncmail(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    bool GET_POP3();
    void Check_Bounce();
    static QString BOUNCE_TYPE(int Bounceno);

    QLineEdit* Text1 = nullptr;  // "POP3 Mail Host"
    QLineEdit* Text2 = nullptr;  // "POP3 User"
    QLineEdit* Text3 = nullptr;  // "POP3 Password"
    QLineEdit* Text4 = nullptr;  // "POP3 Port"
    QLineEdit* Text6 = nullptr;  // "SSL": "1" TLS from the first byte, empty STLS
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Check Bounce"
    QPushButton* Command2 = nullptr;  // "Exit"

private:
    Session& session_;
};

}  // namespace velto::mail
