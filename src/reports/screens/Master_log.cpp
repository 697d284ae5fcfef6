#include "Master_log.h"

#include "ReportBoxes.h"

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/MasterLog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velto::reports {

using namespace compliance;

namespace {

const QString kAll = QStringLiteral("All");

QString choice(const QComboBox* box) { return box->currentText() == kAll ? QString() : box->currentText(); }

}  // namespace

Master_log::Master_log(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Master_log"));
    setWindowTitle(QStringLiteral("Master Log"));
    layOut();
    Combo1->addItems(masterLogTables(session_));
    Combo1->addItem(kAll);
    Combo1->setCurrentText(kAll);
    Combo2->addItem(kAll);
    Combo3->setCurrentText(QStringLiteral("Update"));
    // The lists rebuild the headers from here on.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this] { ui::guard([this] { tabledata(); }); });
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] { ui::guard([this] { tabledata1(); }); });
    connect(Combo3, &QComboBox::currentTextChanged, this, [this] { ui::guard([this] { tabledata1(); }); });
    for (QDateEdit* picker : {DTP1, DTP2})
        connect(picker, &QDateEdit::editingFinished, this, [this] { ui::guard([this] { tabledata1(); }); });
    tabledata1();
}

void Master_log::layOut() {
    SSTab1 = new QTabWidget(this);
    auto* view = new QWidget(SSTab1);
    DTP1 = new QDateEdit(QDate::currentDate(), view);
    DTP2 = new QDateEdit(QDate::currentDate(), view);
    for (QDateEdit* picker : {DTP1, DTP2}) {
        picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        picker->setCalendarPopup(true);
    }
    Combo1 = new QComboBox(view);
    Combo2 = new QComboBox(view);
    Combo3 = new QComboBox(view);
    Combo3->addItems({kAll, QStringLiteral("Delete"), QStringLiteral("Insert"), QStringLiteral("Update")});
    Grid1 = listGrid(
        view, {"Log Id", "Log User", "Log IP", "Log Action", "Log Date", "Log App", "Client Code", "Table Name"});
    Grid2 = listGrid(view, {"Log Id", "Col Name", "Old Value", "New Value"});
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Date"), ui::inRow({DTP1, new QLabel(QStringLiteral("  To"), view), DTP2}));
    fields->addRow(QStringLiteral("Tables"), Combo1);
    fields->addRow(QStringLiteral("Columns"), Combo2);
    fields->addRow(QStringLiteral("Activity"), Combo3);
    auto* page = new QVBoxLayout(view);
    page->addLayout(fields);
    page->addWidget(Grid1, 2);
    page->addWidget(new QLabel(QStringLiteral("Log Detail"), view));
    page->addWidget(Grid2, 1);
    SSTab1->addTab(view, QStringLiteral("Log View"));
    Tree1 = new QTreeWidget(SSTab1);
    Tree1->setHeaderLabels(
        {QStringLiteral("Client Code / Log"), QStringLiteral("Old Value"), QStringLiteral("New Value")});
    SSTab1->addTab(Tree1, QStringLiteral("&Client Activity Log"));
    Command1 = ui::button(QStringLiteral("E&xit"), this);
    auto* window = new QVBoxLayout(this);
    window->addWidget(SSTab1, 1);
    window->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid1, &grid::Grid::cellClicked, this,
            [this](int row, int col) { ui::guard([=, this] { Grid1_Click(row, col); }); });
}

void Master_log::tabledata() {
    if (Combo1->currentText().isEmpty())
        return;
    Grid1->setRows(1);
    Grid2->setRows(1);
    MasterLogFilter f{DTP1->date(), DTP2->date(), {}, {}, Combo3->currentText().left(1)};
    if (Combo3->currentText() == kAll)
        f.action.clear();
    {
        const QSignalBlocker quiet(Combo2);
        Combo2->clear();
        Combo2->addItem(kAll);
        Combo2->addItems(masterLogColumns(session_, f));
        Combo2->setCurrentText(kAll);
    }
    tabledata1();
}

void Master_log::tabledata1() {
    if (Combo1->currentText().isEmpty())
        return;
    Grid2->setRows(1);
    MasterLogFilter f{DTP1->date(), DTP2->date(), choice(Combo1), choice(Combo2),
                      Combo3->currentText() == kAll ? QString() : Combo3->currentText().left(1)};
    const QList<QStringList> headers = masterLogHeaders(session_, f);
    fillList(Grid1, headers, 0);
    // The activity tree: each client's headers, each header's changes beneath.
    Tree1->clear();
    QHash<QString, QTreeWidgetItem*> clients, logs;
    for (const QStringList& h : headers) {
        QTreeWidgetItem*& client = clients[h[6]];
        if (!client)
            client = new QTreeWidgetItem(Tree1, {h[6]});
        logs.insert(h[0], new QTreeWidgetItem(client, {h[0] + QStringLiteral(" ") + h[3] + QStringLiteral(" ") + h[4] +
                                                       QStringLiteral(" ") + h[7] + QStringLiteral(" ") + h[1]}));
    }
    for (const QStringList& d : masterLogDetails(session_, f))
        if (QTreeWidgetItem* log = logs.value(d[0]))
            new QTreeWidgetItem(log, {d[1], d[2], d[3]});
}

void Master_log::Grid1_Click(int row, int col) {
    if (row < 1 || col != 1)
        return;
    fillList(Grid2, masterLogDetail(session_, Grid1->text(row, 1)), 0);
}

}  // namespace velto::reports
