/*
 * Lists the symbols of an exchange with their rates for an expiry date, lets the rates be typed
 * and saves them as a set. cmdShow_Click fills the grid from expiryRates, or from contractSymbols
 * when the removal is ticked, and then records the day and exchange it showed. cmdSave_Click
 * writes only while the window still names that pair, so a Show has to come first. The data lock
 * is checked for a ticked removal and again for each save, but not for a plain Show.
 */
#include "rateentryEXP.h"

#include "ScreenParts.h"
#include "common/DataLock.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/ExpiryRates.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// The rows the grid offers at the least: for the symbols of the contracts,
// and for a day's stored rates. A longer list gets a row for each.
constexpr int kSymbolRows = 100;
constexpr int kStoredRows = 20;

}  // namespace

rateentryEXP::rateentryEXP(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("rateentryEXP"));
    setWindowTitle(QStringLiteral("Closing Rate Entry(On Expiry)"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuShow = options->addAction(QStringLiteral("Show"), this, &rateentryEXP::cmdShow_Click);
    mnuShow->setShortcut(Qt::Key_F8);
    mnuSave = options->addAction(QStringLiteral("Save"), this, &rateentryEXP::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &rateentryEXP::close);

    cboExchange = new QComboBox(this);
    txtDate = entryBox(this, 10);
    cmdShow = button(QStringLiteral("Show(F8)"), this);
    cmdSave = button(QStringLiteral("Save(F9)"), this);
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    fpSpread1 = listGrid({QStringLiteral("Symbol"), QStringLiteral("Rate")}, this);
    fpSpread1->setColKind(RateColumn, grid::CellKind::Number);
    fpSpread1->setColFormat(RateColumn, QStringLiteral("0.0000"));
    chkRemove = new QCheckBox(QStringLiteral("Remove Closing Price"), this);
    onLostFocus(txtDate, [this] { CheckDateBox(txtDate); });
    connect(cmdShow, &QPushButton::clicked, this, &rateentryEXP::cmdShow_Click);
    connect(cmdSave, &QPushButton::clicked, this, &rateentryEXP::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &rateentryEXP::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), cboExchange);
    form->addRow(QStringLiteral("Expiry Date"), txtDate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(fpSpread1);
    layout->addWidget(chkRemove);

    txtDate->setText(files::writeDdMmYyyy(QDate::currentDate()));
    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
}

// True means the caller must stop and the user has been told why. Both callers run it inside
// ui::guard, so an error while looking up the lock ends the action and does not pass for an
// unlocked day.
bool rateentryEXP::refuseLocked(const QDate& day, const QString& exchange) {
    if (!IsDateLocked(session_, day, session_.vars.loginUserId, exchange))
        return false;
    ui::messageBox(QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical,
                   ui::Buttons::Ok, this);
    return true;
}

void rateentryEXP::cmdShow_Click() {
    if (txtDate->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing!"), this);
        return;
    }
    // The box is checked before its text is read; a day still unreadable after that ends the Show
    // without a second message.
    CheckDateBox(txtDate);
    const QDate day = readDateText(txtDate->text());
    if (!day.isValid())
        return;
    const QString exchange = cboExchange->currentText();
    ui::guard([&] {
        // Removing only lists the contracts' symbols in place of the stored
        // rates: the save that follows replaces the day's rates in its own
        // transaction, and a removal never saved leaves them as they were.
        const bool removing = chkRemove->isChecked();
        if (removing) {
            // The lock comes before the question, so nobody is asked to confirm a removal that
            // would be refused. Either way out leaves the grid, the tick and the recorded day as
            // they were.
            if (refuseLocked(day, exchange))
                return;
            if (!ui::askYesNo(QStringLiteral("Confirm"),
                              QStringLiteral("Remove the Closing Rates of %1 on %2? They are removed when you save.")
                                  .arg(files::writeDdMmYyyy(day), exchange),
                              this))
                return;
        }
        const ExpiryRateList list =
            removing ? contractSymbols(session_, day, exchange) : expiryRates(session_, day, exchange);
        QList<QStringList> rows;
        for (const SymbolRate& rate : list.rates)
            rows.append({rate.symbol, QString::number(rate.rate, 'f', 4)});
        // With 12 symbols, a stored list is filled up with 8 blank rows and an unstored one with
        // 88; 25 stored symbols get none.
        const int offered = list.stored ? kStoredRows : kSymbolRows;
        while (rows.size() < offered)
            rows.append(QStringList{});
        fillGrid(fpSpread1, rows);
        // Only the listed symbols' rates are typed: the symbols come from the contracts.
        fpSpread1->setReadOnly(grid::Range::column(RateColumn), false);
        // Closes the rate cells of the blank rows, which have no symbol to save a rate under. Row
        // 0 holds the headings, so 12 symbols in 20 rows close rows 13 to 20. A list with no blank
        // rows is skipped, as its range would start past its end.
        if (const int listed = static_cast<int>(list.rates.size()); listed < offered)
            fpSpread1->setReadOnly({listed + 1, RateColumn, offered, RateColumn}, true);
        // The tick is cleared so that the next Show reads the stored rates again. The day and
        // exchange are recorded only after the grid is filled, so a failed load leaves the older
        // rows with the pair they belong to.
        chkRemove->setChecked(false);
        shownDay_ = day;
        shownExchange_ = exchange;
    });
}

void rateentryEXP::cmdSave_Click() {
    const QDate day = readDateText(normaliseDateText(txtDate->text()));
    // shownDay_ is invalid until a Show has succeeded, which refuses a save on a fresh window.
    // After that, a changed date or exchange refuses it too, as the grid still holds the rates of
    // the earlier pair.
    if (!shownDay_.isValid() || day != shownDay_ || cboExchange->currentText() != shownExchange_) {
        ui::inform(QStringLiteral("Validate"),
                   QStringLiteral("Show the Closing Rates of this Date and Exchange First!"), this);
        return;
    }
    ui::guard([&] {
        // Checked again here because a plain Show does not look at the lock, and because the day
        // may have been locked since the grid was filled.
        if (refuseLocked(shownDay_, shownExchange_))
            return;
        QList<SymbolRate> rates;
        // Blank rows have no symbol and are left out: 12 symbols in a grid of 20 rows give 12
        // rates.
        for (int row = 1; row < fpSpread1->rows(); ++row)
            if (!fpSpread1->text(row, SymbolColumn).isEmpty())
                rates.append({fpSpread1->text(row, SymbolColumn), fpSpread1->number(row, RateColumn)});
        // An exception here goes to the guard and skips the next line, so success is reported only
        // after the save has returned.
        saveExpiryRates(session_, shownDay_, shownExchange_, rates);
        ui::inform(QStringLiteral("Message"), QStringLiteral("Closing Rates Successfully Updated!"), this);
    });
}

}  // namespace velto::masters
