#include "ProgramLooks.h"

#include <QLayout>
#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>

namespace velto::shell {

// Its name on a band of the window colour.
QPixmap programPicture(const QSize& size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient band(0, 0, size.width(), size.height());
    band.setColorAt(0, QColor(0xd0, 0xfd, 0xef));
    band.setColorAt(1, QColor(0x1f, 0x5f, 0x8b));
    painter.fillRect(pixmap.rect(), band);
    const QString name = QStringLiteral("Currency Velto");
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size.height() / 4);
    // A picture wider than high holds the name whole: the letters shrink
    // to the width, less a margin, where the height's size would cut it.
    const int room = size.width() * 9 / 10;
    const int wide = QFontMetrics(font).horizontalAdvance(name);
    if (wide > room)
        font.setPixelSize(std::max(1, font.pixelSize() * room / wide));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(programPicture(QSize(side, side)));
    return icon;
}

void fitToContents(QWidget* content) {
    if (QLayout* layout = content->layout())
        layout->activate();
    content->resize(content->size().expandedTo(content->sizeHint()));
    if (auto* frame = qobject_cast<QMdiSubWindow*>(content->parentWidget()))
        frame->resize(frame->size().expandedTo(frame->sizeHint()));
}

}  // namespace velto::shell
