#include "compcr_net.h"

#include "ReportBoxes.h"
#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::reports {

namespace {

QDate dayOf(const QVariant& v) {
    return v.metaType().id() == QMetaType::QDate ? v.toDate() : readDateText(v.toString());
}

QString number(double v) { return format::databaseNumberText(v); }
QString number(const std::optional<double>& v) { return v ? number(*v) : QString(); }

}  // namespace

compcr_net::compcr_net(Session& session, const QVariantMap& inputs, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("compcr_net"));
    setWindowTitle(QStringLiteral("Client Net Position"));
    exch = inputs.value(QStringLiteral("exchange")).toString();
    client_ = inputs.value(QStringLiteral("client")).toString();
    tradeDate_ = dayOf(inputs.value(QStringLiteral("tradeDate")));
    rateDate_ = dayOf(inputs.value(QStringLiteral("rateDate")));
    prevRateDate_ = dayOf(inputs.value(QStringLiteral("prevRateDate")));
    Label2 = new QLabel(client_, this);
    Label4 = new QLabel(inputs.value(QStringLiteral("clientName")).toString(), this);
    Label6 = new QLabel(exch, this);
    Check1 = new QCheckBox(QStringLiteral("Open Position only"), this);
    Command1 = ui::button(QStringLiteral("X"), this);
    Command1->setToolTip(QStringLiteral("Close"));
    Grid1 = listGrid(this, {QStringLiteral("Symbol"), QStringLiteral("Expiry Date"), QStringLiteral("Multiplier"),
                            QStringLiteral("Pur. Qty"), QStringLiteral("Pur. Value"), QStringLiteral("Sale Qty"),
                            QStringLiteral("Sale Value"), QStringLiteral("Net Qty"), QStringLiteral("Net Value"),
                            QStringLiteral("Avg Rate"), QStringLiteral("Close Rate"), QStringLiteral("MTM")});
    for (int col = 3; col <= 12; ++col)
        Grid1->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    connect(Check1, &QCheckBox::clicked, this, &compcr_net::Check1_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    auto* labels = new QFormLayout;
    labels->addRow(QStringLiteral("Client Code"), Label2);
    labels->addRow(QStringLiteral("Client Name"), Label4);
    labels->addRow(QStringLiteral("Exchange"), Label6);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labels);
    layout->addLayout(ui::inRow({Check1, Command1}));
    layout->addWidget(Grid1, 1);
    ui::guard([this] { showcompcr_net(tradeDate_, rateDate_, client_, prevRateDate_, exch); });
}

void compcr_net::showcompcr_net(const QDate& TradeDate, const QDate& ratedate, const QString& client,
                                const QDate& prevRateDate, const QString& EXCHANGE) {
    // The query runs first: a failure leaves the grid as it was.
    const QList<positions::ClientNetLine> lines = positions::clientNetPosition(
        session_, {EXCHANGE, client, TradeDate, ratedate, prevRateDate, Check1->isChecked()});
    QList<QStringList> rows;
    for (const positions::ClientNetLine& l : lines)
        rows << QStringList{l.symbol,
                            l.expiry.toString(QStringLiteral("dd-MM-yyyy")),
                            number(l.multiplier),
                            number(l.purQty),
                            number(l.purValue),
                            number(l.saleQty),
                            number(l.saleValue),
                            number(l.netQty),
                            number(l.netValue),
                            number(l.avgRate),
                            number(l.closeRate),
                            number(l.mtm)};
    fillList(Grid1, rows, 0);
}

void compcr_net::Check1_Click() {
    ui::guard([this] { showcompcr_net(tradeDate_, rateDate_, client_, prevRateDate_, exch); });
}

}  // namespace velto::reports
