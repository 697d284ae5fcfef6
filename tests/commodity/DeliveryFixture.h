#pragma once

#include "TestDatabase.h"
#include "TestFiles.h"
#include "commodity/delivery/DeliveryAllocation.h"
#include "commodity/screens/AttachScreens.h"
#include "platform/db/Dialect.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

namespace velto::test {

// A company that trades on NCDEX: its parameter row with the delivery
// accounts, the contracts the obligation files name, and a folder for the
// files.
class DeliveryTest : public DatabaseTest {
protected:
    DeliveryTest() {
        insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"},
                                {"COMPANY", "TEST CURRENCY BROKING LTD"},
                                {"COMCMID", "CM01"},
                                {"COMCLGBANK", "CLGBANK"},
                                {"PREMDISCOUNTCODE", "PREMDISC"},
                                {"STAXCD", "STAXAC"},
                                {"SALESTAXCONTROLACCOUNT_LST", "LSTAC"},
                                {"SALESTAXCONTROLACCOUNT_CST", "CSTAC"},
                                {"BROKACCOUNT", "BROKAC"},
                                {"STAXPER", 10}});
        contract("NCDEX", "GUARSEED", QDate(2024, 1, 19), 100, 10, 1);
        contract("NCDEX", "CHANA", QDate(2024, 1, 19), 10, 5, 2);
        contract("MCX", "GOLD", QDate(2024, 2, 5), 1, 1, QVariant());
    }
    void contract(const char* exchange, const char* symbol, const QDate& expiry, double multiplier, const QVariant& lot,
                  const QVariant& deliveryLot) {
        insert(tables::COCONTRACTS, {{"EXCHANGE", exchange},
                                     {"SYMBOL", symbol},
                                     {"INSTRUMENT_TYPE", "FUTCOM"},
                                     {"EXPIRYDATE", expiry},
                                     {"COMULTIPLIER", multiplier},
                                     {"MKTLOT", lot},
                                     {"DELVLOT", deliveryLot}});
    }
    inline static const QDate kReport{2024, 1, 15};  // a Monday
    inline static const QDate kExpiry{2024, 1, 19};
    void clients() {
        for (const char* client : {"C1", "C2"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", client}, {"PAR_NAME", QStringLiteral("Client %1").arg(client)}});
    }
    // An NCDEX obligation of GUARSEED (multiplier 100) of the report date, as
    // the import stores it, with its whole quantity to allocate unless a
    // balance is given; answers its row id.
    qint64 obligation(const char* number, double deliver, double receive, double price, double deliverValue,
                      double receiveValue, std::optional<double> balance = {}) {
        insert(tables::CODELIVERY, {{"RECORDTYPE", "1"},
                                    {"REPORTDATE", kReport},
                                    {"EXPDATE", kExpiry},
                                    {"EXCHANGE", "NCDEX"},
                                    {"SETTNO", "2024015"},
                                    {"SETTLETYPE", "T"},
                                    {"DELVRECVNO", number},
                                    {"SYMBOL", "GUARSEED"},
                                    {"WAREHOUSEID", "WH01"},
                                    {"ISIN", "INE1"},
                                    {"DELVQTY", deliver},
                                    {"RECVQTY", receive},
                                    {"BALQTY", balance.value_or(deliver != 0 ? deliver : receive)},
                                    {"DELVPRICE", price},
                                    {"DELV_VALUE", deliverValue},
                                    {"RECV_VALUE", receiveValue},
                                    {"MULTIPLIER", 100},
                                    {"MKTLOT", 10},
                                    {"DELVLOT", 1}});
        return value(QStringLiteral("SELECT MAX(%1) FROM %2")
                         .arg(QLatin1String(db::kRowIdColumn), table(tables::CODELIVERY)))
            .toLongLong();
    }
    // A file of `lines`, each ended by CR LF as the exchanges send them.
    QString file(const QString& name, const QStringList& lines) {
        const QString path = folder.filePath(name);
        write(path, lines.isEmpty() ? QByteArray()
                                    : (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return path;
    }
    QTemporaryDir folder;
};

// The same company with the commodity windows attached, opened by name.
class DeliveryScreenTest : public DeliveryTest {
protected:
    DeliveryScreenTest() {
        session.exchanges = {QStringLiteral("NCDEX"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NCDEX");
        registry.bind(session, nullptr, nullptr);
        commodity::attachScreens(registry, trades::ImportPricing::none());
    }
    // Allocates `quantity` of obligation `of` to `client`, delivered on the report date.
    commodity::AllocationResult allocate(qint64 of, const QString& client, double quantity) {
        commodity::AllocationRequest r;
        r.obligation = of;
        r.client = client;
        r.deliveryDate = kReport;
        r.quantity = quantity;
        return commodity::DeliveryAllocation::save(session, r);
    }
    template <typename Window>
    Window* open(const char* name) {
        return qobject_cast<Window*>(registry.show(QLatin1String(name), {}, Modality::Modeless));
    }
    // Each box of `refusals` left holding a text that is no number: the
    // refusal the box gives ("Validate", an exclamation), one each.
    void expectNumberRefusals(const QList<std::pair<QLineEdit*, QString>>& refusals) {
        for (const auto& [box, refusal] : refusals) {
            SCOPED_TRACE(refusal.toStdString());
            dialogs.messages.clear();
            box->setText(QStringLiteral("12a"));
            QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &left);
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));
            EXPECT_EQ(dialogs.last().text, refusal);
            EXPECT_EQ(dialogs.last().icon, ui::Icon::Warning);
            box->clear();
        }
    }
    ScreenRegistry registry;
};

}  // namespace velto::test
