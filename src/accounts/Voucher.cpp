/*
 * Picks out a voucher's grid lines whose account code is not blank, in grid order.
 */
#include "Voucher.h"

namespace velto::accounts {

QList<VoucherLine> Voucher::usedLines() const {
    QList<VoucherLine> used;
    for (const VoucherLine& line : lines)
        if (!line.code.trimmed().isEmpty())
            used.append(line);
    return used;
}

}  // namespace velto::accounts
