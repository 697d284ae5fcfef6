/*
 * Lets a user browse tables or type a statement, and shows the outcome in a read-only grid.
 * Listings of columns and indexes are read directly through withReader. Browsed rows and typed
 * statements both go through showResult, which keeps the window responsive and lets the statement
 * be cancelled. While one runs, running_ holds its cancel handle, and setRunning switches the
 * controls to match. The text also has a name and a saved state, shared by the New, Open and Save
 * actions.
 */
#include "querybld.h"

#include "queryhelp.h"
#include "common/screens/FillGridFromRs.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StatementLimit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"
#include "platform/grids/GridPrint.h"
#include "utilities/QueryBuilder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {
void error(const QString& text, ui::Icon icon, QWidget* parent) {
    ui::messageBox(QStringLiteral("Error"), text, icon, ui::Buttons::Ok, parent);
}
}  // namespace

querybld::querybld(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("querybld"));
    setWindowTitle(QStringLiteral("Query Builder"));
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QStringLiteral("Rows"), QStringLiteral("Columns"), QStringLiteral("Indexes")});
    Text1 = new QPlainTextEdit(this);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Routes the key presses of the text box through eventFilter, which puts letters in upper
    // case.
    Text1->installEventFilter(this);
    Grid1 = new grid::Grid(this);
    Grid1->setReadOnly(grid::Range::all(), true);
    Command2 = ui::button(QStringLiteral("Print"), this);
    // A caption beside the icon: an icon alone was not read as the way out.
    Command1 = ui::button(QStringLiteral("Exit"), this);
    Command1->setToolTip(QStringLiteral("Exit"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdCancel = ui::button(QStringLiteral("Cancel"), this);
    cmdCancel->setEnabled(false);

    auto* menu = new QMenuBar(this);
    QMenu* query = menu->addMenu(QStringLiteral("&Query"));
    mNew = query->addAction(QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { m_new(); });
    mOpen = query->addAction(QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] { m_open(); });
    mSave = query->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, [this] { m_save(); });
    mRun = query->addAction(QStringLiteral("Run"), QKeySequence(Qt::Key_F5), this, [this] { m_run(); });
    mExit = query->addAction(QStringLiteral("&Exit"), this, [this] { close(); });
    mSave->setEnabled(false);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Tables"), this), 0, 0);
    top->addWidget(new QLabel(QStringLiteral("Selection Type"), this), 0, 1);
    top->addWidget(Combo1, 1, 0);
    top->addWidget(Combo2, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Query Window"), this));
    layout->addWidget(Text1);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({Command2, cmdCancel, Command1}));

    // The activated signal comes from a choice by the user and not from a change made in code, so
    // filling the list and clearing its selection below reads no table.
    connect(Combo1, &QComboBox::activated, this, [this] { ui::guard([this] { tabledata(); }); });
    connect(Combo2, &QComboBox::activated, this, [this] { ui::guard([this] { tabledata(); }); });
    connect(Text1, &QPlainTextEdit::textChanged, this, &querybld::textChanged);
    connect(Command2, &QPushButton::clicked, this, &querybld::Command2_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &querybld::cmdCancel_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    ui::guard([this] {
        withReader([this](db::Connection& reader) { Combo1->addItems(browsableTables(reader, session_.user)); });
        // Adding items to an empty combo box selects the first one. Clearing that leaves no table
        // chosen, and tabledata does nothing until the user picks one.
        Combo1->setCurrentIndex(-1);
    });
}

querybld::~querybld() = default;

// The log-on lasts only for this call, so the callback must take what it needs from the connection
// before it returns and must not keep the reference.
void querybld::withReader(const std::function<void(db::Connection&)>& read) {
    // An idle window holds no log-on: sixteen windows left open would
    // otherwise keep every other workstation out.
    const QueryBuilderLogOn logOn(session_);
    read(*logOn.open());
}

// A handle means that a statement is running and null means idle. running_ is also the flag that
// cmdCancel_Click and closeEvent test, so handle and controls are changed together here.
void querybld::setRunning(const std::shared_ptr<db::StatementCancel>& cancel) {
    running_ = cancel;
    const bool idle = !cancel;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, Command2})
        w->setEnabled(idle);
    for (QAction* a : {mNew, mOpen, mRun})
        a->setEnabled(idle);
    // Save has a second condition that textChanged keeps up to date: an idle window with an empty
    // text still has it disabled.
    mSave->setEnabled(idle && !Text1->toPlainText().isEmpty());
    Text1->setReadOnly(!idle);
    cmdCancel->setEnabled(!idle);
}

void querybld::showResult(const QString& sql) {
    // A statement of 48 seconds on the window's thread froze the window and,
    // on an embedded company, held every workstation's saves for as long.
    const auto cancel = std::make_shared<db::StatementCancel>();
    setRunning(cancel);
    // The destructor puts the window back to idle on every way out: a result, a cancelled
    // statement or an error. A close requested meanwhile is queued and not called directly, so
    // that it runs from the event loop after this function has unwound. By then running_ is null
    // and closeEvent accepts it.
    const struct Idle {
        querybld& w;
        ~Idle() {
            w.setRunning(nullptr);
            if (w.closeAfterRun_)
                QMetaObject::invokeMethod(&w, &QWidget::close, Qt::QueuedConnection);
        }
    } idle{*this};
    ResultRows result;
    try {
        // Taken and given back on the window's thread, held while the
        // statement runs.
        const QueryBuilderLogOn logOn(session_);
        // The captures are copies, so the lambda uses neither the window nor the caller's sql
        // reference. The cancel handle is shared: the same object is reached by the Cancel button
        // through running_.
        result = ui::whileResponsive([open = logOn.opener(), owner = session_.user,
                                      owners = QStringList{session_.user, session_.vars.accUser}, sql,
                                      limit = queryTimeLimit(session_.applicationFolder), cancel] {
            const std::unique_ptr<db::Connection> c = open();
            return readTypedQuery(*c, owner, owners, sql, limit, *cancel);
        });
    } catch (const db::DbError& e) {
        // A cancelled statement returns before the grid is touched, so the earlier result stays on
        // view. Any other database error is passed on to the guard of the caller.
        if (e.is(db::ora::Cancelled))
            return;  // the user asked for it
        throw;
    }
    showResultRows(result, *Grid1);
    Grid1->setReadOnly(grid::Range::all(), true);
    Grid_sort();
    // The byte limit is tested first, so only its message appears when both flags are set. It
    // names the number of rows that were actually read.
    if (result.pastBytes)
        ui::inform(QStringLiteral("Message"), queryByteLimitMessage(result.rows.size()), this);
    else if (result.more)
        ui::inform(QStringLiteral("Message"), QString::fromLatin1(kQueryRowLimitMessage), this);
}

// This only asks the statement to stop. The controls come back when showResult unwinds, not here.
void querybld::cmdCancel_Click() {
    if (running_)
        running_->cancel();
}

// Closing during a statement takes two steps. The first event is ignored, but it cancels the
// statement and sets closeAfterRun_. showResult then sends a second close, which finds nothing
// running and goes to the base class. Accepting the first one could destroy the window while
// showResult is still using it.
void querybld::closeEvent(QCloseEvent* event) {
    if (!running_)
        return QWidget::closeEvent(event);
    closeAfterRun_ = true;
    running_->cancel();
    event->ignore();
}

void querybld::tabledata() {
    const QString table = Combo1->currentText();
    const QString kind = Combo2->currentText();
    if (table.isEmpty() || kind.isEmpty())
        return;
    if (kind == QLatin1String("Rows")) {
        // The log-on used to build the statement is given back when withReader returns, before
        // showResult takes another for the run.
        withReader([&](db::Connection& reader) { browseSql = tableRowsSql(reader, session_.user, table); });
        showResult(browseSql);
        return;
    }
    TextTable listing;
    withReader([&](db::Connection& reader) {
        listing = kind == QLatin1String("Columns") ? tableColumns(reader, session_.user, table)
                                                   : tableIndexColumns(reader, session_.user, table);
    });
    // Cuts the grid back to its heading row before the new listing is appended. Column 0 gets no
    // heading, hence the extra column: three headings make four columns, with the texts in columns
    // 1 to 3.
    Grid1->setRows(1);
    Grid1->setCols(int(listing.headings.size()) + 1);
    for (int i = 0; i < listing.headings.size(); ++i)
        Grid1->setText(0, i + 1, listing.headings.at(i));
    Grid1->appendRows(listing.rows);
    Grid1->setReadOnly(grid::Range::all(), true);
    Grid1->autoFit();
    Grid_sort();
}

void querybld::Grid_sort() { Grid1->setUserSort(true); }

void querybld::m_run() {
    const QString text = Text1->toPlainText();
    if (text.isEmpty())
        return;
    ui::guard([&] {
        // A statement is tested before it runs, and a refusal leaves the grid alone. The refusal
        // itself decides which icon is shown and whether the text is cleared as well.
        if (const auto refusal = queryRefusal(text, session_.user)) {
            ui::dialogs().resetPointer();
            error(refusal->text, refusal->warning ? ui::Icon::Warning : ui::Icon::Information, this);
            if (refusal->emptiesWindow)
                Text1->clear();
            return;
        }
        showResult(statementToRun(text));
    });
}

// A name is asked for only while queryName is empty; cancelling the prompt or leaving it blank
// saves nothing.
void querybld::save() {
    if (queryName.isEmpty()) {
        const std::optional<QString> name = ui::dialogs().input(
            QStringLiteral("Save Query"), QStringLiteral("Enter Query Name"), QStringLiteral("query1"), false, this);
        if (!name || name->isEmpty())
            return error(QStringLiteral("Unable to save Query"), ui::Icon::Information, this);
        queryName = *name;
    }
    const QString text = Text1->toPlainText();
    if (!savedQueryExists(session_, queryName)) {
        insertSavedQuery(session_, queryName, text);
    } else {
        // queryNamed tells a name this window has already saved or opened from one just typed. The
        // first is overwritten without a question, while a typed name that already exists needs
        // the user's consent.
        if (!queryNamed && !ui::askYesNo(QStringLiteral("Confirm"),
                                         QStringLiteral("Query: ") + queryName +
                                             QStringLiteral(" already exist! Do you want to replace?"),
                                         this))
            return;
        updateSavedQuery(session_, queryName, text);
    }
    // Both flags are set only after the write has returned, so a failed write or a declined
    // replacement does not mark the query as saved.
    queryNamed = true;
    querySaved = true;
}

void querybld::m_save() {
    ui::guard([this] { save(); });
}

void querybld::m_new() {
    if (!querySaved && !Text1->toPlainText().isEmpty() &&
        ui::askYesNo(QStringLiteral("Confirm"), QStringLiteral("Do you want to save current query"), this))
        ui::guard([this] { save(); });
    Text1->clear();
    // The name is dropped along with the text, so the next save asks for a new one and cannot
    // overwrite the previous query unasked.
    queryNamed = false;
    queryName.clear();
}

void querybld::m_open() {
    ui::guard([this] {
        queryhelp lookup(session_, this);
        ui::runModal(lookup);
        // A look-up closed without a pick leaves the window as it was.
        if (!lookup.picked())
            return;
        Text1->setPlainText(lookup.v_query);
        // A picked query that has a name takes it over as already confirmed, so Save then replaces
        // that query directly.
        if (!lookup.v_Name.isEmpty()) {
            queryNamed = true;
            queryName = lookup.v_Name;
        }
    });
}

void querybld::Command2_Click() {
    ui::guard([this] { grid::printGrid(*Grid1, windowTitle()); });
}

// This runs for changes made in code too, such as those of m_new and m_open. The saved state
// therefore lasts only until the text next changes.
void querybld::textChanged() {
    mSave->setEnabled(!Text1->toPlainText().isEmpty());
    querySaved = false;
}

bool querybld::eventFilter(QObject* watched, QEvent* event) {
    // Typed letters go in upper case, as the statements of older
    // installations were kept; pasted text keeps its case.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only printable text that upper case would change is replaced: a becomes A, while A, 5
        // and Enter take the normal path. Ctrl and Alt combinations are left alone so that
        // shortcuts still work.
        if (!typed.isEmpty() && typed.at(0).isPrint() && typed != typed.toUpper() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Text1->insertPlainText(typed.toUpper());
            // Reports the key as handled. Otherwise the text box would insert the original letter
            // after the capital.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velto::utilities
