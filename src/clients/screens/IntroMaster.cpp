#include "IntroMaster.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

IntroMaster::IntroMaster(Session& session, QWidget* parent) : QDialog(parent), session_(session), store_(session) {
    setObjectName(QStringLiteral("IntroMaster"));
    setWindowTitle(QStringLiteral("Intro Brok Master"));

    Text1 = ui::textBox(this, 10);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->lineEdit()->setMaxLength(6);
    cmdAddRow = ui::button(QStringLiteral("Add Row"), this);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdDelete = ui::button(QStringLiteral("Delete"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(IntroPercent + 1);
    Grid1->setRows(1);
    Grid1->setColWidth(0, 0);
    Grid1->setText(0, DateFrom, QStringLiteral("Date From"));
    Grid1->setText(0, DateTo, QStringLiteral("Date To"));
    Grid1->setText(0, IntroPercent, QStringLiteral("Intro %"));
    Grid1->setColKind(IntroPercent, grid::CellKind::Number);
    Grid1->setColMaxLength(DateTo, 10);

    connect(cmdAddRow, &QPushButton::clicked, this, &IntroMaster::cmdAddRow_Click);
    connect(cmdSave, &QPushButton::clicked, this, &IntroMaster::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &IntroMaster::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &IntroMaster::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &IntroMaster::reject);
    connect(Combo1, &QComboBox::activated, this, [this] { showdata(); });
    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool& cancel) { Grid_LeaveCell(row, col, cancel); });

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &IntroMaster::cmdSave_Click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &IntroMaster::cmdRefresh_Click);
    options->addAction(QStringLiteral("Exit"), this, &IntroMaster::reject);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Client"), Text1);
    boxes->addRow(QStringLiteral("Exchange"), Combo1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdDelete, cmdRefresh, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(boxes);
    layout->addWidget(cmdAddRow, 0, Qt::AlignLeft);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(420, 360);

    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    showdata();
}

void IntroMaster::showdata() {
    ui::guard([&] {
        const QString client = Text1->text();
        const QString exchange = Combo1->currentText();
        showRanges(store_.load(client, exchange));
        shownClient_ = client;
        shownExchange_ = exchange;
    });
}

void IntroMaster::showRanges(const QList<IntroRange>& ranges) {
    Grid1->setRows(1);
    for (const IntroRange& range : ranges)
        appendRange(range);
}

void IntroMaster::appendRange(const IntroRange& range) {
    Grid1->addItem(range.dateFrom + QLatin1Char('\t') + range.dateTo + QLatin1Char('\t') + range.percent);
    const int row = Grid1->rows() - 1;
    Grid1->setReadOnly(grid::Range::cell(row, DateFrom), true);
    // A closed range keeps its last day: a new range begins with "Add Row"
    // or by closing the running one.
    if (!range.dateTo.isEmpty() && range.dateTo != QLatin1String(IntroBrokRanges::kOpenEnd))
        Grid1->setReadOnly(grid::Range::cell(row, DateTo), true);
}

QList<IntroRange> IntroMaster::gridRanges() const {
    QList<IntroRange> ranges;
    for (int row = 1; row < Grid1->rows(); ++row)
        ranges.append({Grid1->text(row, DateFrom), Grid1->text(row, DateTo), Grid1->text(row, IntroPercent)});
    return ranges;
}

void IntroMaster::cmdAddRow_Click() {
    ui::guard([&] {
        QList<IntroRange> ranges = gridRanges();
        if (IntroBrokRanges::addRange(ranges, GetServerDate(session_)))
            showRanges(ranges);
    });
}

void IntroMaster::Grid_LeaveCell(int row, int col, bool& cancel) {
    if (col != DateFrom && col != DateTo)
        return;
    QString text = Grid1->text(row, col);
    if (!CheckDateText(session_, text)) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date!"), this);
        cancel = true;
        return;
    }
    Grid1->setText(row, col, text);
    if (col == DateTo && row == Grid1->rows() - 1)
        if (const auto next = IntroBrokRanges::followingRange(text))
            appendRange(*next);
}

void IntroMaster::Combo1_LostFocus() {
    // A typed exchange shows its own ranges, so that Save never writes one
    // exchange's ranges under another.
    if (Combo1->currentText() != shownExchange_)
        showdata();
}

void IntroMaster::Text1_LostFocus() {
    // Likewise a typed client: the grid shown is always the one Save writes.
    if (Text1->text() != shownClient_)
        showdata();
}

void IntroMaster::cmdSave_Click() {
    std::optional<ui::Message> refusal;
    if (!ui::guard([&] { refusal = store_.save(shownClient_, shownExchange_, gridRanges()); }))
        return;
    if (refusal) {
        ui::dialogs().message(*refusal, this);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("Intro Tax Master Saved Successfully"), this);
}

void IntroMaster::cmdDelete_Click() {
    bool removed = false;
    if (!ui::guard([&] { removed = store_.remove(shownClient_, shownExchange_); }))
        return;
    if (!removed) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Record Not Found!"), this);
        return;
    }
    ui::inform(QStringLiteral("Message"), QStringLiteral("Intro Tax Master Delete Successfully"), this);
    showdata();
}

void IntroMaster::cmdRefresh_Click() {
    Grid1->setRows(1);
    Grid1->setRows(5);
    for (int row = 1; row < 5; ++row)
        Grid1->setReadOnly(grid::Range::cell(row, DateFrom), true);
}

}  // namespace velto::clients
