#include "PictureForm.h"

#include "platform/dialogs/Twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace velto::shell {

// Its name on a band of the window colour.
QPixmap programPicture(const QSize& size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient band(0, 0, size.width(), size.height());
    band.setColorAt(0, QColor(0xd0, 0xfd, 0xef));
    band.setColorAt(1, QColor(0x1f, 0x5f, 0x8b));
    painter.fillRect(pixmap.rect(), band);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size.height() / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Currency Velto"));
    return pixmap;
}

PictureForm::PictureForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureForm"));
    const QSize size(ui::twips(5400), ui::twips(3420));
    Image1 = new QLabel(this);
    Image1->setPixmap(programPicture(size));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    resize(size);
}

}  // namespace velto::shell
