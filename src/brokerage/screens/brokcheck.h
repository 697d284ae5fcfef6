#pragma once

#include "brokerage/CheckList.h"
#include "common/Session.h"

#include <QDialog>

class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::brokerage {

// "Brokerage Check ": lists the rows of a caller's query (as a rule the
// clients whose trades still lack brokerage) and lets the user go on or stop.
// The list loads when the window is made: the caller may rename headings or
// widen columns after that, then shows it modally and reads ContFlag.
class brokcheck : public QDialog {
    Q_OBJECT
public:
    // Runs the query; a query the database refuses throws its error to the caller.
    brokcheck(Session& session, const CheckList& list, QWidget* parent = nullptr);
    // Lists rows the caller already holds: code, then reason.
    explicit brokcheck(const QList<QStringList>& rows, QWidget* parent = nullptr);

    // True once closed with "Continue" in this showing.
    bool ContFlag = false;

    void Command1_Click();  // "Continue"
    void Command2_Click();  // "Exit(Esc)"

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    grid::Grid* MSHFlexGrid1 = nullptr;

    // Makes the window for `list`, applies the list's own headings and
    // widths, shows it modally and returns ContFlag.
    static bool show(Session& session, const CheckList& list, QWidget* parent = nullptr);
    static bool show(const QList<QStringList>& rows, QWidget* parent = nullptr);

private:
    explicit brokcheck(QWidget* parent);
    void headings();
};

}  // namespace velto::brokerage
