/*
 * Serves two books with one window: the flag cashBook_ picks titles, shortcut keys and whether the
 * bank fields exist at all. View, DosPrint and Export take the same path: hasBank lets the call
 * through, request() copies the fields into a BookRequest, bookReport makes the report and
 * showInViewer puts it in CRV. Printing and exporting therefore also renew what the viewer shows,
 * from the fields as they stand at that moment.
 */
#include "BankBookFrm.h"

#include "BookWindowKit.h"
#include "FullScreenItem.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

BookWindow::BookWindow(Session& session, bool cashBook, QWidget* parent)
    : QWidget(parent), session_(session), cashBook_(cashBook) {
    // These are the names under which attachBooksScreens registers the two windows.
    setObjectName(cashBook ? QStringLiteral("CashBookFrm") : QStringLiteral("BankBookFrm"));
    setWindowTitle(cashBook ? QStringLiteral("Cash Book") : QStringLiteral("Bank Book"));
    Combo1 = new QComboBox(this);
    DTP1 = new QDateEdit(this);
    DTP2 = new QDateEdit(this);
    for (QDateEdit* d : {DTP1, DTP2}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    auto* sort = new QGroupBox(QStringLiteral("Sort Option"), this);
    Option1 = new QRadioButton(QStringLiteral("Code"), sort);
    Option2 = new QRadioButton(QStringLiteral("Date"), sort);
    Option1->setChecked(true);
    auto* sortLayout = new QHBoxLayout(sort);
    sortLayout->addWidget(Option1);
    sortLayout->addWidget(Option2);
    auto* fields = new QHBoxLayout;
    // An empty caption adds no label, which lets the bank's code sit right beside its name.
    const auto add = [&](const char* caption, QWidget* w) {
        if (*caption)
            fields->addWidget(new QLabel(QString::fromLatin1(caption), this));
        fields->addWidget(w);
    };
    add("Exchange", Combo1);
    add("Date From", DTP1);
    add("To", DTP2);
    // In the cash book Combo2, Text1 and Text2 stay null, so code that touches them has to test
    // cashBook_ or the pointer first.
    if (!cashBook) {
        Combo2 = new QComboBox(this);
        Combo2->setEditable(true);
        Combo2->setMinimumWidth(200);
        Text1 = ui::textBox(this, 10);
        Text2 = ui::textBox(this, 25);
        // activated fires on a user's pick, not when code changes the index, so filling the list
        // below runs no look-up.
        connect(Combo2, &QComboBox::activated, this, &BookWindow::Combo2_Click);
        add("Bank", Combo2);
        add("", Text1);
        add("Voucher No.", Text2);
    }
    fields->addWidget(sort);
    CRV = new report::ReportViewer(this);
    Command1 = ui::button(cashBook ? QStringLiteral("&View") : QStringLiteral("View(F11)"), this);
    Command2 = ui::button(cashBook ? QStringLiteral("&Dos Print") : QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(cashBook ? QStringLiteral("&E&xport") : QStringLiteral("Export(F7)"), this);
    Command4 = ui::button(cashBook ? QStringLiteral("&Exit") : QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &BookWindow::View);
    connect(Command2, &QPushButton::clicked, this, &BookWindow::DosPrint);
    connect(Command3, &QPushButton::clicked, this, &BookWindow::Export);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    auto* menu = new QMenuBar(this);
    QMenu* options = menu->addMenu(QStringLiteral("&Options"));
    // One key can mean different things: F7 views in the cash book but exports in the bank book.
    options->addAction(QStringLiteral("View"), QKeySequence(cashBook ? Qt::Key_F7 : Qt::Key_F11), this,
                       [this] { View(); });
    options->addAction(QStringLiteral("Dos Print"), QKeySequence(cashBook ? Qt::Key_F6 : Qt::Key_F12), this,
                       [this] { DosPrint(); });
    options->addAction(QStringLiteral("Export"), QKeySequence(cashBook ? Qt::Key_F5 : Qt::Key_F7), this,
                       [this] { Export(); });
    options->addAction(fullScreenItem(this, [this](bool ticked) {
        // Direct children cover the labels, fields, buttons and menu bar; the radio buttons go
        // with their group box. CRV stays, and unticking shows the rest again.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != CRV)
                w->setVisible(!ticked);
    }));
    options->addAction(QStringLiteral("Exit"), this, [this] { close(); });
    ui::exitOnEscape(*this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addWidget(CRV, 1);
    layout->addLayout(buttons);
    resize(1000, 640);
    ui::guard([&] {
        FillExchangeCombo(session_, Combo1);
        Combo1->addItem(QStringLiteral("All"));
        // The exchange has to be chosen before setFinancialYear, which looks up the year by it.
        // This runs once: picking another exchange later leaves the dates alone.
        Combo1->setCurrentText(session_.currentExchange);
        setFinancialYear(session_, Combo1->currentText(), DTP1, DTP2);
        if (Combo2) {
            auto q = session_.db().query(QStringLiteral("SELECT PAR_NAME FROM %1 WHERE GROUPLEVEL1 LIKE ? ESCAPE '\\' "
                                                        "AND GROUPCODE = ? AND PAR_NAME IS NOT NULL ORDER BY PAR_NAME")
                                             .arg(session_.table(tables::CUPARTYMST)),
                                         {QStringLiteral("Bank%"), QStringLiteral("Current Assets")});
            while (q.next())
                Combo2->addItem(q.text(0));
            // The first item added becomes the current one. Index -1 also empties the edit text,
            // so hasBank finds no bank until one is picked or typed.
            Combo2->setCurrentIndex(-1);
        }
    });
}

// Fills in the code for the chosen name. Where parties share a name, the ordering puts the lowest
// code first.
void BookWindow::Combo2_Click() {
    ui::guard([&] {
        const auto row =
            session_.db().queryRow(QStringLiteral("SELECT PAR_CODE FROM %1 WHERE PAR_NAME = ? ORDER BY PAR_CODE")
                                       .arg(session_.table(tables::CUPARTYMST)),
                                   {Combo2->currentText()});
        if (row)
            Text1->setText(row->text(0));
    });
}

BookRequest BookWindow::request() const {
    BookRequest r;
    r.cashBook = cashBook_;
    r.exchange = Combo1->currentText();
    r.from = DTP1->date();
    r.to = DTP2->date();
    r.byDate = Option2->isChecked();
    // The report is asked for by the code in Text1, which the user may have typed over; the name
    // in Combo2 is not passed on.
    if (!cashBook_) {
        r.bankCode = Text1->text().trimmed();
        r.voucherNo = Text2->text();
    }
    return r;
}

// Tests the name, not the code. cashBook_ must come first in the test, since Combo2 is null in the
// cash book.
bool BookWindow::hasBank(bool tell) {
    if (cashBook_ || !Combo2->currentText().isEmpty())
        return true;
    if (tell)
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Bank Name is Missing!"), ui::Icon::Information);
    return false;
}

void BookWindow::View() {
    if (!hasBank(true))
        return;
    ui::guard([&] { showInViewer(CRV, bookReport(session_, request())); });
}

void BookWindow::DosPrint() {
    if (!hasBank(false))
        return;
    ui::guard([&] {
        report::dosPrint(*showInViewer(CRV, bookReport(session_, request())), kBookText.charactersPerInch,
                         kBookText.linesPerPage);
    });
}

void BookWindow::Export() {
    if (!hasBank(false))
        return;
    QString written;
    // guard runs first and fills written; the message needs both a run without failure and a
    // non-empty result, so an export that gives back nothing ends silently.
    if (ui::guard([&] {
            written = report::exportText(*showInViewer(CRV, bookReport(session_, request())), kBookText, windowTitle(),
                                         DTP2->date(), this);
        }) &&
        !written.isEmpty())
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Exported Successfully"), this);
}

}  // namespace velto::accounts
