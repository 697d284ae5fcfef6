#pragma once

#include "common/Session.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto {

// "Information": where this session runs, for the support desk: the data
// source, this machine's address and the program's folder. Nothing typed
// into the boxes is kept.
class Information : public QDialog {
    Q_OBJECT
public:
    explicit Information(const Session& session, QWidget* parent = nullptr);

    void Form_Load();

    QLabel* Label1 = nullptr;  // "Database Name"
    QLabel* Label2 = nullptr;  // "Machine IP"
    QLabel* Label3 = nullptr;  // "Program Folder"
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;  // "Exit(Esc)"

private:
    const Session& session_;
};

}  // namespace velto
