#include "SymbolMst.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/symbolhelp.h"
#include "masters/SymbolMaster.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::masters {

SymbolMst::SymbolMst(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SymbolMst"));
    setWindowTitle(QStringLiteral("Symbol Master"));

    cboIndex = new QComboBox(this);
    txtSymbol = new QLineEdit(this);
    UpperCaseBox(txtSymbol);
    cmdSymbol = new QToolButton(this);
    cmdSymbol->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    txtLot = new QLineEdit(this);
    txtMtm = new QLineEdit(this);
    cmdSave = ui::button(QStringLiteral("&Save"), this);
    cmdRefresh = ui::button(QStringLiteral("&Refresh"), this);
    cmdExit = ui::button(QStringLiteral("&Exit"), this);

    connect(cmdSave, &QPushButton::clicked, this, &SymbolMst::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &SymbolMst::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &SymbolMst::cmdExit_Click);
    connect(cmdSymbol, &QToolButton::clicked, this, &SymbolMst::cmdSymbol_Click);
    onLostFocus(txtSymbol, [this] {
        if (!txtSymbol->text().isEmpty())
            SymbolData(cboIndex->currentText(), txtSymbol->text());
    });

    auto* symbol = new QHBoxLayout;
    symbol->addWidget(txtSymbol, 1);
    symbol->addWidget(cmdSymbol);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Index"), cboIndex);
    fields->addRow(QStringLiteral("Symbol"), symbol);
    fields->addRow(QStringLiteral("Regular Lot"), txtLot);
    fields->addRow(QStringLiteral("MTM %"), txtMtm);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdSave, cmdRefresh, cmdExit})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    ui::guard([&] { cboIndex->addItems(futureIndexes(session_)); });
}

void SymbolMst::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event->key()) && focusWidget() == txtSymbol) {
        EnterToTab(this, event->key());
        return;
    }
    QDialog::keyPressEvent(event);
}

void SymbolMst::SymbolData(const QString& instrumentType, const QString& symbol) {
    ui::guard([&] {
        const std::optional<SymbolValues> values = masters::SymbolData(session_, instrumentType, symbol);
        txtLot->setText(values ? values->lot : QString());
        txtMtm->setText(values ? values->mtmPercent : QString());
    });
}

void SymbolMst::cmdSymbol_Click() {
    symbolhelp help(session_, this);
    ui::runModal(help);
    if (!help.picked())
        return;
    txtSymbol->setText(help.V_symbol);
    SymbolData(cboIndex->currentText(), txtSymbol->text());
}

void SymbolMst::cmdSave_Click() {
    const QString validate = QStringLiteral("Validate");
    if (cboIndex->currentText().isEmpty()) {
        ui::inform(validate, QStringLiteral("Index is Missing!"), this);
        return;
    }
    if (txtSymbol->text().isEmpty()) {
        ui::inform(validate, QStringLiteral("Symbol is Missing!"), this);
        return;
    }
    if (!CheckNumericBox(txtLot) || !CheckNumericBox(txtMtm))
        return;
    if (!ui::guard(
            [&] { saveSymbol(session_, cboIndex->currentText(), txtSymbol->text(), txtLot->text(), txtMtm->text()); }))
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("symbol Details Successfully Added/Updated"), this);
    clearSymbol();
}

void SymbolMst::cmdRefresh_Click() { clearSymbol(); }

void SymbolMst::clearSymbol() {
    txtSymbol->clear();
    txtLot->clear();
    txtMtm->clear();
}

void SymbolMst::cmdExit_Click() { close(); }

}  // namespace velto::masters
