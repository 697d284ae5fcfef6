#include "cruser.h"

#include "reverse_code.h"
#include "useridhelp.h"

#include "common/ColumnLimits.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::trades {

namespace {
// The list shows at least this many rows, and one empty row below its last.
constexpr int kListRows = 15;
}  // namespace

cruser::cruser(Session& session, QWidget* parent) : QDialog(parent), session_(session), master_(session) {
    setObjectName(QStringLiteral("cruser"));
    setWindowTitle(QStringLiteral("User ID Maintenance"));
    setModal(true);

    Combo1 = new QComboBox(this);
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);

    auto* kinds = new QGroupBox(this);
    auto* kindLayout = new QVBoxLayout(kinds);
    auto* kindGroup = new QButtonGroup(this);
    const std::pair<QRadioButton**, const char*> kindButtons[] = {{&Option1, "Branch Id"},
                                                                  {&Option2, "Valid Branch/TM"},
                                                                  {&Option3, "Prefix In ClientCode"},
                                                                  {&Option4, "Valid Code"},
                                                                  {&Option5, "Valid Code For MG13 Import"},
                                                                  {&Option11, "Valid CTCL"}};
    for (const auto& [button, caption] : kindButtons) {
        *button = new QRadioButton(QString::fromLatin1(caption), kinds);
        kindLayout->addWidget(*button);
        kindGroup->addButton(*button);
    }
    Option1->setChecked(true);

    // Each box takes its column's width; the user id as wide as BRANCHCODE is on this company.
    const ColumnLimits limits(session_, tables::CUBRANCHFILE);
    const auto box = [&](const char* column) { return ui::textBox(this, limits.width(QLatin1String(column))); };
    Text1 = box("BRANCHCODE");
    Text2 = box("CLIENTID");
    Text3 = new QLineEdit(this);
    Text3->setReadOnly(true);
    Text4 = box("PROCLIENT");
    Text5 = box("BROKERCODE");
    Text6 = box("CTCLID");
    Text10 = box("PREFIX");
    Text11 = box("REMARKS");
    Text9 = new QLineEdit(this);
    Text9->setReadOnly(true);
    Text9->hide();
    Text8 = new QLineEdit(this);
    for (QLineEdit* b : {Text1, Text2, Text4, Text5})
        UpperCaseBox(b);
    for (QLineEdit* b : {Text1, Text2, Text4, Text5, Text6, Text10, Text11})
        EnterMovesOn(b);

    auto* searchOn = new QGroupBox(QStringLiteral("Search On"), this);
    auto* searchLayout = new QHBoxLayout(searchOn);
    auto* searchGroup = new QButtonGroup(this);
    const std::pair<QRadioButton**, const char*> searchButtons[] = {{&Option6, "User Id"},
                                                                    {&Option7, "Client Id"},
                                                                    {&Option8, "Pro Client"},
                                                                    {&Option9, "Ctcl Id"},
                                                                    {&Option10, "Prefix"}};
    for (const auto& [button, caption] : searchButtons) {
        *button = new QRadioButton(QString::fromLatin1(caption), searchOn);
        searchLayout->addWidget(*button);
        searchGroup->addButton(*button);
    }
    Option6->setChecked(true);

    Grid1 = new grid::Grid(this);
    Grid1->setCols(ColumnCount);
    Grid1->setColWidth(0, 0);
    const char* const headings[] = {"USER ID", "CLIENT ID", "PRO CLIENT", "REVERSE CODE",
                                    "CTCLID",  "PREFIX",    "Remarks",    "RowId"};
    for (int column = UserColumn; column < ColumnCount; ++column)
        Grid1->setText(0, column, QString::fromLatin1(headings[column - UserColumn]));
    Grid1->setReadOnly(grid::Range::all(), true);

    Command1 = ui::button(QStringLiteral("F3"), this);
    Command1->setToolTip(QStringLiteral("Client Help"));
    Command6 = ui::button(QStringLiteral("List"), this);
    Command6->setToolTip(QStringLiteral("List"));
    Command2 = ui::button(QStringLiteral("Save(F9)"), this);
    Command3 = ui::button(QStringLiteral("Delete(Ctr+D)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Client Help"), QKeySequence(Qt::Key_F3), this, &cruser::Command1_Click);
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &cruser::Command2_Click);
    options->addAction(QStringLiteral("Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), this, &cruser::Command3_Click);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::reject);
    bar->addAction(QStringLiteral("REVERSE CODE"), this, &cruser::mnuReverseCode_Click);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(kinds);
    fields->addRow(QStringLiteral("Branch User Id"), Text1);
    fields->addRow(QStringLiteral("A/C Code"), ui::inRow({Text2, Command1, Text3}));
    fields->addRow(QStringLiteral("Pro Client Code"), Text4);
    fields->addRow(QStringLiteral("Broker Code"), Text5);
    fields->addRow(QStringLiteral("CTCL ID"), Text6);
    fields->addRow(QStringLiteral("Prefix"), Text10);
    fields->addRow(QStringLiteral("Remark"), Text11);
    auto* list = new QVBoxLayout;
    auto* search = new QFormLayout;
    search->addRow(QStringLiteral("Search"), ui::inRow({Text8, Command6}));
    list->addLayout(search);
    list->addWidget(searchOn);
    list->addWidget(Grid1);
    auto* sides = new QHBoxLayout;
    sides->addLayout(fields);
    sides->addLayout(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command3, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(sides);
    layout->addLayout(buttons);

    for (const auto& [button, k] :
         {std::pair{Option1, UserIdKind::BranchId}, std::pair{Option2, UserIdKind::ValidBranch},
          std::pair{Option3, UserIdKind::Prefix}, std::pair{Option4, UserIdKind::ValidCode},
          std::pair{Option5, UserIdKind::ValidMg13}, std::pair{Option11, UserIdKind::ValidCtcl}})
        connect(button, &QRadioButton::toggled, this, [this, kind = k](bool on) {
            if (on)
                kindChosen(kind);
        });
    connect(Text8, &QLineEdit::textChanged, this, &cruser::Text8_Change);
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { Grid1_Click(row); });
    connect(Command1, &QPushButton::clicked, this, &cruser::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &cruser::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &cruser::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command6, &QPushButton::clicked, this, &cruser::Command6_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });

    ui::guard([this] { idshow(); });
}

UserIdKind cruser::kind() const {
    if (Option2->isChecked())
        return UserIdKind::ValidBranch;
    if (Option3->isChecked())
        return UserIdKind::Prefix;
    if (Option4->isChecked())
        return UserIdKind::ValidCode;
    if (Option5->isChecked())
        return UserIdKind::ValidMg13;
    if (Option11->isChecked())
        return UserIdKind::ValidCtcl;
    return UserIdKind::BranchId;
}

UserIdSearch cruser::searchColumn() const {
    if (Option7->isChecked())
        return UserIdSearch::ClientId;
    if (Option8->isChecked())
        return UserIdSearch::ProClient;
    if (Option9->isChecked())
        return UserIdSearch::CtclId;
    if (Option10->isChecked())
        return UserIdSearch::Prefix;
    return UserIdSearch::UserId;
}

UserIdEntry cruser::request() const {
    UserIdEntry e;
    e.exchange = Combo1->currentText();
    e.kind = kind();
    e.userId = Text1->text();
    e.account = Text2->text();
    e.proClient = Text4->text();
    e.reverseCode = Text5->text();
    e.ctclId = Text6->text();
    e.prefix = Text10->text();
    e.remark = Text11->text();
    e.rowId = Text9->text().toLongLong();
    return e;
}

void cruser::idshow() { showList({}); }

void cruser::showList(const QString& search) {
    const QList<UserIdRow> rows = master_.list(Combo1->currentText(), kind(), searchColumn(), search);
    QList<QStringList> lines;
    for (const UserIdRow& r : rows)
        lines << QStringList{r.userId, r.clientId, r.proClient, r.reverseCode,
                             r.ctclId, r.prefix,   r.remarks,   QString::number(r.rowId)};
    // One empty row always stays below the last row, the list never shorter than its frame.
    while (lines.size() < std::max<qsizetype>(kListRows, rows.size() + 1))
        lines << QStringList{};
    Grid1->setRows(1);
    Grid1->appendRows(lines);
}

void cruser::showdata() {
    const UserIdKind k = kind();
    if (k != UserIdKind::BranchId && k != UserIdKind::Prefix)
        return;
    const auto row = master_.findByUserId(Combo1->currentText(), k, Text1->text());
    if (!row) {
        ref();
        return;
    }
    Text2->setText(row->clientId.trimmed());
    Text4->setText(row->proClient.trimmed());
    if (k == UserIdKind::BranchId) {
        Text5->setText(row->reverseCode.trimmed());
        Text6->setText(row->ctclId.trimmed());
    }
    Text3->setText(GetPartyName(session_, Text2->text()));
}

void cruser::ref() {
    for (QLineEdit* b : {Text3, Text2, Text4, Text5, Text6, Text10, Text11})
        b->clear();
}

void cruser::kindChosen(UserIdKind k) {
    const bool clients = k == UserIdKind::BranchId || k == UserIdKind::Prefix;
    for (QLineEdit* b : {Text2, Text4}) {
        b->setEnabled(clients);
        if (!clients)
            b->clear();
    }
    if (!clients)
        Text3->clear();
    Text5->setEnabled(k == UserIdKind::BranchId || k == UserIdKind::ValidCode);
    if (k == UserIdKind::ValidCode || k == UserIdKind::ValidMg13)
        Text5->clear();
    // "Branch Id" keeps the rows last listed until the next reload, as staff know it.
    if (k != UserIdKind::BranchId)
        ui::guard([this] { idshow(); });
}

void cruser::Text1_LostFocus() {
    ui::guard([this] { showdata(); });
}

bool cruser::checkClient(QLineEdit* b) {
    const QString code = b->text().trimmed();
    if (code.isEmpty() || PartyExists(session_, code))
        return true;
    ui::messageBox(QStringLiteral("Information"), QStringLiteral("Invalid Client Code"), ui::Icon::Information,
                   ui::Buttons::Ok, this);
    b->clear();
    b->setFocus();
    return false;
}

void cruser::Text2_LostFocus() {
    ui::guard([this] {
        if (Text2->text().trimmed().isEmpty()) {
            Text3->clear();
            return;
        }
        if (checkClient(Text2))
            Text3->setText(GetPartyName(session_, Text2->text().trimmed()));
        else
            Text3->clear();
    });
}

void cruser::Text4_LostFocus() {
    ui::guard([this] { checkClient(Text4); });
}

void cruser::Text8_Change() {
    ui::guard([this] { showList(Text8->text()); });
}

void cruser::Grid1_Click(int row) {
    const UserIdKind k = kind();
    if (row < 1 || k == UserIdKind::Prefix || k == UserIdKind::ValidMg13)
        return;
    ui::guard([&] {
        const auto picked = master_.findByRow(Grid1->text(row, RowIdColumn).toLongLong());
        if (!picked) {
            for (QLineEdit* b : {Text1, Text2, Text3, Text4, Text6, Text5, Text8, Text9, Text10, Text11})
                b->clear();
            return;
        }
        Text1->setText(picked->userId);
        Text2->setText(picked->clientId);
        Text4->setText(picked->proClient);
        Text5->setText(picked->reverseCode);
        Text6->setText(picked->ctclId);
        Text11->setText(picked->remarks);
        Text10->setText(picked->prefix);
        Text9->setText(QString::number(picked->rowId));
        Text3->setText(picked->clientId.isEmpty() ? QString() : GetPartyName(session_, picked->clientId));
    });
}

void cruser::Command1_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    Text2->setText(help.v_client);
    Text3->setText(help.v_clname);
}

void cruser::afterChange(const RunResult& result) {
    ui::dialogs().message(result.message, this);
    if (result.failed())
        return;
    ref();
    Text1->clear();
    idshow();
}

void cruser::Command2_Click() {
    if (Text1->text().trimmed().isEmpty())
        return;
    ui::guard([this] { afterChange(master_.save(request())); });
}

void cruser::Command3_Click() {
    ui::guard([this] { afterChange(master_.remove(request())); });
}

void cruser::Command6_Click() {
    useridhelp help(session_, this);
    help.v_ex = Combo1->currentText();
    help.v_type = recordType(kind());
    ui::runModal(help);
}

void cruser::mnuReverseCode_Click() {
    reverse_code window(session_, this);
    ui::runModal(window);
}

}  // namespace velto::trades
