#pragma once

#include "common/Session.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Client Master Export": the client master as text (see exportClientMaster);
// F7 exports wherever the focus is.
class ClientExport : public QDialog {
    Q_OBJECT
public:
    explicit ClientExport(Session& session, QWidget* parent = nullptr);

    void Command2_Click();  // "E&xport (F7)"

    QLineEdit* Text3 = nullptr;  // "Full File Path (Without Extension)"
    QPushButton *Command2 = nullptr, *Command3 = nullptr;
    QLabel* status = nullptr;

private:
    Session& session_;
};

// "Userid Detail Export": the exchange user ids as text (see exportUserIds).
class UseridExp : public QDialog {
    Q_OBJECT
public:
    explicit UseridExp(Session& session, QWidget* parent = nullptr);

    void Command2_Click();  // "E&xport (F9)"

    QLineEdit* Text3 = nullptr;  // "Full File Path (Without Extension)"
    QPushButton *Command2 = nullptr, *Command3 = nullptr;
    QLabel* status = nullptr;
    QAction *m_export = nullptr, *m_exit = nullptr;

private:
    Session& session_;
};

}  // namespace velto::utilities
