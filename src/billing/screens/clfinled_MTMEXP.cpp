/*
 * Shows one client bill: its trades in a grid and its amounts in a panel of captioned boxes. The
 * constructor takes the bill's keys from the caller's map, builds the panel, then calls
 * ShowClientBill, which runs two reads on the same bill, one for the trades and one for the
 * amounts. The panel is addressed by design caption: the constructor stores each label and box
 * under its caption, and ShowClientBill looks them up by the same text, so the panel must be built
 * first. Labels may then show other names, but their keys do not change.
 */
#include "clfinled_MTMEXP.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/ScreenKit.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::billing {

namespace {

// The panel's three columns, by design caption.
const QStringList kPanel[] = {{"Total Sale Value", "Total Buy Value", "Net Value", "Transaction Tax", "Other Charges",
                               "Tax1", "Stax On Tax1", "Tax2", "Stax On Tax2", "Tax3", "Stax On Tax3"},
                              {"Sale Turnover", "Buy Turnover", "Brokerage", "Service Tax", "Stax On Trxn. Tax",
                               "Stax on Oth. Chrg.", "Tax4", "Swachh Bharat Cess", "Krishi Kalyan Cess"},
                              {"CGST", "SGST", "IGST", "UTT", "Net Amount"}};

// Two decimals and no thousands separator: 1234.5 becomes "1234.50".
QString money(double v) { return QString::number(v, 'f', 2); }

}  // namespace

// The order matters: keys, widgets, panel maps, then the bill. The read at the end is not guarded
// here, so an exception leaves the constructor and no dialog comes into being.
clfinled_MTMEXP::clfinled_MTMEXP(Session& session, const QVariantMap& inputs, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("clfinled_MTMEXP"));
    setWindowTitle(QStringLiteral("Client MTM/Difference Bill"));
    // A key absent from the map gives an invalid QVariant, which later reads as empty text instead
    // of failing here.
    v_exch = inputs.value(QStringLiteral("v_exch"));
    v_client = inputs.value(QStringLiteral("v_client"));
    v_BillDate = inputs.value(QStringLiteral("v_BillDate"));
    V_billno = inputs.value(QStringLiteral("V_billno")).toString();

    // The list holds the addresses of the member pointers, so the loop can create each box and
    // store it in its member in one go.
    for (QLineEdit** box : {&txtClient, &txtName, &txtExchange, &txtBillNo, &txtBillDate}) {
        *box = ui::textBox(this);
        (*box)->setReadOnly(true);
    }
    MSHFlexGrid1 = new grid::Grid(this);
    cmdClose = ui::button(QString(), this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Client"), ui::inRow({txtClient, txtName, cmdClose}));
    header->addRow(QStringLiteral("Exchange"), txtExchange);
    header->addRow(QStringLiteral("Bill No"), txtBillNo);
    header->addRow(QStringLiteral("Bill Date"), txtBillDate);
    auto* panel = new QGridLayout;
    // Each panel column takes two layout columns, label then box. "UTT", fourth in the third list,
    // has c = 2 and r = 3, so its label lands in row 3, column 4 and its box in column 5.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < kPanel[c].size(); ++r) {
            auto* l = new QLabel(kPanel[c][r], this);
            auto* box = ui::textBox(this, 14);
            box->setReadOnly(true);
            box->setAlignment(Qt::AlignRight);
            // Both maps use the design caption as key, not the label's current text, so a lookup
            // still works after ShowClientBill has renamed the label.
            labels_.insert(kPanel[c][r], l);
            amounts_.insert(kPanel[c][r], box);
            panel->addWidget(l, r, 2 * c);
            panel->addWidget(box, r, 2 * c + 1);
        }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(panel);

    // A first title, derived from the bill number. A caption passed by the caller replaces it at
    // the end of the constructor, so the caller's wins whenever it is not empty.
    if (const QString caption = clientBillCaption(V_billno); !caption.isEmpty())
        setWindowTitle(caption);
    txtClient->setText(v_client.toString());
    // Uses the text just put into txtClient, so the client code must be set before the name is
    // looked up.
    txtName->setText(GetPartyName(session_, txtClient->text()));
    txtBillNo->setText(V_billno);
    txtBillDate->setText(v_BillDate.toString());
    txtExchange->setText(v_exch.toString());
    // Passes on what the header boxes show, so the bill that is read is the one the header names.
    ShowClientBill(txtExchange->text(), txtBillDate->text(), V_billno, txtClient->text());
    if (const QString caption = inputs.value(QStringLiteral("caption")).toString(); !caption.isEmpty())
        setWindowTitle(caption);
}

void clfinled_MTMEXP::ShowClientBill(const QString& EXCHANGE, const QString& BillDate, const QString& billno,
                                     const QString& client) {
    // The date arrives as display text and is converted once. Trades and amounts are both read
    // with this one key, which keeps the grid and the panel on the same bill.
    const ClientBill bill{EXCHANGE, ToDbDate(BillDate), billno, client};
    const QList<ClientBillTrade> trades = clientBillTrades(session_, bill);
    const QStringList headings{QStringLiteral("Contract"),   QStringLiteral("MULTIPLIER"),
                               QStringLiteral("Qty"),        QStringLiteral("Mkt.Rate"),
                               QStringLiteral("Brok"),       QStringLiteral("Purchase Value"),
                               QStringLiteral("Sale Value"), QStringLiteral("TRADESTATUS"),
                               QStringLiteral("BUY_TURN"),   QStringLiteral("SALE_TURN")};
    MSHFlexGrid1->setCols(int(headings.size()) + 1);
    // Cuts the grid back to its heading row. appendRows adds below what is there, so without this
    // a second call would list the new trades under the old ones.
    MSHFlexGrid1->setRows(1);
    for (int c = 0; c < headings.size(); ++c)
        MSHFlexGrid1->setText(0, c + 1, headings[c]);
    QList<QStringList> rows;
    // The cells must stay in the order of the headings above. Multiplier, quantity, rate and
    // brokerage go through plainForm, while values and turnovers get the fixed two decimals of
    // money.
    for (const ClientBillTrade& t : trades)
        rows << QStringList{t.contract,
                            format::plainForm(t.multiplier),
                            format::plainForm(t.qty),
                            format::plainForm(t.price),
                            format::plainForm(t.brokerage),
                            money(t.purchase),
                            money(t.sale),
                            t.status,
                            money(t.buyTurnover),
                            money(t.saleTurnover)};
    MSHFlexGrid1->appendRows(rows);

    const ClientBillAmounts a = clientBillAmounts(session_, bill);
    // One entry for each of the panel's 25 boxes. "Net Value" is worked out here as sales less
    // purchases, so sales of 1000 against purchases of 1200 show -200.00; "Net Amount" comes ready
    // from the bill's amounts.
    const std::pair<const char*, double> shown[] = {{"Total Sale Value", a.saleValue},
                                                    {"Total Buy Value", a.buyValue},
                                                    {"Net Value", a.saleValue - a.buyValue},
                                                    {"Transaction Tax", a.nsetax},
                                                    {"Other Charges", a.stamp},
                                                    {"Tax1", a.tax1},
                                                    {"Stax On Tax1", a.staxTax1},
                                                    {"Tax2", a.tax2},
                                                    {"Stax On Tax2", a.staxTax2},
                                                    {"Tax3", a.tax3},
                                                    {"Stax On Tax3", a.staxTax3},
                                                    {"Sale Turnover", a.saleTurnover},
                                                    {"Buy Turnover", a.buyTurnover},
                                                    {"Brokerage", a.brokerage},
                                                    {"Service Tax", a.stax},
                                                    {"Stax On Trxn. Tax", a.staxTurn},
                                                    {"Stax on Oth. Chrg.", a.staxStamp},
                                                    {"Tax4", a.tax4},
                                                    {"Swachh Bharat Cess", a.sbc},
                                                    {"Krishi Kalyan Cess", a.kkc},
                                                    {"CGST", a.cgst},
                                                    {"SGST", a.sgst},
                                                    {"IGST", a.igst},
                                                    {"UTT", a.utt},
                                                    {"Net Amount", a.net}};
    // Each caption must match kPanel letter for letter, including "Stax On Tax1" against "Stax on
    // Oth. Chrg.". A caption not found gives a null box, and setText on it would crash.
    for (const auto& [caption, value] : shown)
        amount(QLatin1String(caption))->setText(money(value));
    const QString staxOn = QStringLiteral("STAX on ");
    // These captions depend on the bill: the charge and the taxes carry names that come with the
    // amounts. A tax1Name of "Levy" turns "Tax1" into "Levy" and "Stax On Tax1" into "STAX on
    // Levy". The other labels keep their design captions.
    const std::pair<const char*, QString> names[] = {{"Other Charges", a.stampName},
                                                     {"Stax on Oth. Chrg.", staxOn + a.stampName},
                                                     {"Tax1", a.tax1Name},
                                                     {"Stax On Tax1", staxOn + a.tax1Name},
                                                     {"Tax2", a.tax2Name},
                                                     {"Stax On Tax2", staxOn + a.tax2Name},
                                                     {"Tax3", a.tax3Name},
                                                     {"Stax On Tax3", staxOn + a.tax3Name},
                                                     {"Tax4", a.tax4Name}};
    for (const auto& [caption, text] : names)
        label(QLatin1String(caption))->setText(text);
}

}  // namespace velto::billing
