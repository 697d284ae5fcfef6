/*
 * Shows the GST register in a grid, totals it, exports it, and starts two corrections of the
 * bills' GST data. The constructor loads the company and narration texts and the selection lists
 * first, because GridHeader writes those texts into the heading. Show rebuilds the heading, turns
 * the boxes into a request, places each returned row by field position and then adds the totals.
 * Grid layout, captions and field order must therefore agree: seven party columns, then the
 * amounts. A second, small window at the end only opens this register from its menu.
 */
#include "ServiceTaxRegNewGST.h"

#include "billing/taxes/GstBillCorrections.h"
#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/numbers/Decimal.h"
#include "platform/process/Process.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// Column 0 is a narrow margin and columns 1 to 66 carry the captions. captions() yields 17 + 5 per
// narration + 25 + 4, which is 66 with four narrations; another number of narrations needs another
// value here.
constexpr int kColumns = 67;
// Rows 0 to 8 hold the title and company block and row 9 the captions, so data starts at row 10.
constexpr int kHeaderRows = 10;
// Columns 1 to 7 describe the party; 8 to 66 are amounts, 59 in all, and are the ones formatted
// and summed.
constexpr int kFirstAmount = 8;
const QString kDayForm = QStringLiteral("dd-MM-yyyy");

// Takes over buttons created without a parent, so the group box owns and deletes them. Each frame
// has its own button group, which keeps the choice in one frame independent of the choice in the
// other.
QGroupBox* frame(const QString& caption, std::initializer_list<QRadioButton*> options, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (QRadioButton* o : options) {
        o->setParent(box);
        column->addWidget(o);
        group->addButton(o);
    }
    return box;
}

// Editable, so a value missing from the list can be typed; request() reads the text and not the
// index.
QComboBox* openList(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    return box;
}

// Adds the first column of each result row, so the statement must select the wanted value first.
void fillList(const Session& s, QComboBox* box, const QString& sql) {
    db::Query q = s.db().query(sql);
    while (q.next())
        box->addItem(q.text(0));
    // Qt selects the first item added to an empty combo box. Undoing that, and clearing the edit
    // text, lets the selection start blank instead of on the first code.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Row 9's captions: the seven party columns, then each head with its parts.
QStringList captions(const QStringList& narrations) {
    QStringList c{"Branch",    "Dealing State", "Client State", "Client Code", "Client Name", "Date",
                  "Exchange",  "Brok.",         "CGST_Brok",    "SGST_Brok",   "IGST_Brok",   "UTT_BROK",
                  "Turn. Tax", "CGST_Turn",     "SGST_Turn",    "IGST_Turn",   "UTT_Turn"};
    // Five captions per narration: the charge itself, then its four taxes. These follow the 17
    // fixed ones, so the first narration starts at grid column 18.
    for (const QString& n : narrations)
        c << n << QStringLiteral("CGST_") + n << QStringLiteral("SGST_") + n << QStringLiteral("IGST_") + n
          << QStringLiteral("UTT_") + n;
    // Five heads times five prefixes give 25 captions. The empty prefix yields the head itself, so
    // the order is LPC, CGST_LPC, SGST_LPC, IGST_LPC, UTT_LPC, then DEM.
    for (const char* head : {"LPC", "DEM", "SOFT", "SHORT", "CALL"})
        for (const char* prefix : {"", "CGST_", "SGST_", "IGST_", "UTT_"})
            c << QLatin1String(prefix) + QLatin1String(head);
    return c << "CGST"
             << "SGST"
             << "IGST"
             << "UTT";
}

}  // namespace

ServiceTaxRegNewGST::ServiceTaxRegNewGST(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ServiceTaxRegNewGST"));
    setWindowTitle(QStringLiteral("GST Tax Register"));
    Option1 = new QRadioButton(QStringLiteral("Date "));
    Option2 = new QRadioButton(QStringLiteral("Client"));
    Option4 = new QRadioButton(QStringLiteral("Posting Date"));
    Option3 = new QRadioButton(QStringLiteral("Trade Date"));
    QGroupBox* reportType = frame(QStringLiteral("Report Type"), {Option1, Option2}, this);
    QGroupBox* dateKind = frame(QStringLiteral("Date"), {Option4, Option3}, this);
    Option1->setChecked(true);
    Option4->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("Exchange wise Breakup"), this);
    Check5 = new QCheckBox(QStringLiteral("Monthwise Report"), this);
    Check4 = new QCheckBox(QStringLiteral("Branchwise Report"), this);
    Check1 = new QCheckBox(QStringLiteral("Statewise Report"), this);
    Combo1 = openList(this);
    Text1 = ui::textBox(this, 10);
    UpperCaseBox(Text1);
    Label8 = new QLabel(QStringLiteral("_"), this);
    Combo2 = openList(this);
    Combo3 = openList(this);
    Combo4 = openList(this);
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    // Stand-by dates, replaced further down when the loaded texts hold a valid financial year.
    Text3->setText(QStringLiteral("01-04-2006"));
    Text4->setText(QStringLiteral("31-03-2007"));
    Command2 = ui::button(QStringLiteral("Update GST Flag Cubill"), this);
    Command3 = ui::button(QStringLiteral("Update GSTBILLNO"), this);
    Command8 = ui::button(QStringLiteral("Show"), this);
    Command4 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Picture2 = new QToolButton(this);
    Picture2->setToolTip(QStringLiteral("Export to Excel"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Grid3 = new grid::Grid(this);

    for (QLineEdit* box : {Text1, Text3, Text4})
        EnterMovesOn(box);
    onLostFocus(Text1, [this] { ui::guard([this] { checkClient(); }); });
    // The box is captured by value because the loop variable is gone by the time focus is lost.
    for (QLineEdit* box : {Text3, Text4})
        onLostFocus(box, [box] { CheckDateBox(box); });
    connect(Command8, &QPushButton::clicked, this, &ServiceTaxRegNewGST::Command8_Click);
    connect(Command2, &QPushButton::clicked, this, &ServiceTaxRegNewGST::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &ServiceTaxRegNewGST::Command3_Click);
    connect(Picture2, &QToolButton::clicked, this, &ServiceTaxRegNewGST::Picture2_Click);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    // In three bands, so that the window shows every box on an office's
    // smaller screen: the choices, the selections, the buttons.
    auto* checks = new QGridLayout;
    checks->addWidget(Check3, 0, 0);
    checks->addWidget(Check5, 0, 1);
    checks->addWidget(Check4, 1, 0);
    checks->addWidget(Check1, 1, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(reportType);
    choices->addWidget(dateKind);
    choices->addLayout(checks);
    choices->addStretch(1);
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("Exchange"), this), 0, 0);
    rows->addWidget(Combo1, 0, 1);
    rows->addWidget(new QLabel(QStringLiteral("Financial Fr"), this), 0, 2);
    rows->addWidget(Text3, 0, 3);
    rows->addWidget(new QLabel(QStringLiteral("To"), this), 0, 4);
    rows->addWidget(Text4, 0, 5);
    rows->addWidget(new QLabel(QStringLiteral("Client"), this), 1, 0);
    rows->addWidget(Text1, 1, 1);
    rows->addWidget(Label8, 1, 2, 1, 4);
    rows->addWidget(new QLabel(QStringLiteral("Branch"), this), 2, 0);
    rows->addWidget(Combo2, 2, 1);
    rows->addWidget(new QLabel(QStringLiteral("Sub Branch"), this), 2, 2);
    rows->addWidget(Combo3, 2, 3);
    rows->addWidget(new QLabel(QStringLiteral("Dealing State"), this), 2, 4);
    rows->addWidget(Combo4, 2, 5);
    rows->setColumnStretch(6, 1);
    auto* buttons = new QHBoxLayout;
    // The element type is spelled out because the list mixes QPushButton and QToolButton pointers,
    // from which no common type would be deduced.
    for (QWidget* b : std::initializer_list<QWidget*>{Command8, Command4, Picture2})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    layout->addWidget(Grid3, 1);

    FillExchangeCombo(session_, Combo1);
    // Appended after the exchanges, so it stands last. It reaches the request as plain text, like
    // an exchange name.
    Combo1->addItem(QStringLiteral("All"));
    Combo1->setCurrentText(session_.currentExchange);
    // The loads run in sequence: if one throws, those after it are skipped and their lists stay
    // empty.
    ui::guard([this] {
        texts_ = taxes::gstRegisterTexts(session_);
        if (texts_.financialFrom.isValid()) {
            Text3->setText(texts_.financialFrom.toString(kDayForm));
            Text4->setText(texts_.financialTo.toString(kDayForm));
        }
        fillList(session_, Combo2,
                 QStringLiteral("SELECT CODE FROM %1 WHERE CODE IS NOT NULL ORDER BY CODE")
                     .arg(session_.table(tables::BRANCHMST)));
        fillList(session_, Combo3,
                 QStringLiteral("SELECT DISTINCT SUBBRANCHIND FROM %1 WHERE SUBBRANCHIND IS NOT NULL ORDER BY 1")
                     .arg(session_.table(tables::CUPARTYMST)));
        fillList(session_, Combo4,
                 QStringLiteral("SELECT DISTINCT CODE FROM %1 WHERE CODE IS NOT NULL ORDER BY 1")
                     .arg(session_.table(tables::GSTSTATEMST)));
    });
    // Comes after the loads because the heading uses texts_ and the dates and exchange now in the
    // boxes.
    GridHeader();
}

// Takes a fresh snapshot of the controls. The two radio pairs become single flags: clientWise
// false means the "Date " report, and tradeDate false means posting dates.
taxes::GstRegisterRequest ServiceTaxRegNewGST::request() const {
    taxes::GstRegisterRequest r;
    r.from = readDateText(Text3->text().trimmed());
    r.to = readDateText(Text4->text().trimmed());
    r.clientWise = Option2->isChecked();
    r.tradeDate = Option3->isChecked();
    r.monthWise = Check5->isChecked();
    r.exchangeWise = Check3->isChecked();
    r.branchWise = Check4->isChecked();
    r.stateWise = Check1->isChecked();
    r.client = Text1->text();
    r.exchange = Combo1->currentText();
    r.branch = Combo2->currentText();
    r.subBranch = Combo3->currentText();
    r.dealingState = Combo4->currentText();
    return r;
}

// Built from the same request() that Show uses, so both reflect the same choices.
taxes::GstRegisterQuery ServiceTaxRegNewGST::DELVFO() const { return taxes::gstRegisterQuery(session_, request()); }

void ServiceTaxRegNewGST::GridHeader() {
    // Cutting the grid to one row drops the rows of an earlier run. It then grows to 11, the ten
    // fixed rows and one below them.
    Grid3->setRows(1);
    Grid3->setCols(kColumns);
    Grid3->setRows(kHeaderRows + 1);
    Grid3->setFixedRows(kHeaderRows);
    const ProgramVars& v = session_.vars;
    const QString title[] = {v.companyName,
                             QStringList{v.compAdd1, v.compAdd2, v.compAdd3, v.compAdd4}.join(QLatin1Char(',')),
                             QStringLiteral("GST Tax Register Exchange:- ") + Combo1->currentText(),
                             QStringLiteral("From ") + Text3->text() + QStringLiteral(" To ") + Text4->text()};
    // Each title line is merged across columns 1 to 66, and its text sits in the first cell of the
    // merge.
    for (int row = 0; row < 4; ++row) {
        const grid::Range line{row, 1, row, kColumns - 1};
        Grid3->merge(line);
        Grid3->setText(row, 1, title[row]);
    }
    // Stops at row 8, since the caption row gets its own style below.
    const grid::Range block{0, 1, 8, kColumns - 1};
    Grid3->setBold(block, true);
    Grid3->setAlignment(block, Qt::AlignLeft | Qt::AlignVCenter);
    const char* const labels[] = {"Comp.Off.Name", "Comp.Off.No.", "Comp.Off.Email", "Grievance Email", "CIN No."};
    // Fills rows 4 to 8, label in column 1 and value in column 2. A company list shorter than five
    // leaves the remaining values empty.
    for (int i = 0; i < 5; ++i) {
        Grid3->setText(4 + i, 1, QString::fromLatin1(labels[i]));
        Grid3->setText(4 + i, 2, texts_.company.value(i));
    }
    const grid::Range registration{4, 4, 4, 7};
    Grid3->merge(registration);
    // Must follow the left alignment of the whole block, which would otherwise override this
    // centring.
    Grid3->setAlignment(registration, Qt::AlignCenter);
    Grid3->setText(4, 4, QStringLiteral("SEBI Registration No."));
    // The system keeps no registration number per segment: the value cells stay empty.
    const char* const segments[] = {"NSE", "BSE", "MCX"};
    // Rows 5 to 7 pair a label in column 4 with a value cell in 5, and a label in 6 with a value
    // cell in 7.
    for (int i = 0; i < 3; ++i) {
        Grid3->setText(5 + i, 4, QLatin1String(segments[i]) + QStringLiteral(" CM"));
        Grid3->setText(5 + i, 6, QLatin1String(segments[i]) + QStringLiteral(" FO"));
    }
    const QStringList heads = captions(texts_.narrations);
    // Caption c goes to column c + 1 because column 0 is the margin.
    for (int c = 0; c < heads.size(); ++c)
        Grid3->setText(kHeaderRows - 1, c + 1, heads[c]);
    Grid3->setBold(grid::Range::row(kHeaderRows - 1), true);
    Grid3->setColWidth(0, 10);
    // Column 5 is the client's name and needs the extra width.
    for (int c = 1; c < kColumns; ++c)
        Grid3->setColWidth(c, c == 5 ? 150 : 90);
}

// Runs the register from the current choices. The heading is rebuilt first, so its exchange and
// dates match the rows that follow and no earlier rows remain.
void ServiceTaxRegNewGST::Command8_Click() {
    ui::guard([this] {
        GridHeader();
        // Drops the spare row GridHeader leaves below the heading, so the first appended row
        // becomes row 10.
        Grid3->setRows(kHeaderRows);
        const QStringList& fields = taxes::gstRegisterColumns();
        // Grid column of each field: the seven party columns, then the amounts in field order.
        const std::pair<const char*, int> party[] = {{"BRANCH", 1}, {"STATE", 2}, {"CLSTATE", 3}, {"CLIENT", 4},
                                                     {"NAME", 5},   {"WDATE", 6}, {"STN", 7}};
        // The amounts must be the last fields, starting at BROK and in caption order, because they
        // are placed by their distance from it.
        const qsizetype firstAmountField = fields.indexOf(QStringLiteral("BROK"));
        QList<QStringList> rows;
        taxes::gstRegister(session_, request()).open([&](const QVariantList& row) {
            // Holds columns 1 to 66 without the margin, so cell index is always grid column minus
            // one.
            QStringList cells(kColumns - 1);
            for (const auto& [field, column] : party) {
                const QVariant v = row[fields.indexOf(QLatin1String(field))];
                // A real date is shown in the locale's short form; a WDATE that arrives as another
                // type is shown as its own text.
                cells[column - 1] = v.typeId() == QMetaType::QDate
                                        ? QLocale().toString(v.toDate(), QLocale::ShortFormat)
                                        : v.toString();
            }
            // BROK goes to cell 7, which is grid column 8, the next field to cell 8, and so on;
            // there is room for 59 amounts. A NULL amount converts to 0 and shows as 0.00.
            for (qsizetype f = firstAmountField; f < row.size(); ++f)
                cells[kFirstAmount - 1 + (f - firstAmountField)] = QString::number(row[f].toDouble(), 'f', 2);
            rows << cells;
        });
        Grid3->appendRows(rows);
        for (int c = kFirstAmount; c < kColumns; ++c) {
            Grid3->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            Grid3->setColKind(c, grid::CellKind::Number);
            Grid3->setColFormat(c, QStringLiteral("0.00"));
            Grid3->autoFit(c);
        }
        // This blank row is what ShowGridTotal takes as the end of the data, so it has to be added
        // before the call.
        Grid3->setRows(Grid3->rows() + 1);
        ShowGridTotal();
    });
}

// Expects exactly one blank row after the data. With three data rows (10 to 12) and the blank row
// 13, last is 13; two more rows are added and the totals land in row 15. With no data last is 10,
// nothing is summed and every total reads 0.00.
void ServiceTaxRegNewGST::ShowGridTotal() {
    const int last = Grid3->rows() - 1;  // the rows before hold the data and a blank row
    Grid3->setRows(Grid3->rows() + 2);
    const int totals = Grid3->rows() - 1;
    Grid3->setText(totals, 1, QStringLiteral("TOTAL : -"));
    for (int c = kFirstAmount; c < kColumns; ++c) {
        double sum = 0;
        // Rounding each amount and each running sum to two decimals keeps binary fractions from
        // building up, so the total equals the sum of the figures on screen.
        for (int r = kHeaderRows; r < last; ++r)
            sum = roundDecimal(sum + roundDecimal(Grid3->number(r, c), 2), 2);
        Grid3->setText(totals, c, QString::number(sum, 'f', 2));
    }
}

// An empty box means no client is selected and needs no check. The name is fetched only for a code
// that PartyExists confirms.
void ServiceTaxRegNewGST::checkClient() {
    const QString code = Text1->text();
    if (code.isEmpty())
        return;
    if (PartyExists(session_, code))
        Label8->setText(GetPartyName(session_, code));
    else
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
}

void ServiceTaxRegNewGST::say(const QString& text) {
    ui::messageBox(QString(), text, ui::Icon::None, ui::Buttons::Ok, this);
}

void ServiceTaxRegNewGST::Command2_Click() {
    try {
        // A database error is caught here so that its text appears in the same plain box as the
        // success message; the return below keeps a failed run from also reporting completion.
        taxes::GstBillCorrections::updateFlags(session_);
    } catch (const db::DbError& e) {
        say(e.text());
        return;
    }
    say(QString::fromLatin1(taxes::kUpdateCompleted));
}

void ServiceTaxRegNewGST::Command3_Click() {
    // Holds either the correction's own text or the database's error text, so one call reports
    // both. If it stays empty, nothing is said.
    std::optional<QString> answer;
    try {
        answer = taxes::GstBillCorrections::copyGstBillNumbers(session_);
    } catch (const db::DbError& e) {
        answer = e.text();
    }
    if (answer)
        say(*answer);
}

void ServiceTaxRegNewGST::Picture2_Click() {
    ui::guard([this] {
        const QString path = Grid3->exportWorkbook(QStringLiteral("GSTRegister"), readDateText(Text4->text()), this);
        // No path means no workbook was written, so there is nothing to announce or open.
        if (path.isEmpty())
            return;
        ui::inform(QStringLiteral("Message"), QStringLiteral("File Export to ") + QDir::toNativeSeparators(path), this);
        process::OpenAndExporeFile(path);
    });
}

ServiceTaxRegNew::ServiceTaxRegNew(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("ServiceTaxRegNew"));
    setWindowTitle(QStringLiteral("Service Tax Register"));
    auto* bar = new QMenuBar(this);
    // The action gets an object name so that it can be found by name among the window's children.
    bar->addAction(QStringLiteral("GST Tax Register"), this, &ServiceTaxRegNew::m_gstreg_Click)
        ->setObjectName(QStringLiteral("m_gstreg"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    auto* notice = new QLabel(
        QStringLiteral("The service-tax register of the years before GST is not available in this version."), this);
    notice->setWordWrap(true);
    layout->addWidget(notice);
    // Wide enough for its notice and its menu to read at once, not a strip.
    resize(ui::twips(9000), ui::twips(2400));
}

void ServiceTaxRegNew::m_gstreg_Click() {
    // The register lives on the stack: runModal holds this method until it closes, and it is then
    // destroyed ahead of its parent.
    ServiceTaxRegNewGST w(session_, this);
    ui::runModal(w);
}

}  // namespace velto::billing
