/*
 * Saves vouchers that stay unposted and then drives what can happen to them: listing with filters,
 * release in bulk, release of one chosen line, and cancelling. The lines the listing returns feed
 * the releases, either whole as the batch or through one line's row id. Results are checked in the
 * tables as well as in the return values, so that a refusal must also leave the data as it was.
 * The last test covers saving and loading the number series of a voucher type.
 */
#include "VoucherFixture.h"
#include "accounts/UnpostedVouchers.h"
#include "accounts/VoucherSeries.h"
#include "accounts/VoucherStore.h"

using namespace velto;
using namespace velto::accounts;

namespace {

class UnpostedVouchersTest : public test::VoucherFixture {
protected:
    // With the flag at 'Y' a save leaves the voucher unposted. At 'N' the save would release it at
    // once and the list would have nothing to show.
    UnpostedVouchersTest() {
        db().execute(QStringLiteral("UPDATE %1 SET VOUCHERFLAG = 'Y'").arg(table(tables::CUPARA)));
    }

    // Returns the control number, by which the tests find the voucher again. Without the second
    // client the payment loses its C002 line of 250 and keeps the C001 line of 1000.
    double save(const char* date, bool twoClients = true) {
        Voucher v = bankPayment();
        v.dateText = QString::fromLatin1(date);
        if (!twoClients)
            v.lines.removeAt(1);
        const SaveOutcome saved = saveNewVoucher(session, v);
        EXPECT_FALSE(saved.refusal) << saved.refusal->message.text.toStdString();
        return saved.controlNo;
    }

    UnpostedFilter nse() {
        UnpostedFilter f;
        f.exchange = QStringLiteral("NSE");
        return f;
    }

    // Credits are left out, so a receipt of 75 shows as "BRV C002 0".
    static QStringList shown(const QList<UnpostedLine>& lines) {
        QStringList out;
        for (const UnpostedLine& l : lines)
            out << QStringLiteral("%1 %2 %3").arg(l.type, l.code).arg(l.debit);
        return out;
    }
};

TEST_F(UnpostedVouchersTest, TheListFiltersWholeVouchersAndSortsByItsKey) {
    const double first = save("05-04-2024");
    Voucher receipt = bankPayment();
    receipt.typeDescription = QStringLiteral("Bank Receipt Voucher");
    receipt.lines = {{1,
                      QStringLiteral("C002"),
                      QStringLiteral("Cheque Received"),
                      QString(),
                      QString(),
                      QString(),
                      QStringLiteral("75"),
                      {}}};
    ASSERT_FALSE(saveNewVoucher(session, receipt).refusal);

    UnpostedFilter client = nse();
    // The lower-case code must still match C001. The filter chooses vouchers, not lines, so the
    // C002 line of the same payment is listed too.
    client.client = QStringLiteral("c001");
    EXPECT_EQ(shown(listUnposted(session, client)), (QStringList{"BPV C001 1000", "BPV C002 250"}))
        << "the voucher's line of another account comes along";
    UnpostedFilter receipts = nse();
    receipts.typeCode = QStringLiteral("BRV");
    receipts.user = QStringLiteral("admin");
    EXPECT_EQ(shown(listUnposted(session, receipts)), (QStringList{"BRV C002 0"}));
    UnpostedFilter byDebit = nse();
    byDebit.orderBy = QStringLiteral("Debit");
    byDebit.descending = true;
    // Cheque 102 belongs to the C002 line alone, yet both lines return, with the debit of 1000
    // ahead of 250.
    byDebit.cheque = QStringLiteral("102");
    EXPECT_EQ(shown(listUnposted(session, byDebit)), (QStringList{"BPV C001 1000", "BPV C002 250"}));
    UnpostedFilter injected = nse();
    // Filter text must be compared as plain text: no client has this code, so the list is empty.
    // The unfiltered list that follows shows that the table is still there.
    injected.client = QStringLiteral("C001' OR '1'='1");
    injected.orderBy = QStringLiteral("1; DROP TABLE VOUFILE");
    EXPECT_TRUE(listUnposted(session, injected).isEmpty());
    EXPECT_EQ(listUnposted(session, nse()).value(0).controlNo, first);
}

TEST_F(UnpostedVouchersTest, ReleaseAllGoesOnAfterARefusedVoucher) {
    const double locked = save("05-04-2024", false);
    const double second = save("12-04-2024", false);
    const double third = save("12-04-2024");
    // The lock comes after the saves, so that it is the release that meets it. 5 April falls under
    // a lock up to 10 April, while the two vouchers of 12 April stay free and take numbers 1 and 2
    // of that day.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)),
                 {QDate(2024, 4, 10)});
    const ReleaseAllOutcome outcome = releaseAll(session, listUnposted(session, nse()));
    EXPECT_EQ(outcome.released, (QStringList{"BPV1-1204", "BPV2-1204"}));
    ASSERT_EQ(outcome.refused.size(), 1);
    // The cast to an integer matters: QString::number on a double keeps six significant digits and
    // would shorten a long control number.
    EXPECT_TRUE(outcome.refused[0].startsWith(QString::number(qint64(locked)) + QStringLiteral(": Data is Locked")));
    EXPECT_TRUE(outcome.message().text.contains(QStringLiteral("Released: BPV1-1204, BPV2-1204")));
    // DISTINCT folds the two lines of the third voucher into one row, which also proves that both
    // got the same number.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT DISTINCT CONTROLNO, VOUNO FROM %1 ORDER BY CONTROLNO").arg(table(tables::VOUFILE))),
        (QStringList{QString::number(qint64(locked)) + "|UnPosted", QString::number(qint64(second)) + "|BPV1-1204",
                     QString::number(qint64(third)) + "|BPV2-1204"}));
    EXPECT_TRUE(releaseAll(session, {}).released.isEmpty());
}

TEST_F(UnpostedVouchersTest, ChosenReleasesCancelsAndTheirRefusals) {
    const double payment = save("05-04-2024");
    const QList<UnpostedLine> listed = listUnposted(session, nse());
    const VoucherKey key{QDate(2024, 4, 5), QStringLiteral("BPV"), QStringLiteral("NSE"), payment};
    // Gives the refusal's text, or an empty string when the release went through, so an unexpected
    // success fails the comparison too.
    const auto refusal = [&](const ChosenVoucher& chosen) {
        try {
            releaseChosen(session, chosen);
        } catch (const VoucherRefused& e) {
            return e.message().text;
        }
        return QString();
    };
    const QStringList before = written();
    VoucherKey journal = key;
    journal.type = QStringLiteral("JV");
    EXPECT_EQ(refusal({journal, {}, {}, listed[0].rowId}),
              QStringLiteral("Single Entry Release is not allowed for Journal Voucher"));
    EXPECT_EQ(refusal({key, QDate(2025, 4, 1), {}, {}}), QStringLiteral("Voucher Date should be in Financial Year!"));
    EXPECT_EQ(written(), before);

    // Releases the C002 line by its row id under a new date, 6 April, which is where the 0604 in
    // the number comes from.
    EXPECT_EQ(releaseChosen(session, {key, QDate(2024, 4, 6), {}, listed[1].rowId}), QStringLiteral("BPV1-0604"));
    EXPECT_EQ(shown(listUnposted(session, nse())), (QStringList{"BPV C001 1000"}))
        << "the other line stays under the old control number and date";
    // The released line moved to a control number of its own. Its two postings are the client's
    // debit and the bank's matching credit.
    EXPECT_EQ(count(tables::PARTYTRN, QStringLiteral("CONTROLNO <> ?"), {payment}), 2);

    // One line is left to cancel, since the other was released above.
    EXPECT_EQ(cancelVoucher(session, key), 1);
    EXPECT_EQ(count(tables::VOUFILE_LOG, QStringLiteral("STATUS = 'DELETE' AND PARTY_CD = 'C001'")), 1);
    EXPECT_TRUE(listUnposted(session, nse()).isEmpty());
    EXPECT_EQ(refusal({key, {}, {}, {}}),
              QStringLiteral("No unposted lines: the voucher was released or cancelled meanwhile"));
}

TEST_F(UnpostedVouchersTest, TheSeriesMasterReplacesATypesSeries) {
    insert(tables::VOU_SERIES, {{"VOUTYPE", "BPV"}, {"SERIES", "OLD"}, {"MONTHLY", "Y"}});
    insert(tables::VOU_SERIES, {{"VOUTYPE", "JV"}, {"SERIES", "J"}, {"MONTHLY", "N"}});
    // Saving replaces the rows of this type: OLD disappears, the names become upper case, the
    // blank one is dropped, and the JV row stays.
    EXPECT_FALSE(saveSeries(session, QStringLiteral("BPV"), {{"a", "Y"}, {"b", "N"}, {"", "N"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT VOUTYPE, SERIES, MONTHLY FROM %1 ORDER BY VOUTYPE, SERIES")
                       .arg(table(tables::VOU_SERIES))),
              (QStringList{"BPV|A|Y", "BPV|B|N", "JV|J|N"}));
    // One bad name refuses the whole save, so C is not stored either.
    const auto tooLong = saveSeries(session, QStringLiteral("BPV"), {{"C", "Y"}, {"ABCDEFGH", "Y"}});
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(tooLong->text, QStringLiteral("Series ABCDEFGH is too long: a BPV series takes at most 7 characters"));
    EXPECT_TRUE(saveSeries(session, QStringLiteral("JV"), {{"J", "YES"}}));
    EXPECT_EQ(count(tables::VOU_SERIES), 3) << "a refused save keeps the earlier rows";
    // Eight characters pass here although BPV stops at seven. An empty monthly flag is stored as
    // Y, whereas "YES" above was refused.
    EXPECT_FALSE(saveSeries(session, QStringLiteral("JV"), {{"ABCDEFGH", ""}}));
    EXPECT_EQ(loadSeries(session, QStringLiteral("JV")).value(0).monthly, QStringLiteral("Y"));
}

}  // namespace
