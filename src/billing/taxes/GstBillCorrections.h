#pragma once

#include "common/Session.h"

#include <QDate>
#include <optional>

namespace velto::billing::taxes {

// Two corrections of the GST data stored on the bills, run from the GST
// register over the whole bill table.
class GstBillCorrections {
public:
    // Sets TAX1_GST .. TAX4_GST of the MCX, NSE and BSE bills from
    // 01-07-2017 whose charge is not zero to the GST flag TAX_DETAIL gives
    // their exchange and charge ("N" without one): one statement per charge,
    // all in one transaction, so that a failure changes nothing and the
    // correction simply runs again. Throws what the database refused.
    static void updateFlags(const Session& s);

    // Copies the GST invoice numbers of NSE's separate back office
    // (its PARTYCONT_NEW) onto the bills from 01-07-2017 that it holds a row
    // for: by client and day, every exchange's bill alike. Bills without a
    // row keep the numbers this system gave them. None, and nothing done,
    // without a separate NSE database; otherwise the message to show: a
    // client with two numbers for one day is named with both and nothing
    // changes, else "Update Completed".
    static std::optional<QString> copyGstBillNumbers(const Session& s);
};

inline constexpr const char* kUpdateCompleted = "Update Completed";
// The first day of GST: neither correction touches a bill before it.
inline const QDate kGstStart{2017, 7, 1};

}  // namespace velto::billing::taxes
