/*
 * Counts a day's orders per terminal in a hash as the log's rows go by, then writes one row per
 * terminal. The constructor finds the columns' places once, add() takes one row at a time, and
 * write() splits the keys again.
 */
#include "TerminalOrders.h"

#include <stdexcept>

namespace velto::trades {

namespace {

qsizetype placeOf(const loader::ControlFile& control, const char* column) {
    for (qsizetype i = 0; i < control.columns.size(); ++i)
        if (control.columns[i].name == QLatin1String(column))
            return i;
    throw std::logic_error(std::string("the order log's control file names no ") + column);
}

}  // namespace

TerminalOrders::TerminalOrders(const loader::ControlFile& control)
    : user_(placeOf(control, "USRID")), ctcl_(placeOf(control, "CTCL")), order_(placeOf(control, "ORDNO")) {}

void TerminalOrders::add(const std::vector<QStringView>& row) {
    const QStringView user = row[std::size_t(user_)];
    key_.resize(0);
    // The length keeps the ids apart: user AB with CTCL C and user A with CTCL BC would both read
    // ABC. It has to fit one 16-bit unit.
    key_.append(QChar(char16_t(user.size())));
    key_.append(user);
    key_.append(row[std::size_t(ctcl_)]);
    // A terminal seen without an order number is still entered, with a count of 0.
    qint64& orders = orders_[key_];
    if (!row[std::size_t(order_)].isEmpty())
        ++orders;
}

void TerminalOrders::write(db::Connection& c, const QString& table) const {
    loader::TableWriter writer(c, {{}, table},
                               {QStringLiteral("USRID"), QStringLiteral("CTCL"), QStringLiteral("ORDERS")});
    for (auto it = orders_.cbegin(); it != orders_.cend(); ++it) {
        const QStringView key = it.key();
        const qsizetype userLength = key[0].unicode();
        writer.text(key.sliced(1, userLength));
        writer.text(key.sliced(1 + userLength));
        writer.integer(it.value());
        writer.endRow();
    }
    writer.finish();
}

}  // namespace velto::trades
