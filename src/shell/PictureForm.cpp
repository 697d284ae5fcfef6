/*
 * Shows the program picture in a borderless layout and, on show, grows the window to fit it.
 */
#include "PictureForm.h"

#include "ProgramLooks.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace velto::shell {

PictureForm::PictureForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureForm"));
    setWindowTitle(ui::applicationTitle());
    setWindowIcon(programIcon());
    const QSize size(ui::twips(5400), ui::twips(3420));
    Image1 = new QLabel(this);
    Image1->setPixmap(programPicture(size));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    resize(size);
}

void PictureForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A surrounding QMdiSubWindow exists only after construction, so fitting waits until the show;
    // repeated shows can only enlarge the window.
    fitToContents(this);
}

}  // namespace velto::shell
