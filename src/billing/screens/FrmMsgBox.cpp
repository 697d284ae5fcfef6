/*
 * Lays the status box out by hand at fixed positions and shows it modally. The constructor stacks
 * three hidden symbols down the left edge, and remind makes a local box, reveals the warning
 * symbol, swaps heading and message and waits for the user. Both buttons run through closeBox, so
 * the dialog result is the same whichever was pressed.
 */
#include "FrmMsgBox.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace velto::billing {

namespace {

// Position is given in twips but size in pixels, matching the 32 by 32 pixmap. The symbol starts
// hidden, so whoever shows the box must reveal one.
QLabel* symbol(QStyle::StandardPixmap which, int left, int top, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QApplication::style()->standardIcon(which).pixmap(32, 32));
    picture->setGeometry(ui::twips(left), ui::twips(top), 32, 32);
    picture->hide();
    return picture;
}

}  // namespace

FrmMsgBox::FrmMsgBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmMsgBox"));
    setWindowTitle(QStringLiteral("Opeartion Status"));
    Pic_OK = symbol(QStyle::SP_DialogApplyButton, 240, 120, this);
    Pic_Warn = symbol(QStyle::SP_MessageBoxWarning, 240, 960, this);
    Pic_Err = symbol(QStyle::SP_MessageBoxCritical, 240, 1560, this);
    Label1 = new QLabel(QStringLiteral("SUCCESSFUL"), this);
    Label1->setGeometry(ui::twips(1080), ui::twips(120), ui::twips(4800), ui::twips(375));
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label2->setGeometry(ui::twips(1080), ui::twips(600), ui::twips(4800), ui::twips(1200));
    Command1 = ui::button(QStringLiteral("OK"), this);
    Command2 = ui::button(QStringLiteral("CANCEL"), this);
    // Enter answers OK, as the message boxes beside it do.
    Command1->setDefault(true);
    Command1->setGeometry(ui::twips(2040), ui::twips(2040), ui::twips(1215), ui::twips(375));
    Command2->setGeometry(ui::twips(3480), ui::twips(2040), ui::twips(1215), ui::twips(375));
    setFixedSize(ui::twips(6240), ui::twips(2760));
    connect(Command1, &QPushButton::clicked, this, &FrmMsgBox::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmMsgBox::Command2_Click);
}

// Hides all three symbols without asking which was shown, then accepts, for CANCEL as well as OK.
void FrmMsgBox::closeBox() {
    for (QLabel* picture : {Pic_OK, Pic_Warn, Pic_Err})
        picture->hide();
    accept();
}

void FrmMsgBox::Command1_Click() { closeBox(); }
void FrmMsgBox::Command2_Click() { closeBox(); }

void FrmMsgBox::remind(const QString& text, QWidget* parent) {
    FrmMsgBox box(parent);
    // The warning symbol was made at top 960, level with the message; this lifts it to 120, beside
    // the heading. Pic_OK stays hidden, so the two never overlap.
    box.Pic_Warn->move(box.Pic_OK->pos());
    box.Pic_Warn->show();
    box.Label1->setText(QStringLiteral("INFORMATION"));
    box.Label2->setText(text);
    box.Command2->hide();
    ui::runModal(box);
}

}  // namespace velto::billing
