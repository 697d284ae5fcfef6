/*
 * Shows the company databases in a grid and ends with accept once the session is connected. The
 * constructor loads the credentials, builds the widgets and fills the grid through readList. A
 * mouse click and the Enter key both make Pick the current column and end in Grid1_Click, which
 * hands the row's texts to DatabaseSelection. That object keeps its attempt counter between
 * clicks, so a later choice goes on from the set reached before.
 */
#include "DbList.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::shell {

namespace {
// readList puts text in the last three columns only; Pick stays empty and serves as the column
// that Grid1_Click insists on.
enum Column { Hidden = 0, Pick = 1, CompanyName = 2, Database = 3, DbUser = 4, ColumnCount = 5 };
}  // namespace

DbList::DbList(Session& session, const QString& applicationFolder, QWidget* parent)
    : QDialog(parent),
      session_(session),
      applicationFolder_(applicationFolder),
      selection_(session, applicationFolder, [] {
          // Declared outside the guarded call so that there is an object to return if load throws
          // and guard comes back: it then holds no sections. The file is read once, when the
          // dialog is made, and selection_ keeps the result.
          Credentials credentials;
          ui::guard([&] { credentials = Credentials::load(); });
          return credentials;
      }()) {
    setObjectName(QStringLiteral("DbList"));
    setWindowTitle(QStringLiteral("Financial Year Selection"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Financial Year Selection"), this);
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    Label1->setFont(heading);

    Grid1 = new QTableWidget(0, ColumnCount, this);
    Grid1->setHorizontalHeaderLabels(
        {QString(), QString(), QStringLiteral("Company Name"), QStringLiteral("Database"), QStringLiteral("DBUser")});
    Grid1->verticalHeader()->hide();
    Grid1->setColumnHidden(Hidden, true);
    Grid1->setColumnWidth(Pick, ui::twips(400));
    Grid1->setColumnWidth(CompanyName, ui::twips(3700));
    Grid1->setColumnWidth(Database, ui::twips(1500));
    Grid1->setColumnWidth(DbUser, ui::twips(1200));
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click anywhere on a row picks it, as if its first column were clicked.
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->installEventFilter(this);
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row) {
        // A click may land in any column, and Grid1_Click ignores all but Pick.
        Grid1->setCurrentCell(row, Pick);
        Grid1_Click();
    });

    Command1 = new QPushButton(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &DbList::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Grid1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    resize(640, 360);

    readList();
}

void DbList::readList() {
    QList<DbListRow> rows;
    try {
        rows = readDbList(QDir(applicationFolder_).filePath(QString::fromLatin1(kDbListFileName)));
    } catch (const std::exception& e) {
        // Without a list there is nothing to choose: say why and leave only "&Exit".
        ui::inform(QStringLiteral("Validate"), QString::fromStdString(e.what()), this);
        // The grid still has no rows at this point, so the current row is -1 and Grid1_Click
        // returns at once.
        return;
    }
    // An empty list still gets one blank row, max(1, 0) = 1, which gives the call below a cell to
    // make current.
    Grid1->setRowCount(int(std::max<qsizetype>(1, rows.size())));
    for (int r = 0; r < rows.size(); ++r) {
        Grid1->setItem(r, CompanyName, new QTableWidgetItem(rows[r].companyName));
        Grid1->setItem(r, Database, new QTableWidgetItem(rows[r].database));
        Grid1->setItem(r, DbUser, new QTableWidgetItem(rows[r].dbUser));
    }
    // Moves the current cell without emitting cellClicked, so nothing connects until the user
    // acts.
    Grid1->setCurrentCell(0, Pick);
}

DbListRow DbList::rowAt(int row) const {
    auto cell = [&](int column) {
        // Cells that were never filled have no item, as in the blank row of an empty list, and
        // read as empty text.
        const QTableWidgetItem* item = Grid1->item(row, column);
        return item ? item->text() : QString();
    };
    return {cell(CompanyName), cell(Database), cell(DbUser)};
}

void DbList::Grid1_Click() {
    if (Grid1->currentColumn() != Pick || Grid1->currentRow() < 0)
        return;
    // An error other than a refused log-on leaves select as an exception and skips both accept and
    // reject below.
    ui::guard([&] {
        if (selection_.select(rowAt(Grid1->currentRow())) == DatabaseSelection::Result::UnableToConnect) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Unable to Connect!\n\n") + selection_.refusal(),
                       this);
            // Every credential set has been used up by now, and the counter is not lowered, so
            // another click could not succeed.
            reject();
            return;
        }
        // Leaving at the log-in closes the connection and ends the program.
        if (session_.connected())
            accept();
        else
            reject();
    });
}

void DbList::Grid1_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        Grid1_Click();
}

bool DbList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad; both are passed on as
        // 13, the code Grid1_KeyPress expects.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Grid1->setCurrentCell(Grid1->currentRow(), Pick);
            Grid1_KeyPress(13);
            // Stops the key here. Passed on, it could reach the dialog, where Enter presses the
            // default button, and "&Exit" is the only button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velto::shell
