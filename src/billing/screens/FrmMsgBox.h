#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velto::billing {

// "Opeartion Status": a heading, a message and one of three symbols; either
// button closes it and nothing is answered. Made afresh for each showing.
class FrmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgBox(QWidget* parent = nullptr);

    void Command1_Click();  // "OK"
    void Command2_Click();  // "CANCEL"

    QLabel* Label1 = nullptr;  // the heading, "SUCCESSFUL" as made
    QLabel* Label2 = nullptr;  // the message
    QLabel* Pic_OK = nullptr;
    QLabel* Pic_Warn = nullptr;
    QLabel* Pic_Err = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // The daily run's reminder: "INFORMATION", the warning symbol where the
    // OK symbol stands and "OK" alone; returns when it is closed.
    static void remind(const QString& text, QWidget* parent = nullptr);

private:
    void closeBox();
};

}  // namespace velto::billing
