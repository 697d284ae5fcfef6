#pragma once

#include "common/screens/ScreenRegistry.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace velto::shell {

// "Go to Window": the windows that no menu item and no other window opens,
// by caption, narrowed to those whose caption or name holds the text typed
// in "Find". Enter or a double click opens the chosen one.
class GoToWindow : public QDialog {
    Q_OBJECT
public:
    GoToWindow(QList<ScreenRegistry::ByCaption> windows, QWidget* parent = nullptr);

    // The name of the window picked; empty until one is.
    const QString& picked() const { return picked_; }
    // The captions shown now, in their order.
    QStringList shownCaptions() const;

    QLineEdit* Text1 = nullptr;     // "Find"
    QTableWidget* Grid1 = nullptr;  // caption and name
    void pick(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void narrow(const QString& text);

    QList<ScreenRegistry::ByCaption> windows_;
    QString picked_;
};

}  // namespace velto::shell
