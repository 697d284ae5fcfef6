/*
 * Builds a modal dialog that has listDuplicates find repeated entries of one kind for one exchange
 * and shows what comes back in a read-only table. The choice of kind is held by the radio buttons
 * alone: clicking one runs chooseKind, which only presets the date box, and the search starts when
 * Show or F8 runs cmdShow_Click. That method reads the kind, the exchange and the date from the
 * controls at that moment, so changing a control leaves the old rows on display until the next
 * Show.
 */
#include "Dup_Check.h"

#include "FormHelpers.h"
#include "ScreenKit.h"
#include "common/DateText.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto {

Dup_Check::Dup_Check(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Dup_Check"));
    setWindowTitle(QStringLiteral("Duplicate Checking"));
    setModal(true);

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuShow = options->addAction(QStringLiteral("Show"), this, &Dup_Check::cmdShow_Click);
    mnuShow->setShortcut(Qt::Key_F8);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &Dup_Check::cmdExit_Click);

    cboExchange = new QComboBox(this);
    FillExchangeCombo(session_, cboExchange);
    // The list has to be filled first: on a list that is not editable, setCurrentText selects a
    // matching item and does nothing when there is none.
    cboExchange->setCurrentText(session_.currentExchange);

    // The radio buttons need no button group: they share this dialog as parent, and Qt makes radio
    // buttons of one parent exclusive.
    optContract = new QRadioButton(QStringLiteral("Contract"), this);
    optShortCode = new QRadioButton(QStringLiteral("Short Code"), this);
    optClosingRate = new QRadioButton(QStringLiteral("Closing Rate"), this);
    optUserId = new QRadioButton(QStringLiteral("UserID"), this);
    // Older data holds some clients' settings of an exchange twice.
    optSettings = new QRadioButton(QStringLiteral("Client Settings"), this);
    // One table serves both the click connections here and the layout below, so a new kind needs
    // its row here and its own test in chosenKind.
    const std::pair<QRadioButton*, DuplicateKind> kindButtons[] = {{optContract, DuplicateKind::Contract},
                                                                   {optShortCode, DuplicateKind::ShortCode},
                                                                   {optClosingRate, DuplicateKind::ClosingRate},
                                                                   {optUserId, DuplicateKind::UserId},
                                                                   {optSettings, DuplicateKind::Settings}};
    // The kind is copied into the lambda because the table is a local of the constructor and is
    // gone when a click arrives.
    for (const auto& [button, kind] : kindButtons)
        connect(button, &QRadioButton::clicked, this, [this, kind = kind] { chooseKind(kind); });
    // setChecked does not emit clicked, so chooseKind does not run here; txtDate is still null at
    // this point.
    optContract->setChecked(true);

    txtDate = ui::textBox(this, 10);
    onGotFocus(txtDate, [this] { SelectAllText(txtDate); });
    onLostFocus(txtDate, [this] { CheckDateBox(txtDate); });

    cmdShow = new QPushButton(QStringLiteral("Show(F8)"), this);
    cmdExit = new QPushButton(QStringLiteral("Exit(Esc)"), this);
    connect(cmdShow, &QPushButton::clicked, this, &Dup_Check::cmdShow_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Dup_Check::cmdExit_Click);

    Grid1 = new QTableWidget(this);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->setStretchLastSection(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), cboExchange);
    auto* kinds = new QHBoxLayout;
    for (const auto& [button, kind] : kindButtons)
        kinds->addWidget(button);
    fields->addRow(kinds);
    fields->addRow(QStringLiteral("Closing Rate Date"), txtDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid1);
    resize(560, 420);
}

// Contract is the fallback and has no test of its own; a kind that lacks a test here would be
// searched as contracts.
DuplicateKind Dup_Check::chosenKind() const {
    if (optShortCode->isChecked())
        return DuplicateKind::ShortCode;
    if (optClosingRate->isChecked())
        return DuplicateKind::ClosingRate;
    if (optUserId->isChecked())
        return DuplicateKind::UserId;
    if (optSettings->isChecked())
        return DuplicateKind::Settings;
    return DuplicateKind::Contract;
}

// A closing rate search starts from the server's date, for example "05-03-2024" for 5 March 2024.
// The user id kind matches neither branch, so the date box keeps what it held.
void Dup_Check::chooseKind(DuplicateKind kind) {
    ui::guard([&] {
        if (kind == DuplicateKind::Contract || kind == DuplicateKind::ShortCode || kind == DuplicateKind::Settings)
            txtDate->clear();
        else if (kind == DuplicateKind::ClosingRate)
            txtDate->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    });
}

void Dup_Check::cmdShow_Click() {
    ui::guard([&] {
        const DuplicateKind kind = chosenKind();
        // The search comes before the table is touched, so if it throws, the earlier result stays
        // on display.
        const DuplicateList list = listDuplicates(session_, kind, cboExchange->currentText(), txtDate->text());
        Grid1->clear();
        // clear() removes items and headings but keeps the table's size. The column count must be
        // set before the labels, because labels are applied to existing columns only.
        Grid1->setColumnCount(static_cast<int>(list.columns.size()));
        Grid1->setHorizontalHeaderLabels(list.columns);
        Grid1->setRowCount(static_cast<int>(list.rows.size()));
        for (int r = 0; r < list.rows.size(); ++r)
            for (int c = 0; c < list.rows[r].size(); ++c)
                Grid1->setItem(r, c, new QTableWidgetItem(list.rows[r][c]));
        // Contract names need the wider first column.
        Grid1->setColumnWidth(0, ui::twips(kind == DuplicateKind::ClosingRate ? 3500 : 1500));
    });
}

void Dup_Check::cmdExit_Click() { reject(); }

}  // namespace velto
