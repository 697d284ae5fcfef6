#pragma once

#include "common/Session.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace velto::db {
class Connection;
class StatementCancel;
}  // namespace velto::db
namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// "Query Builder": the company's tables browsed and the user's own SELECT
// statements run and kept under a name (QUERYTABLE). Everything it reads
// goes through a read-only connection of its own (QueryBuilderLogOn: on a
// server, a log-on no other window holds, held while the statement runs,
// that reads the browsable tables alone), each statement in a read-only
// transaction of
// its own: what the user types cannot change the books or read past those
// grants, whatever it calls. A statement runs on a thread of its own,
// within its time limit, while the window answers: "Cancel" stops it.
class querybld : public QWidget {
    Q_OBJECT
public:
    explicit querybld(Session& session, QWidget* parent = nullptr);
    ~querybld() override;

    // The picked table's rows, columns or indexes in the grid.
    void tabledata();
    // The user may sort the result by any column.
    void Grid_sort();

    void m_new();
    void m_open();
    void m_save();
    void m_run();
    void Command2_Click();   // "Print"
    void cmdCancel_Click();  // "Cancel": stops the statement that runs

    QString queryName;
    bool queryNamed = false;
    bool querySaved = false;
    QString browseSql;

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;  // "Tables", "Selection Type"
    QPlainTextEdit* Text1 = nullptr;                 // "Query Window"
    grid::Grid* Grid1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;  // "Exit", "Print"
    QPushButton* cmdCancel = nullptr;
    QAction *mNew = nullptr, *mOpen = nullptr, *mSave = nullptr, *mRun = nullptr, *mExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window closed while its statement runs stops it and closes after.
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs `read` on a reader of the window's thread, logged on for it
    // alone (see QueryBuilderLogOn).
    void withReader(const std::function<void(db::Connection&)>& read);
    // Runs `sql` on a reader of its own thread and shows at most
    // kQueryRowLimit rows, kQueryByteLimit of text; the grid keeps its result when the statement
    // fails or is cancelled.
    void showResult(const QString& sql);
    // While a statement runs only "Cancel" and Exit act.
    void setRunning(const std::shared_ptr<db::StatementCancel>& cancel);
    void save();
    void textChanged();

    Session& session_;
    std::shared_ptr<db::StatementCancel> running_;
    bool closeAfterRun_ = false;
};

}  // namespace velto::utilities
