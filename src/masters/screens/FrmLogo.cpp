/*
 * Lets the user choose a picture file, see it scaled down or up to a preview, and import it as the
 * logo. Browsing writes the path to Text1 and draws the preview; importing reads the path from
 * Text1 again, so a typed path works without browsing.
 */
#include "FrmLogo.h"

#include "common/screens/ScreenKit.h"
#include "masters/CompanyLogo.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ImportDone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

namespace velto::masters {

FrmLogo::FrmLogo(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmLogo"));
    setWindowTitle(QStringLiteral("Logo"));

    Text1 = ui::textBox(this);
    Command1 = ui::button(QString(), this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Picture1 = new QLabel(this);
    Picture1->setMinimumSize(240, 120);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAlignment(Qt::AlignCenter);
    Command2 = ui::button(QStringLiteral("&Import"), this);
    Command3 = ui::button(QStringLiteral("E&xit"), this);

    connect(Command1, &QPushButton::clicked, this, &FrmLogo::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmLogo::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmLogo::reject);

    auto* path = new QHBoxLayout;
    path->addWidget(new QLabel(QStringLiteral("File Path"), this));
    path->addWidget(Text1, 1);
    path->addWidget(Command1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(path);
    layout->addWidget(Picture1, 1);
    layout->addLayout(buttons);
}

void FrmLogo::showError(const QString& text) {
    ui::messageBox(ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok, this);
}

void FrmLogo::Command1_Click() {
    const QString file = ui::dialogs().openFile(QString(), QString(), QString(), this);
    // An empty result means the chooser was cancelled. chosen_ then keeps the earlier file, and
    // the lines below show that file again.
    if (!file.isEmpty())
        chosen_ = file;
    Text1->setText(chosen_);
    // Cleared before loading, so a file that fails to load doesn't leave the previous picture
    // beside the new path.
    Picture1->clear();
    if (chosen_.isEmpty())
        return;
    QPixmap picture;
    if (!picture.load(chosen_)) {
        showError(QStringLiteral("Invalid picture"));
        return;
    }
    // The picture is fitted inside the label with its proportions kept: at 240 by 120, a 600 by
    // 600 picture becomes 120 by 120. This is done once per choice, so a later resize of the
    // window does not rescale it.
    Picture1->setPixmap(picture.scaled(Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FrmLogo::Command2_Click() {
    try {
        // The path goes over, not the preview's pixels. A throw ends in showError with the
        // exception's text and skips the success message.
        importLogo(session_, Text1->text());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
        return;
    }
    ui::dialogs().message(ui::importDone(QStringLiteral("Logo is imported successfully.")), this);
}

}  // namespace velto::masters
