#include "Tax_Detail.h"

#include "ScreenParts.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/TaxDetail.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

Tax_Detail::Tax_Detail(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Tax_Detail"));
    setWindowTitle(QStringLiteral("Tax Detail"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &Tax_Detail::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuRefresh = options->addAction(QStringLiteral("Refresh"), this, &Tax_Detail::cmdRefresh_Click);
    mnuRefresh->setShortcut(Qt::Key_F2);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &Tax_Detail::close);

    cboExchange = new QComboBox(this);
    cboTaxType = new QComboBox(this);
    cboTaxType->addItems(taxTypes());
    cboGst = new QComboBox(this);
    cboGst->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    cmdSave = button(QStringLiteral("SAVE(F9)"), this);
    cmdRefresh = button(QStringLiteral("Refresh(F2)"), this);
    cmdExit = button(QStringLiteral("EXIT(ESC)"), this);
    connect(cmdSave, &QPushButton::clicked, this, &Tax_Detail::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &Tax_Detail::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Tax_Detail::close);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), cboExchange);
    form->addRow(QStringLiteral("Tax Type"), cboTaxType);
    form->addRow(QStringLiteral("GST"), cboGst);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(form);
    layout->addLayout(buttons);

    FillExchangeCombo(session_, cboExchange);
    cboExchange->setCurrentText(session_.currentExchange);
    cboTaxType->setCurrentText(QStringLiteral("STAMP"));
    cboTaxType_Click();
    // The flag shown is always the one of the exchange and charge head shown,
    // so a save never writes one exchange's flag under another.
    connect(cboTaxType, &QComboBox::currentIndexChanged, this, &Tax_Detail::cboTaxType_Click);
    connect(cboExchange, &QComboBox::currentIndexChanged, this, &Tax_Detail::cboTaxType_Click);
}

void Tax_Detail::cboTaxType_Click() {
    ui::guard(
        [&] { cboGst->setCurrentText(gstFlag(session_, cboExchange->currentText(), cboTaxType->currentText())); });
}

void Tax_Detail::cmdSave_Click() {
    ui::guard([&] {
        saveGstFlag(session_, cboExchange->currentText(), cboTaxType->currentText(), cboGst->currentText());
        ui::inform(QStringLiteral("Message"), QStringLiteral("Tax Detail Saved Successfully"), this);
    });
}

void Tax_Detail::cmdRefresh_Click() {
    // Without NSE in the list the main window's exchange is shown.
    const QString nse = QStringLiteral("NSE");
    cboExchange->setCurrentText(cboExchange->findText(nse) >= 0 ? nse : session_.currentExchange);
    cboTaxType->setCurrentText(QStringLiteral("STAMP"));
    cboTaxType_Click();
}

}  // namespace velto::masters
