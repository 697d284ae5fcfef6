#pragma once

#include <QIcon>
#include <QPixmap>

class QWidget;

namespace velto::shell {

// The program's picture, drawn at `size`.
QPixmap programPicture(const QSize& size);
// The program's icon, on every window of its own.
QIcon programIcon();

// Sizes a window to show all of `content`: the content, and the child-window
// frame around it when it has one, grow to their size hints; never shrink.
void fitToContents(QWidget* content);

}  // namespace velto::shell
