/*
 * Gathers the exchange, trade date, file paths and format switches of a margin import and hands
 * them to MarginFileImport as one request. Choosing an exchange loads its defaults, and for some
 * companies the file paths are derived from the exchange and date as well. Proceed runs the whole
 * import, while the named import methods run a single reader each by altering a copy of the form's
 * request. Both ways report through progress() while running and through show() at the end, and
 * both raise IMPFLAG on failure.
 */
#include "frmmargin.h"

#include "common/DateText.h"
#include "common/ErrorReporter.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/MarginFileImport.h"
#include "margin/MarginSite.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// One spelling for filling the list, for choosing the default and for reading the choice back in
// request(); the three must match.
constexpr const char* kActual = "ACTUAL";

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace

frmmargin::frmmargin(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("frmmargin"));
    setWindowTitle(QStringLiteral("Margin File Import"));
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Combo2 = new QComboBox(this);
    Combo2->addItems({QLatin1String(kActual), QStringLiteral("SHORT")});
    Check2 = new QCheckBox(QStringLiteral("Trade Import Basis"), this);
    Check1 = new QCheckBox(QStringLiteral("Delete Previous import only"), this);
    Check6 = new QCheckBox(QStringLiteral("New Format"), this);
    Check3 = new QCheckBox(QStringLiteral("New Format MCX-SX(Cir.728, Aug2012)"), this);
    Check4 = new QCheckBox(QStringLiteral("MG02 BSE FILE FORMAT"), this);
    Check5 = new QCheckBox(QStringLiteral("NSE Interest Future Index"), this);
    Check7 = new QCheckBox(QStringLiteral("NCL Format"), this);
    Check8 = new QCheckBox(QStringLiteral("AGTM FILE"), this);
    // Ticked before the toggled handlers are connected, because those write to mg13Label, which
    // paths() creates further down.
    Check6->setChecked(true);
    Check3->setChecked(true);
    Label8 = new QLabel(this);
    Text4 = new QLineEdit(this);
    Text4->setReadOnly(true);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(2);
    Grid1->setText(0, 1, QStringLiteral("Missing Code"));
    Command2 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);

    for (QWidget* field : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Combo2)})
        EnterMovesOn(field);
    UpperCaseBox(Text1);
    UpperCaseBox(Text2);
    // textActivated comes only from a choice made by the user, not from setCurrentText, which is
    // why Form_Load calls Combo1_Click itself.
    connect(Combo1, &QComboBox::textActivated, this, [this] { ui::guard([this] { Combo1_Click(); }); });
    onGotFocus(Text1, [this] { SelectAllText(Text1); });
    onLostFocus(Text1, [this] {
        CheckDateBox(Text1);
        // For this company prefix the default paths depend on the date typed, so they are worked
        // out again whenever the date box is left, replacing paths chosen by hand where a default
        // exists.
        if (session_.vars.companyName.startsWith(QLatin1String("XUPE")))
            SetImpPath();
    });
    onLostFocus(Text2, [this] {
        ui::guard([this] {
            // An empty code is accepted; only a code that is filled in has to exist as a party.
            // The text is kept so that it can be corrected.
            if (!Text2->text().isEmpty() && !PartyExists(session_, Text2->text())) {
                ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Code!"),
                                       ui::Icon::Information, ui::Buttons::Ok},
                                      this);
                Text2->setFocus();
            }
        });
    });
    connect(Command2, &QPushButton::clicked, this, &frmmargin::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text1);
    fields->addRow(QStringLiteral("PRO Code"), Text2);
    fields->addRow(QStringLiteral("Import Basis"), Combo2);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* check : {Check2, Check1, Check6, Check3, Check4, Check5, Check7, Check8})
        checks->addWidget(check);
    auto* status = new QFormLayout;
    status->addRow(QStringLiteral("Status"), Label8);
    status->addRow(QStringLiteral("Imported Records"), Text4);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(paths());
    left->addLayout(checks);
    left->addLayout(status);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(Grid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The F9 key named on the button's caption is bound here; the menu entry and the button run
    // the same method.
    options->addAction(QStringLiteral("Proceed"), this, &frmmargin::Command2_Click)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    layout->setMenuBar(bar);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // Only the caption follows the boxes, as it always has.
    connect(Check6, &QCheckBox::toggled, this, [this](bool on) {
        // Text3 is sent as mg13Path whatever this caption reads; the reader is told of the format
        // by the check boxes in the request.
        mg13Label->setText(on ? QStringLiteral("File Path MG17") : QStringLiteral("File Path MG13"));
    });
    connect(Check7, &QCheckBox::toggled, this, [this](bool on) {
        mg13Label->setText(on ? QStringLiteral("File Path MGTM") : QStringLiteral("File Path MG13"));
    });
    resize(900, 620);
    // Comes last because loading writes to boxes that paths() and the lines above have to create
    // first.
    ui::guard([this] { Form_Load(); });
}

// Creates the six path boxes and their browse buttons from one table. The members Text3 and Text5
// to Text9 have no value until this has run, so nothing may use them earlier in the constructor.
QWidget* frmmargin::paths() {
    auto* frame = new QWidget(this);
    auto* form = new QFormLayout(frame);
    form->setContentsMargins(0, 0, 0, 0);
    mg13Label = new QLabel(QStringLiteral("File Path MG13"), this);
    // Holds the addresses of the members, so the loop can assign each new box to its own member. A
    // null caption marks the row whose label changes later and is therefore kept in mg13Label.
    const std::pair<QLineEdit**, const char*> boxes[] = {
        {&Text3, nullptr},          {&Text5, "File Path MG18/MG01"}, {&Text6, "File Path MG16"},
        {&Text7, "File Path MG17"}, {&Text8, "File Path MG12"},      {&Text9, "File Path Peak Margin"},
    };
    for (const auto& [box, caption] : boxes) {
        *box = new QLineEdit(this);
        // The click handler outlives this table, so it captures a plain copy of the pointer and
        // not a reference into the array.
        QLineEdit* path = *box;
        auto* choose = new QToolButton(this);
        choose->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        choose->setToolTip(QStringLiteral("Open File to Import"));
        connect(choose, &QToolButton::clicked, this, [this, path] {
            const QString file =
                ui::dialogs().openFile(QStringLiteral("Open File to Import"), QString(), QString(), this);
            // Cancelling the file dialog returns an empty name, which leaves the path as it was.
            if (!file.isEmpty())
                path->setText(file);
        });
        auto* row = new QHBoxLayout;
        row->addWidget(path, 1);
        row->addWidget(choose);
        if (caption)
            form->addRow(QString::fromLatin1(caption), row);
        else
            form->addRow(mg13Label, row);
    }
    onGotFocus(Text3, [this] { SelectAllText(Text3); });
    return frame;
}

// The date must be in its box before Combo1_Click runs, because that may derive file paths from
// it. The exchange comes first for the same reason.
void frmmargin::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text1->setText(dmy(GetServerDate(session_)));
    Combo1_Click();
}

// Loads the defaults of the chosen exchange, replacing what was typed for the previous one. An
// exchange without a parameter row gets a blank PRO code and the ACTUAL basis.
void frmmargin::Combo1_Click() {
    const std::optional<ParameterRow> row = ParameterRow::of(
        session_, Combo1->currentText(), {QStringLiteral("PROCODE"), QStringLiteral("DEFTRADEIMPORTBASIS")});
    Text2->setText(row ? row->text(QStringLiteral("PROCODE")) : QString());
    const QString basis = row ? row->text(QStringLiteral("DEFTRADEIMPORTBASIS")) : QString();
    // Empty or "A" selects ACTUAL and any other value SHORT, so a basis of "S" gives SHORT.
    Combo2->setCurrentText(basis.isEmpty() || basis == QLatin1String("A") ? QLatin1String(kActual)
                                                                          : QStringLiteral("SHORT"));
    const QString& company = session_.vars.companyName;
    if (company.startsWith(QLatin1String("COR")) || company.startsWith(QLatin1String("XUPE")))
        SetImpPath();
}

// Fills in default paths for four of the six boxes; the MG12 and peak margin paths are left to the
// user. An unreadable date changes nothing.
void frmmargin::SetImpPath() {
    const QDate day = readDateText(Text1->text());
    if (!day.isValid())
        return;
    const MarginDefaultPaths paths = defaultMarginPaths(Combo1->currentText(), day);
    // The boxes do not follow the numbers of the files: MG17 belongs to Text7 and MG16 to Text6,
    // the same pairing as in paths() and request().
    const std::pair<const std::optional<QString>*, QLineEdit*> boxes[] = {
        {&paths.mg13, Text3}, {&paths.mg18, Text5}, {&paths.mg17, Text7}, {&paths.mg16, Text6}};
    // A file with no default keeps the path already in its box, so only paths that are known get
    // overwritten.
    for (const auto& [path, box] : boxes)
        if (*path)
            box->setText(**path);
}

// Takes one snapshot of the form and session, so the import works from fixed values however the
// boxes change later. An unreadable date is passed on as an invalid one; Command2_Click tests for
// it.
MarginImportRequest frmmargin::request() const {
    MarginImportRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text1->text());
    r.proCode = Text2->text().trimmed();
    // Only ACTUAL is tested for, so any other text counts as Short.
    r.basis = Combo2->currentText() == QLatin1String(kActual) ? CodeBasis::Actual : CodeBasis::Short;
    r.tradeImportBasis = Check2->isChecked();
    r.mg13Path = Text3->text().trimmed();
    r.mg18Path = Text5->text().trimmed();
    r.mg17Path = Text7->text().trimmed();
    r.mg16Path = Text6->text().trimmed();
    r.mg12Path = Text8->text().trimmed();
    r.peakPath = Text9->text().trimmed();
    r.deletePreviousOnly = Check1->isChecked();
    r.newFormat = Check6->isChecked();
    r.newFormatMcx = Check3->isChecked();
    r.bseMg02 = Check4->isChecked();
    r.interestFutures = Check5->isChecked();
    r.nclFormat = Check7->isChecked();
    r.agtm = Check8->isChecked();
    r.batchMode = session_.vars.batchMode;
    r.companyName = session_.vars.companyName;
    r.compPrefix = session_.vars.compPrefix;
    return r;
}

// The returned function holds a pointer to this window, so it must not be called after the window
// is gone. Here it is handed straight to an import that runs during the call.
MarginProgress frmmargin::progress() {
    return [this](const QString& status, qint64 records) {
        Label8->setText(status);
        Text4->setText(QString::number(records));
        // The import holds the event loop, so setText alone would show nothing until the end;
        // repaint draws the new figures at once.
        Label8->repaint();
        Text4->repaint();
    };
}

// Shows the messages in the order the import gave them, then lists the codes it could not find,
// then records failure.
void frmmargin::show(const MarginImportResult& result) {
    for (const ui::Message& m : result.messages)
        ui::dialogs().message(m, this);
    if (!result.missingCodes.isEmpty()) {
        // Back to the heading row, so that codes of an earlier run do not mix with the new ones.
        Grid1->setRows(1);
        for (const QString& code : result.missingCodes)
            Grid1->addItem(code, false);
        Grid1->update();
    }
    if (result.failed)
        IMPFLAG = true;
}

// The guard's result covers an import that throws, while show() covers one that ends normally but
// reports failure; both lead to IMPFLAG.
void frmmargin::Command2_Click() {
    if (!ui::guard([this] {
            const MarginImportRequest r = request();
            if (!r.tradeDate.isValid()) {
                ui::dialogs().message({QStringLiteral("Validate"), QStringLiteral("Invalid Date"),
                                       ui::Icon::Information, ui::Buttons::Ok},
                                      this);
                // Leaving early is no error to the guard, so the flag has to be raised here.
                IMPFLAG = true;
                return;
            }
            ui::BusyPointer busy;
            const MarginImportResult result = MarginFileImport(session_).run(r, progress());
            // The busy pointer is released before show(), which may open message boxes the user
            // has to answer.
            busy.release();
            show(result);
            // The posting window opens only when the import asks for it, a registry was given and
            // that window is registered; otherwise the step is passed over quietly. It gets the
            // exchange and date from the request just run, not from the boxes.
            if (result.openCustomerPosting && registry_ && registry_->hasWindow(QStringLiteral("MG13Post_XUPEN")))
                registry_->open(QStringLiteral("MG13Post_XUPEN"),
                                {{QStringLiteral("exchange"), r.exchange}, {QStringLiteral("marginDate"), r.tradeDate}},
                                Modality::Modal);
        }))
        IMPFLAG = true;
}

// Shared by the single-reader methods below. Unlike Command2_Click it calls readFiles in place of
// run, does not test the trade date and opens no posting window. The result is created here and
// filled in by the readers.
void frmmargin::runReaders(const MarginImportRequest& r) {
    if (!ui::guard([&] {
            MarginImportResult result;
            ui::BusyPointer busy;
            MarginFileImport(session_).readFiles(r, result, progress());
            busy.release();
            show(result);
        }))
        IMPFLAG = true;
}

namespace {

// The request with only one reader's file in it.
MarginImportRequest one(MarginImportRequest r, const char* reader, const char* exchange) {
    // Works on its own copy, so the form is untouched. The reader is picked by name and the
    // exchange is forced to the one that reader belongs to, whatever Combo1 shows; the date and
    // the other paths stay as entered.
    r.onlyReader = QString::fromLatin1(reader);
    r.exchange = QString::fromLatin1(exchange);
    return r;
}

}  // namespace

void frmmargin::NSE_import() {
    MarginImportRequest r = one(request(), "NSE_import", "NSE");
    // Both switches are turned off whatever the form has ticked, so the request describes the
    // plain format. The methods below likewise fix the switches that set them apart from their
    // sister readers.
    r.interestFutures = r.nclFormat = false;
    runReaders(r);
}

void frmmargin::NSE_MG18import() {
    MarginImportRequest r = one(request(), "NSE_MG18import", "NSE");
    r.interestFutures = r.nclFormat = false;
    runReaders(r);
}

void frmmargin::NSE_MG12import() {
    MarginImportRequest r = one(request(), "NSE_MG12import", "NSE");
    // nclFormat is left as ticked here, unlike in NSE_import.
    r.interestFutures = false;
    runReaders(r);
}

// Takes the file from the caller, not from the form. Both paths are emptied first, then exactly
// one is set: "MG17" fills mg17Path, and any other type, such as "MG16", fills mg16Path.
void frmmargin::NSE_MG17import(const QString& FILETYPE, const QString& FileName) {
    MarginImportRequest r = one(request(), "NSE_MG17import", "NSE");
    r.interestFutures = false;
    r.mg17Path.clear();
    r.mg16Path.clear();
    (FILETYPE == QLatin1String("MG17") ? r.mg17Path : r.mg16Path) = FileName;
    runReaders(r);
}

void frmmargin::NSE_INT_import() {
    MarginImportRequest r = one(request(), "NSE_INT_import", "NSE");
    // This reader is the one that needs the interest futures switch on; the other NSE methods turn
    // it off.
    r.interestFutures = true;
    runReaders(r);
}

void frmmargin::NSE_PEAKimport() {
    MarginImportRequest r = one(request(), "NSE_PEAKimport", "NSE");
    r.interestFutures = false;
    runReaders(r);
}

void frmmargin::NCL_NSE_import() {
    MarginImportRequest r = one(request(), "NCL_NSE_import", "NSE");
    r.interestFutures = false;
    // Turned on regardless of the check box, so a caller gets the NCL reading without touching the
    // form.
    r.nclFormat = true;
    runReaders(r);
}

void frmmargin::NCL_NSE_MG18import() {
    MarginImportRequest r = one(request(), "NCL_NSE_MG18import", "NSE");
    r.interestFutures = false;
    r.nclFormat = true;
    runReaders(r);
}

// No switch is forced here, so newFormatMcx and the others go through as ticked on the form.
void frmmargin::mcx_import() { runReaders(one(request(), "mcx_import", "MCX")); }

void frmmargin::USE_import() { runReaders(one(request(), "USE_import", "USE")); }

void frmmargin::BSE_import() {
    MarginImportRequest r = one(request(), "BSE_import", "BSE");
    // bseMg02 separates the two BSE formats: off here and for MG01, on for MG02, so the tick on
    // the form has no say in these three methods.
    r.bseMg02 = false;
    runReaders(r);
}

void frmmargin::BSE_MG02_import() {
    MarginImportRequest r = one(request(), "BSE_MG02_import", "BSE");
    r.bseMg02 = true;
    runReaders(r);
}

void frmmargin::BSE_MG01_import() {
    MarginImportRequest r = one(request(), "BSE_MG01_import", "BSE");
    r.bseMg02 = false;
    runReaders(r);
}

}  // namespace velto::margin
