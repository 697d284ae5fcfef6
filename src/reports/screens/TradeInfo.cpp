/*
 * Summarises trades by user id and client over a period, either in a grid or as a report. The two
 * ways are separate: Command1_Click() runs the query and fills Grid1, while view, print and export
 * call ShowUserIDSumm() to build report_ and never read the grid. Both start from request(), so
 * they follow the boxes as they are at that moment. The constructor lays the widgets out before it
 * fills them.
 */
#include "TradeInfo.h"

#include "ReportBoxes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::reports {

using namespace positions;

namespace {

// The grid's headings are the statement's column names, the empty first one
// included.
const QStringList kHeadings{QStringLiteral("  "),          QStringLiteral("User Id"),     QStringLiteral("CLIENTCODE"),
                            QStringLiteral("Buy Qty"),     QStringLiteral("Buy Value"),   QStringLiteral("Sale Qty"),
                            QStringLiteral(" Sale Value"), QStringLiteral("No Of Trade"), QStringLiteral("TURNOVER")};

// Two decimals, so 1234.5 becomes "1234.50"; a null or non-numeric value becomes "0.00".
QString number(const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); }

}  // namespace

TradeInfo::TradeInfo(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("TradeInfo"));
    setWindowTitle(QStringLiteral("Useridwise Summary"));
    layOut();
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
    Text1->setText(today);
    Text2->setText(today);
}

void TradeInfo::layOut() {
    Combo1 = new QComboBox(this);
    Text1 = dateBox(this);
    EnterMovesOn(Text1);
    Text2 = dateBox(this);
    Text3 = ui::textBox(this, 12);
    Check1 = new QCheckBox(QStringLiteral("Include CL Transaction"), this);
    Command1 = ui::button(QStringLiteral("Show(F8)"), this);
    Command2 = ui::button(QStringLiteral("View(F11)"), this);
    Command4 = ui::button(QStringLiteral("Dos Print(F12)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    // Nine headings, so each row given to fillList() needs nine cells in the same order, starting
    // with the empty one.
    Grid1 = listGrid(this, kHeadings);

    auto* menu = new QMenuBar(this);
    QMenu* items = menu->addMenu(QStringLiteral("&Options"));
    // The menu clicks the buttons, so its keys run through the guards connected below.
    items->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, [this] { Command1->click(); });
    items->addAction(QStringLiteral("View"), QKeySequence(Qt::Key_F11), this, [this] { Command2->click(); });
    items->addAction(QStringLiteral("Exit"), this, [this] { Command3->click(); });
    // A plain QWidget does not close on Escape as a QDialog does, so the key is wired here.
    ui::exitOnEscape(*this, [this] { Command3->click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("From Date"), ui::inRow({Text1, new QLabel(QStringLiteral("To Date"), this), Text2}));
    fields->addRow(QStringLiteral("User ID"), ui::inRow({Text3, Check1}));
    fields->addRow(ui::inRow({Command1, Command2, Command4, Command3}));
    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menu);
    page->addLayout(fields);
    page->addWidget(Grid1);

    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard([this] { Command2_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { ui::guard([this] { Command4_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

UserIdSummaryRequest TradeInfo::request() const {
    UserIdSummaryRequest r;
    r.exchange = Combo1->currentText();
    r.from = readDateText(Text1->text());
    r.to = readDateText(Text2->text());
    r.userId = Text3->text();
    r.includeClosing = Check1->isChecked();
    return r;
}

void TradeInfo::Command1_Click() {
    // With a blank first date nothing is queried and the grid keeps its rows.
    if (Text1->text().trimmed().isEmpty())
        return;
    ui::BusyPointer busy;
    // Collected in full before the grid is changed, so a query that fails halfway leaves the old
    // list in place.
    QList<QStringList> rows;
    userIdSummary(session_, request()).rows(session_).open([&](const QVariantList& r) {
        // Result column i goes to grid column i + 2, past the free column 0 and the blank first
        // heading: value 0 is the user id in column 2, value 7 the turnover in column 9. Values 3,
        // 5 and 7 are money and get two decimals; quantities and the trade count keep their own
        // text.
        rows << QStringList{QString(),          r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                            number(r.value(3)), r.value(4).toString(), number(r.value(5)),    r.value(6).toString(),
                            number(r.value(7))};
    });
    // With `empty` 0 the list ends in one blank row: 5 rows make 7 grid rows, and an empty result
    // makes 2.
    fillList(Grid1, rows, 0);
}

// Has to run before anything dereferences report_, which is null until the first call.
void TradeInfo::ShowUserIDSumm() { report_ = userIdSummaryReport(session_, request()); }

void TradeInfo::Command2_Click() {
    if (Text1->text().trimmed().isEmpty())
        return;
    {
        // The busy pointer covers the building only and is gone when the modal viewer opens.
        ui::BusyPointer busy;
        ShowUserIDSumm();
    }
    viewReportModal(report_, QStringLiteral("UserId/Client Summary Report"), this);
}

// Builds the report anew and passes the period's last day along for the export. There is no guard
// inside, so a failed write goes on to the caller.
QString TradeInfo::UseridExp() {
    ShowUserIDSumm();
    return report::exportText(*report_, kUserIdSummaryText, windowTitle(), request().to, this);
}

void TradeInfo::Command4_Click() {
    ShowUserIDSumm();
    // Pitch and page length come from the same kUserIdSummaryText that the export uses, so a
    // change there affects both.
    report::dosPrint(*report_, kUserIdSummaryText.charactersPerInch, kUserIdSummaryText.linesPerPage);
}

}  // namespace velto::reports
