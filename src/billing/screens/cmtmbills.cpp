/*
 * Gathers the selection for the daily bills and, in a separate frame, makes GST invoices. For the
 * bills it supplies the base window with dayGiven and request, plus the mail kind for text, and
 * adds a PDF mail button of its own. The invoice frame has its own exchange, day and client: View
 * builds one report through ShowInvoice, keeps it in invoice_ and opens it, while Export draws a
 * PDF for each client and places them together. Both invoice paths check the date and the layout
 * before any invoice is made.
 */
#include "cmtmbills.h"

#include "common/ClientDocumentName.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/reports/PdfFiles.h"
#include "platform/reports/Printing.h"
#include "platform/reports/ReportSite.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::billing {

// Text2 and Text3 are not created here: they belong to the base window and must exist once its
// constructor returns, since the set-up below already uses them.
cmtmbills::cmtmbills(Session& session, QWidget* parent)
    : BillWindow(session, QStringLiteral("cmtmbills"),
                 {QStringLiteral("Daily MTM Bills"), QStringLiteral("Daily MTM Bills "), 2400, 3500,
                  QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F12), QKeySequence(Qt::Key_F7), dailyTextMail},
                 parent) {
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Option1 = new QRadioButton(QStringLiteral("Future MTM"), this);
    Option2 = new QRadioButton(QStringLiteral("Option Premium"), this);
    Option3 = new QRadioButton(QStringLiteral("All Bill"), this);
    Option1->setChecked(true);
    // The group keeps exactly one kind checked, which request relies on when it takes "neither of
    // the other two" to mean Future MTM.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* o : {Option1, Option2, Option3})
        kinds->addButton(o);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    for (QComboBox* box : {Combo2, Combo3})
        box->setEditable(true);
    Command7 = ui::button(QStringLiteral("E-&Mail (PDF)"), this);
    for (QLineEdit* box : {Text1, Text4, Text2, Text3}) {
        UpperCaseBox(box);
        onGotFocus(box, [box] { SelectAllText(box); });
    }

    // The frame's fields are read by invoiceRequest alone; changing them does not affect the bills
    // chosen above.
    auto* invoice = new QGroupBox(QStringLiteral("Bill Invoice"), this);
    Combo4 = new QComboBox(invoice);
    Text10 = ui::textBox(invoice, 10);
    Text12 = ui::textBox(invoice, 10);
    UpperCaseBox(Text12);
    Command12 = ui::button(QStringLiteral("..."), invoice);
    Command13 = ui::button(QStringLiteral("View"), invoice);
    Command14 = ui::button(QStringLiteral("Export"), invoice);
    auto* invoiceFields = new QFormLayout(invoice);
    invoiceFields->addRow(QStringLiteral("Exchange"), Combo4);
    invoiceFields->addRow(QStringLiteral("Trade Date"), Text10);
    invoiceFields->addRow(QStringLiteral("Client Code"), ui::inRow({Text12, Command12}));
    invoiceFields->addRow(ui::inRow({Command13, Command14}));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), ui::inRow({Text1, Text4}));
    fields->addRow(ui::inRow({Option1, Option2, Option3}));
    fields->addRow(QStringLiteral("Branch"), Combo2);
    fields->addRow(QStringLiteral("Group"), Combo3);
    fields->addRow(invoice);
    finish(fields, {Command7});

    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    connect(Command7, &QPushButton::clicked, this, &cmtmbills::Command7_Click);
    connect(Command12, &QPushButton::clicked, this, &cmtmbills::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &cmtmbills::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &cmtmbills::Command14_Click);
    onLostFocus(Text10, [this] { CheckDateBox(Text10); });

    // The lists need the database, so they are filled last, under the guard, when all the widgets
    // and their handlers are in place.
    ui::guard([this] {
        FillExchangeCombo(session_, Combo1);
        // This combo is not editable, so an exchange missing from the list leaves the selection as
        // it was.
        Combo1->setCurrentText(session_.currentExchange);
        FillExchangeCombo(session_, Combo4);
        Combo4->setCurrentText(session_.currentExchange);
        // The day comes from the server, not from this machine's clock, and one reading serves all
        // three boxes.
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text4->setText(today);
        Text10->setText(today);
        FillBranchCombo(session_, Combo2);
        FillGroupClientCombo(session_, Combo3);
        // Filling a combo can select its first entry, so branch and group are blanked afterwards.
        Combo2->setCurrentText(QString());
        Combo3->setCurrentText(QString());
    });
}

// Both days must be readable, or the user is told and nothing is returned, so callers must test
// the result. The fields are passed by position, and several neighbours are strings, so a swapped
// pair would still compile.
std::optional<BillReportRequest> cmtmbills::request() const {
    const QDate from = readDateText(Text1->text().trimmed());
    const QDate to = readDateText(Text4->text().trimmed());
    if (!from.isValid() || !to.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    const BillReportKind kind = Option2->isChecked()   ? BillReportKind::OptionPremium
                                : Option3->isChecked() ? BillReportKind::AllBills
                                                       : BillReportKind::FutureMtm;
    return BillReportRequest{Combo1->currentText(),
                             from,
                             to,
                             kind,
                             Combo2->currentText().trimmed(),
                             Combo3->currentText().trimmed(),
                             Text2->text().trimmed(),
                             Text3->text().trimmed()};
}

// Tests only that the first day is not blank; whether it reads as a date is left to request. With
// focus set, the cursor is moved to the empty box.
bool cmtmbills::dayGiven(bool focus) {
    if (!Text1->text().trimmed().isEmpty())
        return true;
    if (focus)
        Text1->setFocus();
    return false;
}

// The same mailing run as for text, with the PDF kind in place of the dailyTextMail given to the
// base window.
void cmtmbills::Command7_Click() { sendMails(dailyPdfMail); }

std::optional<GstInvoiceRequest> cmtmbills::invoiceRequest() const {
    const QDate day = readDateText(Text10->text().trimmed());
    if (!day.isValid()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
        return std::nullopt;
    }
    return GstInvoiceRequest{Combo4->currentText(), day, Text12->text().trimmed()};
}

namespace {

// Whether the invoice layout can be read; the alert where the site's own
// cannot.
bool invoiceLayoutRead(QWidget* parent) {
    try {
        // The layout itself is thrown away; only whether reading it throws matters. Exceptions
        // other than ReportError pass through to the caller.
        report::namedLayout(QLatin1String(kInvoiceLayout));
        return true;
    } catch (const report::ReportError&) {
        ui::messageBox(QStringLiteral("Alert"), kNoInvoiceLayout, ui::Icon::Information, ui::Buttons::Ok, parent);
        return false;
    }
}

}  // namespace

// Callers must go by the result and not by invoice_: the report is stored before the printer is
// chosen, so a failure in that last step returns false with a report already set.
bool cmtmbills::ShowInvoice() {
    // Dropped before anything can fail, so a bad date or layout does not leave the previous
    // invoice as the current one.
    invoice_.reset();
    const std::optional<GstInvoiceRequest> r = invoiceRequest();
    // The date is tested first, so a bad date brings up its own message alone and the layout is
    // not tried.
    if (!r || !invoiceLayoutRead(this))
        return false;
    return ui::guard([&] {
        invoice_ = gstInvoiceReport(gstInvoiceRows(session_, *r));
        report::choosePrinter(*invoice_, report::kDotMatrixAndPlotterPrinters, false);
    });
}

void cmtmbills::Command12_Click() {
    ui::guard([this] {
        clienthelp lookup(session_, this);
        ui::runModal(lookup);
        // An empty code means nothing was picked; the code already typed is then kept.
        if (!lookup.v_client.isEmpty())
            Text12->setText(lookup.v_client);
    });
}

void cmtmbills::Command13_Click() {
    if (!ShowInvoice())
        return;
    // ShowInvoice's guard has ended by now, so opening the view needs one of its own.
    ui::guard([this] { viewBills(invoice_, QStringLiteral("Bill Invoice"), this); });
}

// One PDF a client with GST on his bills of the day, drawn on the machine's
// cores and placed together; a code that cannot name a file gets none and
// is named.
void cmtmbills::Command14_Click() {
    const std::optional<GstInvoiceRequest> r = invoiceRequest();
    if (!r || !invoiceLayoutRead(this))
        return;
    // Kept outside the guarded block because the closing message needs them: codes without a
    // usable file name, and the reasons for files that were not written.
    QStringList unfit, unplaced;
    const bool done = ui::guard([&] {
        QStringList drawn;
        report::PdfFiles pdfs;
        exportInvoices(session_, *r, [&](const QString& client, const report::Report& invoice) {
            const QString title = clientDocumentName(QStringLiteral("Bill_Invoice_Rir_{code}"), client);
            // An empty title marks a code that cannot name a file. It is noted and only this
            // client is skipped; the export goes on with the next.
            if (title.isEmpty()) {
                unfit << client;
                return;
            }
            // Older versions named the files for the clients alone, and
            // replaced the last day's invoices with the next day's.
            pdfs.add(invoice, report::datedExportFile(title, r->day, QStringLiteral(".pdf")));
            drawn << client;
            // Shows which client has been reached. The selection was read into r beforehand, so
            // writing to the box does not change the run; the last code drawn stays in it.
            Text12->setText(client);
        });
        // Looks at the codes that got a PDF, and stands before place so that an exception here
        // ends the run with nothing placed.
        refuseCaseTwins(drawn);
        // An empty reason means the file was written; any other text is collected, so several
        // failures can be reported in one message.
        pdfs.place([&](qsizetype, const QString& why) {
            if (!why.isEmpty())
                unplaced << why;
        });
    });
    // The run was cut short by an exception, so the success text below must not appear.
    if (!done)
        return;
    // Skipped codes are named in the first sentence, as in "one: A1, B2"; files that could not be
    // written follow, one reason a line.
    QString text = unfit.isEmpty() ? QStringLiteral("Bills Invoice Exported Successfully")
                                   : QStringLiteral(
                                         "Bills Invoice Exported; no file for the codes that cannot name "
                                         "one: ") +
                                         unfit.join(QStringLiteral(", "));
    if (!unplaced.isEmpty())
        text += QStringLiteral("\nNot written:\n") + unplaced.join(QLatin1Char('\n'));
    ui::messageBox(QStringLiteral("Bills"), text, ui::Icon::None, ui::Buttons::Ok, this);
}

// Leaving the first day copies it to the last day, so a single day needs typing once. It also
// overwrites a last day already entered, so a range is given first day first.
void cmtmbills::Text1_LostFocus() {
    if (Text1->text().trimmed().isEmpty())
        return;
    // The text is read again after this check, so the last day receives what the check left in the
    // box, and only if it is a valid date.
    CheckDateBox(Text1);
    if (readDateText(Text1->text()).isValid())
        Text4->setText(Text1->text());
}

void cmtmbills::Text4_LostFocus() { CheckDateBox(Text4); }

}  // namespace velto::billing
