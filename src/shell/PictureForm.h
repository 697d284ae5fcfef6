#pragma once

#include <QWidget>

class QLabel;

namespace velto::shell {

// The picture window: a child window of the main window with one fixed
// picture, open for the whole run beside the About box, under the
// program's title and icon, sized to its picture.
class PictureForm : public QWidget {
    Q_OBJECT
public:
    explicit PictureForm(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace velto::shell
