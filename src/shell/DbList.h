#pragma once

#include "DatabaseSelection.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velto::shell {

// "Financial Year Selection": the company databases of "dblist.dbl"; a
// click or Enter on a row connects to it and starts the session. Accepted:
// a session is open. Rejected ("&Exit", the close box, no credential set
// accepted, or the user left at the log-in): the program ends.
class DbList : public QDialog {
    Q_OBJECT
public:
    DbList(Session& session, const QString& applicationFolder, QWidget* parent = nullptr);

    void setStartUp(DatabaseSelection::StartUp startUp) { selection_.setStartUp(std::move(startUp)); }
    // The credential set the next connection tries.
    int attempt() const { return selection_.attempt(); }

    // Starts the selection of the current row when column 1 is current.
    void Grid1_Click();
    void Grid1_KeyPress(int keyAscii);

    QLabel* Label1 = nullptr;
    QTableWidget* Grid1 = nullptr;
    QPushButton* Command1 = nullptr;  // "&Exit"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readList();
    DbListRow rowAt(int row) const;

    Session& session_;
    QString applicationFolder_;
    DatabaseSelection selection_;
};

}  // namespace velto::shell
