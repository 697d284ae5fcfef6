#pragma once

#include <QDialog>

class QTableWidget;

namespace velto::utilities {

// "Recent Updations": the list of the program's recent changes, shown
// maximised and modal by the index-rebuilding screen.
class Updations : public QDialog {
    Q_OBJECT
public:
    explicit Updations(QWidget* parent = nullptr);

    // The grid follows the window's size, keeping a margin.
    void Form_Resize();

    QTableWidget* Grid1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace velto::utilities
