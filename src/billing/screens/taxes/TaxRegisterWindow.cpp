/*
 * Runs the tax register windows, with one class for the different kinds: the profile of the kind
 * decides which date fields, client range and viewer are built. Later methods branch on the
 * profile or on whether a widget exists. View, Dos Print and Export share one path, in which
 * request collects the window's values and showstaxL turns them into a report, also filling the
 * embedded viewer if there is one. The caller then shows, prints or exports that report.
 */
#include "TaxRegisterWindow.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"
#include "trades/screens/DatePicker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

QPushButton* action(const QString& caption, const QString& tip, QWidget* parent) {
    QPushButton* b = ui::button(caption, parent);
    b->setToolTip(tip);
    return b;
}

}  // namespace

TaxRegisterWindow::TaxRegisterWindow(Session& session, taxes::TaxRegisterKind kind, QWidget* parent)
    : QDialog(parent), session_(session), kind_(kind), profile_(taxes::taxRegisterProfile(kind)) {
    setObjectName(profile_.window);
    setWindowTitle(profile_.caption);
    setFont(QFont(QStringLiteral("Verdana")));
    Combo1 = new QComboBox(this);
    auto* fields = new QFormLayout;
    // Either the two text boxes or the two date pickers are created, not both pairs. fromDate and
    // toDate choose by testing the pickers, so another kind of date field has to be handled there
    // too.
    if (profile_.typedDates) {
        Text1 = ui::textBox(this, 10);
        Text2 = ui::textBox(this, 10);
        for (QLineEdit* box : {Text1, Text2})
            onLostFocus(box, [box] { CheckDateBox(box); });
        fields->addRow(QStringLiteral("Date From"), ui::inRow({Text1, Text2}));
    } else {
        DTP1 = trades::datePicker(this);
        DTP2 = trades::datePicker(this);
        fields->addRow(QStringLiteral("Date From"), ui::inRow({DTP1, DTP2}));
    }
    // These three widgets exist together or not at all. request relies on that when it tests Text3
    // and then reads Text4 as well.
    if (profile_.clientRange) {
        Text3 = ui::textBox(this, 10);
        Text4 = ui::textBox(this, 10);
        UpperCaseBox(Text3);
        UpperCaseBox(Text4);
        onLostFocus(Text3, [this] { Text3_LostFocus(); });
        ClientHelp = ui::button(QStringLiteral("..."), this);
        ClientHelp->setToolTip(QStringLiteral("Client Help(F3)"));
        connect(ClientHelp, &QPushButton::clicked, this, &TaxRegisterWindow::ClientHelp_Click);
        fields->addRow(QStringLiteral("Client"), ui::inRow({Text3, Text4, ClientHelp}));
    }
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    View = action(QStringLiteral("&View"), QStringLiteral("View(Ctrl+S)"), this);
    DosPrint = action(QStringLiteral("&Dos Print"), QStringLiteral("Dos Print(Ctrl+P)"), this);
    Export = action(QStringLiteral("E&xport"), QStringLiteral("Export(Ctrl+X)"), this);
    Exit = action(QStringLiteral("&Exit"), QStringLiteral("Exit(Ctrl+E)"), this);
    connect(View, &QPushButton::clicked, this, &TaxRegisterWindow::View_Click);
    connect(DosPrint, &QPushButton::clicked, this, &TaxRegisterWindow::DosPrint_Click);
    connect(Export, &QPushButton::clicked, this, &TaxRegisterWindow::Export_Click);
    connect(Exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The transaction-tax register has no menu; the others repeat their
    // buttons there, Print and Export included.
    if (kind_ != taxes::TaxRegisterKind::TransactionTax) {
        auto* bar = new QMenuBar(this);
        // Typed-date registers use Ctrl with a letter as menu keys; the others use function keys
        // and have none for Exit.
        const bool typed = profile_.typedDates;
        QMenu* menu = bar->addMenu(kind_ == taxes::TaxRegisterKind::ServiceTaxLiability ? QStringLiteral("&Option")
                                                                                        : QStringLiteral("&Options"));
        if (ClientHelp)
            menu->addAction(QStringLiteral("Client Help"), Qt::Key_F3, ClientHelp, &QPushButton::click);
        menu->addAction(QStringLiteral("View"), typed ? QKeySequence(Qt::CTRL | Qt::Key_S) : QKeySequence(Qt::Key_F7),
                        View, &QPushButton::click);
        menu->addAction(kind_ == taxes::TaxRegisterKind::ServiceTaxLiability ? QStringLiteral("Print")
                                                                             : QStringLiteral("Dos Print"),
                        typed ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence(Qt::Key_F6), DosPrint,
                        &QPushButton::click);
        menu->addAction(QStringLiteral("Export"), typed ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence(Qt::Key_F5),
                        Export, &QPushButton::click);
        menu->addAction(QStringLiteral("Exit"), typed ? QKeySequence(Qt::CTRL | Qt::Key_E) : QKeySequence(), this,
                        &QDialog::reject);
        layout->setMenuBar(bar);
    }
    layout->addLayout(fields);
    // A profile with the shared viewer shows its report in a modal window from View_Click, so no
    // viewer is embedded here.
    if (!profile_.sharedViewer) {
        CRV = new report::ReportViewer(this);
        layout->addWidget(CRV, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {View, DosPrint, Export, Exit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Comes last because it writes into the exchange list and date fields built above.
    ui::guard([this] { Form_Load(); });
}

void TaxRegisterWindow::Form_Load() {
    // The list is filled and the session's exchange selected before the year is looked up, because
    // the look-up takes the exchange from this box.
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    // The year is read once: another exchange chosen later keeps the dates.
    const taxes::FinancialYear year = taxes::taxRegisterYear(session_, kind_, Combo1->currentText());
    if (profile_.typedDates) {
        // An invalid date leaves its box untouched. A typed-date box then stays empty, and
        // View_Click does nothing until it is filled.
        if (year.from.isValid())
            Text1->setText(year.from.toString(QStringLiteral("dd-MM-yyyy")));
        if (year.to.isValid())
            Text2->setText(year.to.toString(QStringLiteral("dd-MM-yyyy")));
        return;
    }
    if (year.from.isValid())
        DTP1->setDate(year.from);
    if (year.to.isValid())
        DTP2->setDate(year.to);
}

QDate TaxRegisterWindow::fromDate() const { return DTP1 ? DTP1->date() : readDateText(Text1->text()); }
QDate TaxRegisterWindow::toDate() const { return DTP2 ? DTP2->date() : readDateText(Text2->text()); }

// Reads the widgets at each call, so a report follows what the window shows at that moment.
// Without a client range both client fields keep their defaults.
taxes::TaxRegisterRequest TaxRegisterWindow::request() const {
    taxes::TaxRegisterRequest r;
    r.kind = kind_;
    r.exchange = Combo1->currentText();
    r.from = fromDate();
    r.to = toDate();
    if (Text3) {
        r.clientFrom = Text3->text().trimmed();
        r.clientTo = Text4->text().trimmed();
    }
    return r;
}

// Builds a new report at each call and returns it even when it is also shown in CRV. Printing or
// exporting therefore refreshes the embedded viewer too.
std::shared_ptr<report::Report> TaxRegisterWindow::showstaxL() {
    auto r = taxes::taxRegisterReport(session_, request());
    if (CRV) {
        CRV->setReportSource(r);
        CRV->ViewReport();
    }
    return r;
}

QString TaxRegisterWindow::stax_export() {
    // The temporary shared pointer lives until the whole call has ended, so the report outlasts
    // the export that borrows it.
    return report::exportText(*showstaxL(), taxes::kTaxRegisterText, profile_.caption, request().to, this);
}

void TaxRegisterWindow::View_Click() {
    // The typed-date registers view nothing while a date box is empty.
    if (profile_.typedDates && (Text1->text().isEmpty() || Text2->text().isEmpty()))
        return;
    ui::guard([this] {
        ui::BusyPointer busy;
        if (profile_.sharedViewer) {
            const auto r = showstaxL();
            // The busy pointer is released before the modal viewer opens; otherwise it would last
            // until the user closed that window.
            busy.release();
            viewReportModal(r, profile_.caption, this);
            return;
        }
        // showstaxL has already filled the embedded viewer by the time the batch call receives the
        // report.
        report::printThroughBatch(*showstaxL(), taxes::kTaxRegisterText, QStringLiteral("printview.bat"), true);
    });
}

void TaxRegisterWindow::DosPrint_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        report::dosPrint(*showstaxL(), taxes::kTaxRegisterText);
    });
}

void TaxRegisterWindow::Export_Click() {
    // Declared outside the guarded block so that the message comes after the busy pointer is gone.
    // It stays empty if the export does not get as far as returning a text, and then no success is
    // reported.
    QString written;
    ui::guard([&] {
        ui::BusyPointer busy;
        written = stax_export();
    });
    if (!written.isEmpty())
        ui::dialogs().message({ui::applicationTitle(), profile_.exported, ui::Icon::None}, this);
}

void TaxRegisterWindow::ClientHelp_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // A look-up closed without a pick leaves the range as it was.
        if (!lookup.v_client.isEmpty()) {
            // A pick sets both ends, giving a range of one client.
            Text3->setText(lookup.v_client);
            Text4->setText(lookup.v_client);
        }
    });
}

// Leaving the first box overwrites the second, so a wider range is typed from left to right: A10
// in Text3 makes Text4 A10, which can then be changed to A20. Going back through Text3 resets it
// to A10.
void TaxRegisterWindow::Text3_LostFocus() { Text4->setText(Text3->text()); }

}  // namespace velto::billing
