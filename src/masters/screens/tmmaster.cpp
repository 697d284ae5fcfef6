#include "tmmaster.h"

#include "ScreenParts.h"
#include "common/ColumnLimits.h"
#include "common/Lookups.h"
#include "common/SchemaSteps.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "masters/ReferenceSteps.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

void limit(QLineEdit* box, const ColumnLimits& limits, const char* column) {
    if (const int width = limits.width(QString::fromLatin1(column)); width > 0)
        box->setMaxLength(width);
}

// The two captions of the pair's fields and the columns they fill, by mode.
struct PairFields {
    const char* first;
    const char* second;
    const char* firstColumn;
    const char* secondColumn;
};

PairFields pairFields(PairMode mode) {
    switch (mode) {
    case PairMode::TmUcc:
        return {"TMID", "UCC", "TMID", "UCC"};
    case PairMode::CpTm:
        return {"CPCODE", "TMID", "CP_CODE", "TMID"};
    case PairMode::CpUcc:
        break;
    }
    return {"CPCODE", "UCC", "CP_CODE", "UCC"};
}

}  // namespace

tmmaster::tmmaster(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("tmmaster"));
    setWindowTitle(QStringLiteral("TM Master"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(leftPanel());
    layout->addWidget(middlePanel());
    layout->addWidget(rightPanel());
    resize(1280, 560);
    ui::guard([&] { Form_Load(); });
}

QWidget* tmmaster::leftPanel() {
    auto* panel = new QGroupBox(this);
    Combo1 = new QComboBox(panel);
    Combo1->setEditable(true);
    txtTMID = new QLineEdit(panel);
    Text1 = entryBox(panel);
    txtClientCode = entryBox(panel);
    TxtName = new QLineEdit(panel);
    TxtName->setReadOnly(true);
    cmdHelp1 = button(QStringLiteral("F3"), panel);
    cmdSave1 = button(QStringLiteral("Save"), panel);
    cmdDelete1 = button(QStringLiteral("Delete"), panel);
    cmdExit = button(QStringLiteral("Exit"), panel);
    Grid1 = listGrid({QStringLiteral("TM Id"), QStringLiteral("Client Code"), QStringLiteral("Exchange")}, panel);

    connect(cmdSave1, &QPushButton::clicked, this, &tmmaster::cmdSave1_Click);
    connect(cmdDelete1, &QPushButton::clicked, this, &tmmaster::cmdDelete1_Click);
    connect(cmdHelp1, &QPushButton::clicked, this, &tmmaster::cmdHelp1_Click);
    connect(cmdExit, &QPushButton::clicked, this, &tmmaster::close);
    connect(Grid1, &grid::Grid::cellClicked, this, &tmmaster::Grid1_Click);
    onLostFocus(txtTMID, [this] { txtTMID_LostFocus(); });
    onLostFocus(txtClientCode, [this] { txtClientCode_LostFocus(); });

    auto* client = new QHBoxLayout;
    client->addWidget(txtClientCode);
    client->addWidget(cmdHelp1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("TM Id"), txtTMID);
    fields->addRow(QStringLiteral("Ucc Code"), Text1);
    fields->addRow(QStringLiteral("Client Code"), client);
    fields->addRow(QStringLiteral("Client Name"), TxtName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave1);
    buttons->addWidget(cmdDelete1);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid1);
    return panel;
}

QWidget* tmmaster::middlePanel() {
    auto* panel = new QGroupBox(QStringLiteral("CP Code Master"), this);
    Combo2 = new QComboBox(panel);
    Combo2->setEditable(true);
    Text2 = entryBox(panel);
    Text4 = entryBox(panel);
    Text3 = new QLineEdit(panel);
    Text3->setReadOnly(true);
    cmdHelp2 = button(QStringLiteral("F3"), panel);
    cmdSave2 = button(QStringLiteral("Save"), panel);
    cmdDelete2 = button(QStringLiteral("Delete"), panel);
    Grid2 = listGrid({QStringLiteral("CP Code"), QStringLiteral("Client Code"), QStringLiteral("Exchange")}, panel);

    connect(cmdSave2, &QPushButton::clicked, this, &tmmaster::cmdSave2_Click);
    connect(cmdDelete2, &QPushButton::clicked, this, &tmmaster::cmdDelete2_Click);
    connect(cmdHelp2, &QPushButton::clicked, this, &tmmaster::cmdHelp2_Click);
    connect(Grid2, &grid::Grid::cellClicked, this, &tmmaster::Grid2_Click);
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    onLostFocus(Text4, [this] { Text4_LostFocus(); });

    auto* client = new QHBoxLayout;
    client->addWidget(Text4);
    client->addWidget(cmdHelp2);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("CP Code"), Text2);
    fields->addRow(QStringLiteral("Client Code"), client);
    fields->addRow(QStringLiteral("Client Name"), Text3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave2);
    buttons->addWidget(cmdDelete2);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid2);
    return panel;
}

QWidget* tmmaster::rightPanel() {
    auto* panel = new QGroupBox(this);
    auto* modes = new QGroupBox(panel);
    Option1 = new QRadioButton(QStringLiteral("TM+UCC"), modes);
    Option2 = new QRadioButton(QStringLiteral("CP+TM"), modes);
    Option3 = new QRadioButton(QStringLiteral("CP+UCC"), modes);
    Option1->setChecked(true);
    auto* modeRow = new QHBoxLayout(modes);
    modeRow->addWidget(Option1);
    modeRow->addWidget(Option2);
    modeRow->addWidget(Option3);
    Combo3 = new QComboBox(panel);
    Label16 = new QLabel(QStringLiteral("TM ID"), panel);
    Label17 = new QLabel(QStringLiteral("UCC"), panel);
    Text10 = entryBox(panel);
    Text11 = entryBox(panel);
    Text9 = entryBox(panel);
    Text12 = new QLineEdit(panel);
    Text12->setReadOnly(true);
    cmdHelp3 = button(QStringLiteral("F3"), panel);
    cmdSave3 = button(QStringLiteral("Save"), panel);
    cmdDelete3 = button(QStringLiteral("Delete"), panel);
    Grid3 = listGrid({QStringLiteral("Exchange"), QStringLiteral("CP Code"), QStringLiteral("TM Id"),
                      QStringLiteral("UCC"), QStringLiteral("Client Code")},
                     panel);

    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(PairMode::TmUcc); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(PairMode::CpTm); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(PairMode::CpUcc); });
    connect(cmdSave3, &QPushButton::clicked, this, &tmmaster::cmdSave3_Click);
    connect(cmdDelete3, &QPushButton::clicked, this, &tmmaster::cmdDelete3_Click);
    connect(cmdHelp3, &QPushButton::clicked, this, &tmmaster::cmdHelp3_Click);
    connect(Grid3, &grid::Grid::cellClicked, this, &tmmaster::Grid3_Click);
    onLostFocus(Text9, [this] { Text9_LostFocus(); });

    auto* client = new QHBoxLayout;
    client->addWidget(Text9);
    client->addWidget(cmdHelp3);
    auto* fields = new QFormLayout;
    fields->addRow(modes);
    fields->addRow(QStringLiteral("Exchange"), Combo3);
    fields->addRow(Label16, Text10);
    fields->addRow(Label17, Text11);
    fields->addRow(QStringLiteral("Client Code"), client);
    fields->addRow(QString(), Text12);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave3);
    buttons->addWidget(cmdDelete3);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(Grid3);
    return panel;
}

void tmmaster::Form_Load() {
    ensure(session_, tradingMemberSteps());
    const auto tm = ColumnLimits(session_, tables::TMMASTER);
    limit(Combo1->lineEdit(), tm, "EXCHANGE");
    limit(txtTMID, tm, "TMID");
    limit(Text1, tm, "UCC");
    limit(txtClientCode, tm, "CLIENTID");
    const auto cp = ColumnLimits(session_, tables::TM_CUST);
    limit(Combo2->lineEdit(), cp, "EXCHANGE");
    limit(Text2, cp, "CPCODE");
    limit(Text4, cp, "CLIENTID");
    pairLimits_ = std::make_unique<ColumnLimits>(session_, tables::CP_TMMST);
    limit(Text9, *pairLimits_, "CLIENTCD");
    Option_Click(PairMode::TmUcc);

    fillGrid1();
    FillExchangeCombo(session_, Combo2);
    FillExchangeCombo(session_, Combo3);
    Combo2->addItem(QStringLiteral("NSE"));
    Combo2->setCurrentText(session_.currentExchange);
    Combo3->setCurrentText(session_.currentExchange);
    fillGrid2();
    fillGrid3();
    FillExchangeCombo(session_, Combo1);
    Combo1->addItem(QStringLiteral("NSE"));
    Combo1->setCurrentText(session_.currentExchange);
}

void tmmaster::fillGrid1() { fillCodeGrid(Grid1, tmRows(session_)); }

void tmmaster::fillGrid2() { fillCodeGrid(Grid2, cpRows(session_)); }

void tmmaster::fillCodeGrid(grid::Grid* grid, const QList<CodeRow>& rows) {
    QList<QStringList> cells;
    for (const CodeRow& row : rows)
        cells.append({row.code, row.client, row.exchange});
    fillGrid(grid, cells);
}

void tmmaster::fillGrid3() {
    QList<QStringList> cells;
    for (const PairRow& row : pairRows(session_, Combo3->currentText()))
        cells.append({row.exchange, row.cpCode, row.tmId, row.ucc, row.clientCode});
    fillGrid(Grid3, cells);
}

PairMode tmmaster::mode() const {
    if (Option2->isChecked())
        return PairMode::CpTm;
    if (Option3->isChecked())
        return PairMode::CpUcc;
    return PairMode::TmUcc;
}

void tmmaster::showMessage(const QString& text) {
    ui::messageBox(ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok, this);
}

bool tmmaster::refuseEmpty(QLineEdit* field, const char* message) {
    if (!field->text().trimmed().isEmpty())
        return false;
    showMessage(QString::fromLatin1(message));
    return true;
}

bool tmmaster::isClient(QLineEdit* code) {
    if (PartyExists(session_, code->text()))
        return true;
    showMessage(QStringLiteral("Invalid Party Code"));
    code->setFocus();
    return false;
}

bool tmmaster::confirmDelete() {
    return ui::messageBox(QStringLiteral("Confirmation"), QStringLiteral("Are you sure to delete?"), ui::Icon::Question,
                          ui::Buttons::YesNo, this) == ui::Answer::Yes;
}

void tmmaster::reportDeleted(int rows) {
    showMessage(rows > 0 ? QStringLiteral("Record Deleted Successfully.")
                         : QStringLiteral("No Record Found to Delete."));
}

// ---- Left and middle panels

tmmaster::CodePanel tmmaster::leftCodes() {
    return {Combo1,
            txtTMID,
            txtClientCode,
            TxtName,
            "TMID is Mandatory.",
            Grid1,
            tmRows,
            [this] {
                saveTm(session_, {txtTMID->text(), txtClientCode->text(), Combo1->currentText(), Text1->text()});
            },
            [this] { return deleteTm(session_, txtTMID->text(), txtClientCode->text(), Combo1->currentText()); }};
}

tmmaster::CodePanel tmmaster::middleCodes() {
    return {Combo2,
            Text2,
            Text4,
            Text3,
            "CP Code is Mandatory.",
            Grid2,
            cpRows,
            [this] {
                saveCp(session_, {Text2->text(), Text4->text(), Combo2->currentText()});
            },
            [this] { return deleteCp(session_, Text2->text(), Text4->text(), Combo2->currentText()); }};
}

bool tmmaster::refuseEmptyCodes(const CodePanel& panel) {
    return refuseEmpty(panel.code, panel.codeMissing) || refuseEmpty(panel.client, "Client Code is Mandatory.");
}

void tmmaster::saveCodes(const CodePanel& panel) {
    ui::guard([&] {
        if (refuseEmptyCodes(panel))
            return;
        if (panel.exchange->currentText().trimmed().isEmpty()) {
            showMessage(QStringLiteral("Exchange is Mandatory."));
            return;
        }
        if (!isClient(panel.client))
            return;
        panel.save();
        fillCodeGrid(panel.grid, panel.rows(session_));
        showMessage(QStringLiteral("Updated Successfully"));
        panel.code->setFocus();
        panel.code->clear();
        panel.client->clear();
        panel.name->clear();
    });
}

void tmmaster::deleteCodes(const CodePanel& panel) {
    ui::guard([&] {
        if (refuseEmptyCodes(panel) || !confirmDelete())
            return;
        const int rows = panel.remove();
        if (rows > 0) {
            panel.code->clear();
            panel.client->clear();
            fillCodeGrid(panel.grid, panel.rows(session_));
        }
        reportDeleted(rows);
    });
}

void tmmaster::cmdSave1_Click() { saveCodes(leftCodes()); }

void tmmaster::cmdDelete1_Click() { deleteCodes(leftCodes()); }

void tmmaster::cmdHelp1_Click() { lookUpClient(txtClientCode, TxtName); }

void tmmaster::txtTMID_LostFocus() {
    if (txtTMID->text().isEmpty())
        return;
    ui::guard([&] {
        const QString client = clientOfTm(session_, txtTMID->text(), Combo1->currentText());
        if (!client.isEmpty())
            txtClientCode->setText(client);
    });
}

void tmmaster::txtClientCode_LostFocus() { checkClientCode(txtClientCode, TxtName); }

void tmmaster::Grid1_Click(int row, int) {
    if (row < 1)
        return;
    txtTMID->setText(Grid1->text(row, 1));
    txtClientCode->setText(Grid1->text(row, 2));
}

// ---- Middle panel

void tmmaster::cmdSave2_Click() { saveCodes(middleCodes()); }

void tmmaster::cmdDelete2_Click() { deleteCodes(middleCodes()); }

void tmmaster::cmdHelp2_Click() { lookUpClient(Text4, Text3); }

void tmmaster::Text2_LostFocus() {
    if (Text2->text().isEmpty())
        return;
    ui::guard([&] {
        const QString client = clientOfCp(session_, Text2->text(), Combo2->currentText());
        if (!client.isEmpty())
            Text4->setText(client);
    });
}

void tmmaster::Text4_LostFocus() { checkClientCode(Text4, Text3); }

void tmmaster::Grid2_Click(int row, int) {
    if (row < 1)
        return;
    Text2->setText(Grid2->text(row, 1));
    Text4->setText(Grid2->text(row, 2));
}

// ---- Right panel

void tmmaster::Option_Click(PairMode mode) {
    const PairFields fields = pairFields(mode);
    Label16->setText(QString::fromLatin1(fields.first));
    Label17->setText(QString::fromLatin1(fields.second));
    Text10->setMaxLength(32767);
    Text11->setMaxLength(32767);
    if (!pairLimits_)
        return;
    limit(Text10, *pairLimits_, fields.firstColumn);
    limit(Text11, *pairLimits_, fields.secondColumn);
}

void tmmaster::cmdSave3_Click() {
    ui::guard([&] {
        if (refuseEmpty(Text10, "TM/CPCODE is Mandatory.") || refuseEmpty(Text11, "UCC/TM is Mandatory."))
            return;
        if (Combo3->currentText().trimmed().isEmpty()) {
            showMessage(QStringLiteral("Exchange is Mandatory."));
            return;
        }
        if (Text9->text().trimmed().isEmpty()) {
            showMessage(QStringLiteral("Client Code is Mandatory."));
            Text9->setFocus();
            return;
        }
        if (!isClient(Text9))
            return;
        savePair(session_, {mode(), Text10->text(), Text11->text(), Combo3->currentText(), Text9->text()});
        showMessage(QStringLiteral("Updated Successfully"));
        Text10->setFocus();
        Text10->clear();
        Text11->clear();
        Text12->clear();
        Text9->clear();
        fillGrid3();
    });
}

void tmmaster::cmdDelete3_Click() {
    ui::guard([&] {
        const PairMode m = mode();
        const char* firstMissing = m == PairMode::TmUcc ? "TM Id is Mandatory." : "CP Code is Mandatory.";
        const char* secondMissing = m == PairMode::CpTm ? "TM Id is Mandatory." : "UCC Code is Mandatory.";
        if (refuseEmpty(Text10, firstMissing) || refuseEmpty(Text11, secondMissing))
            return;
        if (!confirmDelete())
            return;
        const int rows =
            deletePair(session_, {m, Text10->text(), Text11->text(), Combo3->currentText(), Text9->text()});
        if (rows > 0) {
            Text10->clear();
            Text11->clear();
            Text9->clear();
            Text12->clear();
            fillGrid3();
        }
        reportDeleted(rows);
    });
}

void tmmaster::cmdHelp3_Click() { lookUpClient(Text9, Text12); }

void tmmaster::Text9_LostFocus() {
    ui::guard([&] {
        if (Text9->text().isEmpty()) {
            Text12->clear();
            return;
        }
        if (PartyExists(session_, Text9->text()))
            Text12->setText(GetPartyName(session_, Text9->text()));
    });
}

void tmmaster::Grid3_Click(int row, int) {
    if (row < 1)
        return;
    switch (mode()) {
    case PairMode::TmUcc:
        Text10->setText(Grid3->text(row, 3));
        Text11->setText(Grid3->text(row, 4));
        break;
    case PairMode::CpTm:
        Text10->setText(Grid3->text(row, 2));
        Text11->setText(Grid3->text(row, 3));
        break;
    case PairMode::CpUcc:
        Text10->setText(Grid3->text(row, 2));
        Text11->setText(Grid3->text(row, 4));
        break;
    }
    Text9->setText(Grid3->text(row, 5));
    Combo3->setCurrentText(Grid3->text(row, 1));
    Text9_LostFocus();
}

// ---- Client codes

void tmmaster::checkClientCode(QLineEdit* code, QLineEdit* name) {
    ui::guard([&] {
        name->clear();
        if (code->text().trimmed().isEmpty())
            return;
        if (!PartyExists(session_, code->text())) {
            showMessage(QStringLiteral("Invalid Party Code"));
            code->setFocus();
            return;
        }
        name->setText(GetPartyName(session_, code->text()));
    });
}

void tmmaster::lookUpClient(QLineEdit* code, QLineEdit* name) {
    clienthelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    code->setText(help.v_client);
    name->setText(help.v_clname);
}

}  // namespace velto::masters
