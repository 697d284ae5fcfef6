/*
 * Collects an exchange, a report date, the previous margin day and a client range, then builds the
 * commodity daily margin report from them. View and Export both go through request(), which yields
 * nothing until the exchange and date are usable. The previous day is looked up when the window
 * opens and again when the date box is left, and can be overtyped before the report is run. Export
 * shows the same report object in the viewer that it writes out as text.
 */
#include "codlymargin.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/reports/ReportSite.h"
#include "platform/reports/ReportViewer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// Text that does not parse as dd-mm-yyyy gives a null date instead of an error, so callers must
// test isValid().
QDate dateOf(const QLineEdit* box) {
    const files::Parsed<QDate> date = files::readDate(box->text(), files::DateForm::DdMmYyyy);
    return date ? *date : QDate();
}

}  // namespace

codlymargin::codlymargin(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("codlymargin"));
    setWindowTitle(QStringLiteral("Daily Margin Report(Commodity)"));
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NCDEX"), QStringLiteral("MCX")});
    // Adding items selects the first one, so the choice is undone here: the user has to name an
    // exchange before request() returns anything.
    Combo1->setCurrentIndex(-1);
    Text1 = new QLineEdit(files::writeDdMmYyyy(QDate::currentDate()), this);
    Text4 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    Command5 = new QToolButton(this);
    Command5->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command5->setToolTip(QStringLiteral("Client Help"));
    Command1 = ui::button(QStringLiteral("&View"), this);
    Command3 = ui::button(QStringLiteral("E&xport"), this);
    Command4 = ui::button(QStringLiteral("&Exit"), this);
    crv = new report::ReportViewer(this);
    // The date is checked first, because the lookup reads whatever text the check leaves in the
    // box.
    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        lookUpPreviousDay();
    });
    onLostFocus(Text4, [this] { CheckDateBox(Text4); });
    // Leaving the first client box sets the range to that one client. For a wider range the second
    // box must be filled afterwards, as returning to the first and leaving it copies over it
    // again.
    onLostFocus(Text2, [this] { Text3->setText(Text2->text()); });
    connect(Command5, &QToolButton::clicked, this, &codlymargin::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &codlymargin::showdlymargin);
    connect(Command3, &QPushButton::clicked, this, &codlymargin::dlymargin_export);
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(QStringLiteral("Date"), ui::inRow({Text1, Text4}));
    form->addRow(QStringLiteral("Client"), ui::inRow({Text2, Text3, Command5}));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command1, Command3, Command4}));
    layout->addWidget(crv, 1);
    resize(900, 640);
    // Guarded so that a failing lookup is dealt with here and does not escape from the
    // constructor.
    ui::guard([this] { lookUpPreviousDay(); });
}

// Replaces whatever the previous date box held. With an unreadable date no query is made, and with
// no earlier margin day found the box is blanked, so an old date never stays beside a new one.
void codlymargin::lookUpPreviousDay() {
    const QDate day = dateOf(Text1);
    const QDate previous = day.isValid() ? previousCommodityMarginDay(session_, Combo1->currentText(), day) : QDate();
    Text4->setText(previous.isValid() ? files::writeDdMmYyyy(previous) : QString());
}

void codlymargin::Command5_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    // Closing the help without a client keeps the present range; a pick sets both ends to the same
    // code.
    if (!help.v_client.isEmpty()) {
        Text2->setText(help.v_client);
        Text3->setText(help.v_client);
    }
}

// The previous day and the client codes are not required: an unreadable previous date travels as a
// null date and blank client boxes as empty text.
std::optional<CommodityDailyMarginRequest> codlymargin::request() const {
    CommodityDailyMarginRequest r;
    r.exchange = Combo1->currentText();
    r.day = dateOf(Text1);
    r.previousDay = dateOf(Text4);
    r.clientFrom = Text2->text().trimmed();
    r.clientTo = Text3->text().trimmed();
    if (!r.day.isValid() || r.exchange.isEmpty())
        return std::nullopt;
    return r;
}

void codlymargin::showdlymargin() {
    ui::guard([this] {
        if (const auto r = request()) {
            crv->setReportSource(commodityDailyMarginReport(session_, *r));
            crv->ViewReport();
        }
    });
}

void codlymargin::dlymargin_export() {
    const auto r = request();
    if (!r)
        return;
    // Stays empty when the export throws or returns no text, and the success message depends on
    // it.
    QString written;
    if (ui::guard([&] {
            // Built once and used for both the viewer and the text, so what is shown and what is
            // written come from the same data.
            const auto report = commodityDailyMarginReport(session_, *r);
            crv->setReportSource(report);
            crv->ViewReport();
            written = report::exportText(*report, kCommodityDailyMarginText, windowTitle(), r->day, this);
        }) &&
        !written.isEmpty())
        ui::messageBox(QStringLiteral("Information"), QStringLiteral("Daily Margin Report Successfully Exported"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
}

}  // namespace velto::margin
