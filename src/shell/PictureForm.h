#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace velto::shell {

// The program's picture, drawn at `size`.
QPixmap programPicture(const QSize& size);

// The picture window: a child window of the main window with one fixed
// picture, open for the whole run beside the About box.
class PictureForm : public QWidget {
    Q_OBJECT
public:
    explicit PictureForm(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
};

}  // namespace velto::shell
