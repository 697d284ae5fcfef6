/*
 * Pins the printed form of the eight text layouts: where pages break, which column each field
 * stands in, and how amounts and lots are rounded. Most tests build notes in memory with noteOf,
 * pass them through a TextNoteWriter with linesOf, and compare the resulting lines; no database is
 * involved. Page tests go on through pagesOf, which checks headers, feet and form feeds itself and
 * answers only the bodies. Single trade lines are asked of the layout directly. Expected text is
 * built from counted blanks, so a width changed in a layout shows up here as a shifted column.
 */
#include "TextNotePages.h"
#include "contracts/NoteNumbers.h"
#include "contracts/textnotes/TextNoteLayout.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace velto::contracts {
namespace {

// Looks a layout up by name and throws where there is none, so a misspelt name in a table ends the
// test with that name in the message rather than with a null dereference.
const TextNoteLayout& layout(const char* name) {
    const TextNoteLayout* l = textNoteLayout(QLatin1String(name));
    if (!l)
        throw std::runtime_error(std::string("no layout ") + name);
    return *l;
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Where a note's counted lines fall: how many pages, what opens the last
// page's body, how many of its lines are printed before the fill lines and
// how long it is (a page's counted lines, more where four charge lines count
// as one).
TEST(TextNoteLayoutTest, PagesBreakAfterTheirLastCountedLineAndTheLastPageIsFilled) {
    // These are fragments, searched for anywhere in a page's first line. The blanks in front tie
    // each one to its column, so the same words printed further right do not match.
    const QString rule = blanks(10) + QLatin1Char('-');
    const QString quantity = QStringLiteral("          Client Net");
    const QString sale = blanks(25) + QStringLiteral("          Total Sale");
    const QString net = blanks(25) + QStringLiteral("          Net Total");
    const QString serviceTax = blanks(25) + QStringLiteral(" Service Tax ");
    const QString serviceTaxShort = blanks(25) + QStringLiteral(" Service Tax     ");
    // One row of the table: the layout and number of trades going in, and what the last page must
    // look like. lastPagePrinted counts up to the note's last printed line, blank lines between
    // included; the rest up to lastPageLines must be fill. withoutTaxes comes last and has a
    // default so that most rows can omit it.
    struct Case {
        const char* layout;
        int trades, pages;
        QString lastPageOpens;
        int lastPagePrinted, lastPageLines;
        bool withoutTaxes = false;
    };
    // After its trades a YIBU note has seven lines: rule, blank, quantities, blank, purchase,
    // sale, net. With 17 to a page, 15 trades plus the rule and the blank fill page one and the
    // quantities open page two with 5 lines printed; 16 trades push the blank over too, which the
    // empty string stands for. Ten trades make exactly 17, and no empty page may follow.
    std::vector<Case> cases = {
        {"YIBU", 0, 1, rule, 7, 17},
        {"YIBU", 15, 2, quantity, 5, 17},
        {"YIBU", 16, 2, QString(), 6, 17},
        {"YIBU", 17, 2, rule, 7, 17},
        {"YIBU", 18, 2, "ORD18", 8, 17},
        {"YIBU", 34, 3, rule, 7, 17},
        // The purchase, sale and net lines as a page's last.
        {"YIBU", 12, 2, sale, 2, 17},
        {"YIBU", 11, 2, net, 1, 17},
        {"YIBU", 10, 1, "ORD1", 17, 17},
    };
    // The same seven closing lines as YIBU on a page of 13, so each break comes four trades
    // earlier: 6 trades fill one page exactly. Inside these loops the variable layout hides the
    // function of that name, so the function can be called only after them.
    for (const char* layout : {"FUXAN", "WOZALI"})
        for (const Case& c : std::vector<Case>{{layout, 0, 1, rule, 7, 13},
                                               {layout, 11, 2, quantity, 5, 13},
                                               {layout, 12, 2, QString(), 6, 13},
                                               {layout, 13, 2, rule, 7, 13},
                                               {layout, 14, 2, "ORD14", 8, 13},
                                               {layout, 26, 3, rule, 7, 13},
                                               {layout, 8, 2, sale, 2, 13},
                                               {layout, 7, 2, net, 1, 13},
                                               {layout, 6, 1, "ORD1", 13, 13}})
            cases.push_back(c);
    // OQUELTA: the quantities, a blank line, then brokerage and service tax, each counted.
    for (const Case& c : std::vector<Case>{{"OQUELTA", 0, 1, rule, 6, 13},
                                           {"OQUELTA", 7, 1, "ORD1", 13, 13},
                                           {"OQUELTA", 8, 2, serviceTaxShort, 1, 13},
                                           {"OQUELTA", 11, 2, quantity, 4, 13},
                                           {"OQUELTA", 13, 2, rule, 6, 13}})
        cases.push_back(c);
    // HBQ, QJ and QVJ: four charge lines counted as one, then two or three more as one.
    for (const auto& [layout, last, opensLast] :
         {std::tuple{"HBQ", 2, " Service Tax  "}, std::tuple{"QJ", 2, " Service Tax  "},
          std::tuple{"QVJ", 3, " Stax on Other Charges "}})
        for (const Case& c : std::vector<Case>{
                 {layout, 0, 1, rule, 8 + last, 15 + last},
                 {layout, 7, 1, "ORD1", 15 + last, 15 + last},  // the last group is the 13th
                 {layout, 8, 2, opensLast, last, 12 + last},    // the four charges close the page
                 {layout, 9, 2, " Brokerage  ", 4 + last, 15 + last},
                 {layout, 10, 2, QString(), 5 + last, 15 + last},
                 {layout, 11, 2, quantity, 6 + last, 15 + last},
             })
            cases.push_back(c);
    // The closing lines are rule, blank, quantities, blank, four charges counted as one, and
    // service tax. Seven trades count 7 + 3 + 1 + 1 + 1 = 13 and fill a page of 16 actual lines.
    // Without taxes the note stops after three closing lines, so 10 trades fill the page and 11
    // push the quantities over.
    for (const Case& c : std::vector<Case>{
             {"EKVOLA", 0, 1, rule, 9, 16},
             {"EKVOLA", 6, 1, "ORD1", 15, 16},     // the counter at 9 after the quantities
             {"EKVOLA", 7, 1, "ORD1", 16, 16},     // ... at 10: the service tax is the 13th
             {"EKVOLA", 8, 2, serviceTax, 1, 13},  // ... at 11: the charges close the page
             {"EKVOLA", 10, 2, QString(), 6, 16},  // ... at 13: the break before the blank line
             {"EKVOLA", 11, 2, quantity, 7, 16},
             {"EKVOLA", 0, 1, rule, 3, 13, true},  // "Without Taxes": the quantities end the note
             {"EKVOLA", 10, 1, "ORD1", 13, 13, true},
             {"EKVOLA", 11, 2, quantity, 1, 13, true},
         })
        cases.push_back(c);
    for (const Case& c : cases) {
        // Names the failing row in each message below, including those raised inside pagesOf,
        // which knows nothing of the table.
        SCOPED_TRACE(testing::Message() << c.layout << " with " << c.trades << " trades"
                                        << (c.withoutTaxes ? " without taxes" : ""));
        const TextNoteLayout& l = layout(c.layout);
        const TextNote note = noteOf(c.trades);
        const QList<QStringList> bodies = pagesOf(l, note, linesOf(l, {note}, c.withoutTaxes));
        // An assertion here, since last() below needs at least one body. A failure leaves the
        // whole test, so later rows are not tried.
        ASSERT_EQ(bodies.size(), c.pages);
        // The first of the four charges that count as one line; finding it means the page holds
        // that group.
        const QString chargeBlock = QStringLiteral(" Turnsaction Chrg.          ");
        // Full pages only; the last one is checked on its own below. With a single page the loop
        // does not run.
        for (qsizetype page = 0; page + 1 < bodies.size(); ++page) {
            const bool grouped = std::any_of(bodies[page].begin(), bodies[page].end(), [&](const QString& line) {
                const qsizetype at = line.indexOf(chargeBlock);
                // The charge marks a group only where it starts within the first 32 characters; a
                // match further right on a line is ignored.
                return at >= 0 && at <= 31;
            });
            // Four lines counted as one add three to the page: for HBQ with 8 trades, the first
            // page has 13 counted lines but 16 actual ones.
            EXPECT_EQ(bodies[page].size(), l.pageLines + (grouped ? 3 : 0)) << "page " << page + 1;
        }
        const QStringList& last = bodies.last();
        // Guards the indexing below, which relies on the page having as many lines as the row
        // says.
        ASSERT_EQ(last.size(), c.lastPageLines);
        // An empty string is contained in any line, so a row expecting a blank first line has to
        // ask for emptiness instead.
        EXPECT_TRUE(c.lastPageOpens.isEmpty() ? last[0].isEmpty() : last[0].contains(c.lastPageOpens))
            << last[0].toStdString();
        EXPECT_FALSE(last[c.lastPagePrinted - 1].isEmpty()) << "the note's last line";
        // What follows the last printed line must be blank up to the page's end; for a full page
        // both lists are empty.
        EXPECT_EQ(last.mid(c.lastPagePrinted), QStringList(c.lastPageLines - c.lastPagePrinted, QString()));
    }
}

// Each note starts on a page of its own below the blank lines of the form feed.
TEST(TextNoteLayoutTest, NotesFollowEachOtherPageByPage) {
    for (const char* name : {"YIBU", "FUXAN", "WOZALI", "EKVOLA", "OQUELTA", "HBQ", "QJ", "QVJ"}) {
        const TextNoteLayout& l = layout(name);
        TextNote second = noteOf(1);
        second.contNo = QStringLiteral("NSE/8");
        const QStringList one = linesOf(l, {noteOf(2)});
        const QStringList both = linesOf(l, {noteOf(2), second});
        // Where the first note stops: everything but the file end, which comes once, after the
        // last note. The second note's header must begin at that very line, and its own contract
        // number keeps it from being mistaken for the first note's.
        const qsizetype noteEnd = one.size() - l.fileEnd.size();
        EXPECT_EQ(both.mid(0, noteEnd), one.mid(0, noteEnd)) << name;
        EXPECT_EQ(both.mid(noteEnd, l.header(second).size()), l.header(second)) << name;
    }
}

TEST(TextNoteLayoutTest, ColumnsStandWhereTheStationeryHasThem) {
    // The blanks around some values are deliberate: the address, branch address and officer's name
    // are expected trimmed, the itaxNo with its blanks kept. The overlong security name shows
    // where each layout cuts it.
    TextNote note = noteOf(1);
    note.client = QStringLiteral("AB01");
    note.itaxNo = QStringLiteral(" ABCDE1234F ");
    note.address[0] = QStringLiteral(" 1 Shanti Nagar");
    note.actualCode = QStringLiteral("UCC-AB01");
    note.branchAddress[0] = QStringLiteral(" Branch Road ");
    note.officer.name = QStringLiteral("K. Rao ");
    TextTrade& t = note.trades[0];
    t.orderNo = QStringLiteral("1000000000000123");
    t.orderTime = QStringLiteral("10:00:00");
    t.tradeNo = QStringLiteral("50000123");
    t.tradeTime = QStringLiteral("10:00:01");
    t.securityName = QStringLiteral("FUTCURUSDINR26MAR2014TOOLONGNAME");
    t.quantity = -1000;
    t.price = 60.1234;
    t.total = 60123.4;
    t.brokerage = 10;
    t.serviceTax = 1.236;
    t.lot = 1000;
    // Header lines are counted from 0, so Header1 is 0 and Header7 is 6; rows that need another
    // line give its bare index. Trade lies far beyond any header line and selects the trade line
    // instead.
    enum Line { Header1, Header2, Header3, Header4, Header5, Header7 = 6, Trade = 100 };  // by position
    struct Case {
        const char* layout;
        int line;
        int column;
        QString text;
    };
    // FUXAN prints the quantity in units, 1000. The net is 60123.40 - 10 - 1.236 = 60112.164,
    // shown as 60112.16; the tax is rounded only for display.
    const QString fuxanTrade =
        "      1000  " + blanks(7) + "60.1234" + blanks(8) + "60123.40   10.00    1.24      60112.16";
    // The same trade counted in lots: 1000 units at a lot of 1000 print as 1.
    const QString lotsTrade =
        blanks(9) + "1  " + blanks(7) + "60.1234" + blanks(8) + "60123.40   10.00    1.24      60112.16";
    // Columns count from 1. The cuts differ by layout: FUXAN keeps the last ten characters of the
    // order number and QJ the last eight, while YIBU keeps the first six of the trade number. The
    // security name gets 24 characters in FUXAN and 27 in YIBU, and may run straight into the
    // side, as in "TOOSELL".
    const Case cases[] = {
        {"YIBU", Header1, 151, "NSE/7"},
        {"FUXAN", Header1, 11,
         "AB01" + blanks(56) + "DEALING ADDRESS :" + blanks(14) + "COMP_NAME :K. Rao" + blanks(23) + "NSE/7"},
        {"FUXAN", Header2, 71, "Branch Road" + blanks(20) + "COMP_EMAIL :" + blanks(21) + "   10-03-2014"},
        {"FUXAN", Header3, 11, "1 Shanti Nagar," + blanks(45) + blanks(31) + "COMP_NO :" + blanks(21)},
        {"FUXAN", Header4, 71, "," + blanks(59)},
        {"FUXAN", Header5, 31, " ABCDE1234F " + blanks(104)},
        {"FUXAN", Trade, 1, "0000000123  10:00:00  50000123" + blanks(8) + "10:00:01" + blanks(7)},
        {"FUXAN", Trade, 54, "FUTCURUSDINR26MAR2014TOOSELL     "},
        {"FUXAN", Trade, 87, fuxanTrade},
        {"EKVOLA", Header1, 11, "UCC-AB01" + blanks(52) + "DEALING ADDRESS :" + blanks(44) + "NSE/7"},
        {"EKVOLA", Header2, 71, "Branch Road" + blanks(49) + "10-03-2014"},
        {"EKVOLA", Trade, 1, "1000000000000123  10:00:00  50000123" + blanks(10) + "10:00:01" + blanks(7)},
        {"EKVOLA", Trade, 62, "FUTCURUSDINR26MAR2014TOOSELL     "},
        {"EKVOLA", Trade, 95, lotsTrade},
        {"WOZALI", Header1, 11, "UCC-AB01" + blanks(52) + "DEALING ADDRESS :" + blanks(44) + "NSE/7"},
        {"WOZALI", Trade, 95, lotsTrade},
        {"OQUELTA", Header1, 138, "UCC-AB01" + blanks(52)},
        {"OQUELTA", 5, 71, "NSE/7" + blanks(15) + "10-03-2014"},
        {"OQUELTA", 7, 138, " ABCDE1234F "},
        {"OQUELTA", Trade, 1, "1000000000000123    10:00:00  50000123" + blanks(10) + "10:00:01"},
        {"OQUELTA", Trade, 64, "FUTCURUSDINR26MAR2014TOO       1        SELL     60.1234        60123.40    10.00"},
        {"HBQ", Header1, 11, "UCC-AB01" + blanks(22)},
        {"HBQ", Header3, 139, "NSE/7"},
        {"HBQ", Header4, 139, "10-03-2014"},
        {"HBQ", Trade, 1, "    1000000000000123    10:00:00      50000123"},
        {"HBQ", Trade, 70, "FUTCURUSDINR26MAR2014TOO        SELL     " + blanks(9) + "1"},
        {"QJ", Header1, 135, "NSE/7"},
        {"QJ", Header2, 135, "10-03-2014"},
        {"QJ", Trade, 1, "00000123  10:00:00    50000123  10:00:01     FUTCURUSDINR26MAR2014      1"},
        {"QVJ", Header1, 144, "NSE/7"},
        {"QVJ", Header2, 144, "10-03-2014"},
        {"QVJ", Header5, 11, " ABCDE1234F " + blanks(48)},
        {"QVJ", Trade, 1,
         "    1000000000000123 10:00:00   50000123        10:00:01    FUTCURUSDINR26MAR2014TOO" + blanks(16) + "1"},
        {"YIBU", Header2, 31, "A CLIENT" + blanks(112) + "10-03-2014"},
        {"YIBU", Header3, 31, "1 Shanti Nagar," + blanks(105)},
        {"YIBU", Header4, 31, "," + blanks(109)},
        {"YIBU", Header5, 31, "AB01" + blanks(12)},
        {"YIBU", Header7, 31, " ABCDE1234F " + blanks(104)},
        {"YIBU", Trade, 1, "1000000000000123   10:00:00     500001"},
        {"YIBU", Trade, 52, "FUTCURUSDINR26MAR2014TOOLON      1000    SELL     60.1234     60123.40"},
        {"YIBU", Trade, 122, "    10.00     1.24        60112.16"},
    };
    for (const Case& c : cases) {
        const TextNoteLayout& l = layout(c.layout);
        // value() answers an empty string for an index past the header, so a header that is too
        // short fails the comparison instead of stopping the program.
        const QString line = c.line == Trade ? l.tradeLine(t) : l.header(note).value(c.line);
        EXPECT_EQ(line.mid(c.column - 1, c.text.size()), c.text)
            << c.layout << " line " << c.line << ": " << line.toStdString();
        if (c.line == Trade) {
            // The full length of each trade line. The fragments above would not notice a field
            // added after the net or a last column of another width. A layout absent from this
            // table gets 0 and fails.
            const QHash<QString, int> ends{{"YIBU", 155},    {"FUXAN", 158}, {"EKVOLA", 166}, {"WOZALI", 166},
                                           {"OQUELTA", 173}, {"HBQ", 182},   {"QJ", 148},     {"QVJ", 186}};
            EXPECT_EQ(line.size(), ends.value(QLatin1String(c.layout)))
                << c.layout << ": the trade line ends with the net";
        }
    }
}

// The firm's own examples, with the net taking off brokerage and its tax.
TEST(TextNoteLayoutTest, TheWorkedExamplesAddUp) {
    TextNote note = noteOf(0);
    // The total carries the cash's sign: a purchase of 5 at 80.25 gives -401.25, a sale of 8 at
    // 81.5 gives 652.
    const auto trade = [](double qty, double price) {
        TextTrade t;
        t.quantity = qty;
        t.price = price;
        t.total = -qty * price;
        t.securityName = QStringLiteral("FUTCURUSDINR26MAR2014");
        return t;
    };
    note.trades = {trade(5, 80.25), trade(-8, 81.5)};
    note.bills.brokerage = 2.5;
    note.bills.serviceTax = 0.31;
    const QStringList body = pagesOf(layout("YIBU"), note, linesOf(layout("YIBU"), {note}))[0];
    // Two trades, the rule and a blank stand before it, which puts the quantities at index 4; the
    // blank at index 5 is not checked.
    EXPECT_EQ(body[4], QStringLiteral("          Client Net  Buy Qty ") + blanks(14) + "5" + blanks(10) +
                           " Sale Qty.          " + blanks(14) + "8");
    EXPECT_EQ(body[6],
              blanks(35) + "Total Purchase" + blanks(15) + "401.25" + blanks(6) + "Brokerage" + blanks(21) + "2.50");
    EXPECT_EQ(body[7],
              blanks(35) + "Total Sale" + blanks(19) + "652.00" + blanks(6) + "(-)Service Tax" + blanks(16) + "0.31");
    // 652.00 - 401.25 - 2.50 - 0.31 = 247.94.
    EXPECT_EQ(body[8], blanks(35) + "Net Total" + blanks(20) + "247.94");
}

TEST(TextNoteLayoutTest, TheWorkedTradesPrintTheirValueAndNet) {
    struct Case {
        const char* layout;
        double quantity, price, lot, brokerage, serviceTax;
        QString side, quantityText, tail;
    };
    // The closing fields of the lot and unit layouts: value, brokerage, tax and net, right-aligned
    // in 16, 8, 8 and 14 columns. OQUELTA has other widths and spells its tails out.
    const auto tail = [](const char* value, const char* brokerage, const char* tax, const char* net) {
        return FixedLine()
            .right(QLatin1String(value), 16)
            .right(QLatin1String(brokerage), 8)
            .right(QLatin1String(tax), 8)
            .right(QLatin1String(net), 14)
            .str();
    };
    // Brokerage and tax always count against the client: 160.2468 bought costs 161.3668, sold
    // brings 159.1268. WOZALI prints 25 units at a lot of 10 as 2.5. A quantity of zero reads as
    // BUY, with the charges alone as its net, -5.52. The OQUELTA rows leave side and quantity
    // empty, so they are about the tail.
    const Case cases[] = {
        {"FUXAN", 2, 80.1234, 1, 1, 0.12, "BUY", "         2", tail("160.25", "1.00", "0.12", "-161.37")},
        {"FUXAN", -2, 80.1234, 1, 1, 0.12, "SELL", "         2", tail("160.25", "1.00", "0.12", "159.13")},
        {"WOZALI", 25, 8.25, 10, 1, 0.12, "BUY", "       2.5", tail("206.25", "1.00", "0.12", "-207.37")},
        {"EKVOLA", -2000, 50.1234, 1000, 10, 1.03, "SELL", "         2",
         tail("100246.80", "10.00", "1.03", "100235.77")},
        {"EKVOLA", 1000, 74.5, 1000, 5, 0.52, "BUY", "         1", tail("74500.00", "5.00", "0.52", "-74505.52")},
        {"EKVOLA", 0, 74.5, 1000, 5, 0.52, "BUY", "         0", tail("0.00", "5.00", "0.52", "-5.52")},
        {"OQUELTA", 1000, 74.5, 1000, 20, 2.06, "", "",
         FixedLine().right("74500.00", 16).right("20.00", 9).right("2.06", 12).right("-74522.06", 17)},
        {"OQUELTA", -1000, 74.5, 1000, 20, 2.06, "", "",
         FixedLine().right("74500.00", 16).right("20.00", 9).right("2.06", 12).right("74477.94", 17)},
    };
    for (const Case& c : cases) {
        TextTrade t;
        t.quantity = c.quantity;
        t.price = c.price;
        t.total = -c.quantity * c.price;
        t.lot = c.lot;
        t.brokerage = c.brokerage;
        t.serviceTax = c.serviceTax;
        const QString line = layout(c.layout).tradeLine(t);
        EXPECT_TRUE(line.endsWith(c.tail)) << c.layout << ": " << line.toStdString();
        // Side and quantity are joined into one piece of text, so the quantity must follow
        // directly on the side's nine columns.
        EXPECT_TRUE(line.contains(FixedLine().left(c.side, 9).text(c.quantityText).str()))
            << c.layout << ": " << line.toStdString();
    }
}

TEST(TextNoteLayoutTest, NumbersRoundTheirDecimalValueHalfAwayFromZero) {
    // As doubles 2.675 and 1.005 lie just below the half, so rounding the binary value would give
    // 2.67 and 1.00; the decimal digits as written must decide. A negative amount that rounds to
    // zero loses its sign.
    const std::tuple<double, int, const char*> forms[] = {
        {2.675, 2, "2.68"}, {1.005, 2, "1.01"}, {-0.001, 2, "0.00"}, {-12.5, 2, "-12.50"}, {60.12345, 4, "60.1235"},
    };
    for (const auto& [value, places, text] : forms)
        EXPECT_EQ(zeroPointForm(value, places), QLatin1String(text)) << value;
    // The net's space in front shows once the amount fills its 15 columns.
    EXPECT_EQ(textnote::netField(-12.5), blanks(9) + "-12.50");
    // This amount is 15 characters long, so the space in front makes the field 16 wide; the
    // shorter one above stays at 15.
    EXPECT_EQ(textnote::netField(123456789012.5), " 123456789012.50");
    // Lots print in their general form and sum exactly, rounded once, halves to even.
    EXPECT_EQ(plainForm(1.5), "1.5");
    // Fifteen significant digits, with no rounding to a fixed number of places.
    EXPECT_EQ(plainForm(10.0 / 30), "0.333333333333333");
    // The sign is dropped, and halves go to the even neighbour: 1.5 gives 2, but so does 2.5, and
    // 0.5 gives 0.
    const std::pair<double, qint64> lots[] = {{1.5, 2}, {0.5 + 0.5 + 0.5, 2}, {2.5, 2}, {-7, 7}, {0.5, 0}};
    for (const auto& [sum, whole] : lots)
        EXPECT_EQ(textnote::wholeLots(sum), whole) << sum;
    TextNote note = noteOf(0);
    // Three purchases of 500 at a lot of 1000 are 0.5 lots each. Summed first they give 1.5,
    // printed as 2; rounded one by one each would become 0, and so would the total.
    for (int i = 0; i < 3; ++i) {
        TextTrade half;
        half.quantity = 500;
        half.lot = 1000;
        note.trades << half;
    }
    note.bills.transactionCharge = 12345.67;
    const QStringList lines = linesOf(layout("EKVOLA"), {note});
    EXPECT_TRUE(lines.contains(textnote::quantityLine(2, 0))) << "three half lots are one and a half";
    EXPECT_TRUE(lines.contains(blanks(25) + " Turnsaction Chrg.          12345.67"))
        << "a long charge widens its field";
}

TEST(TextNoteLayoutTest, LinesAreOneByteACharacterAndControlsStandAlone) {
    TextNote note = noteOf(0);
    // The first accented letter has no place in Windows-1252 and the second has one, so both
    // outcomes of the encoding are covered.
    note.name = QString::fromUtf8("R\u0101ma Caf\u00e9");
    const TextNoteLayout& l = layout("YIBU");
    const QStringList lines = linesOf(l, {note});
    // The name stands on the header's second line, hence one past the file start. Encoding it to
    // bytes shows what the printer's columns will be: the name starts at byte 30, column 31.
    const QByteArray name = files::encodeText(lines.value(l.fileStart.size() + 1), files::Encoding::Windows1252);
    EXPECT_EQ(name.mid(30, 9), QByteArray("R?ma Caf\xe9")) << "one byte a character keeps the columns";
    // In UTF-8 the accented letters would take two bytes each and push the date to the right.
    EXPECT_EQ(name.size(), 160);
    // A note without trades fits one page, so there is one form feed, on a line of its own.
    EXPECT_EQ(lines.count(QStringLiteral("\f")), 1);
    // Condensed print switched on and off on lines of their own.
    const QStringList condensed = linesOf(layout("OQUELTA"), {note});
    EXPECT_EQ(condensed.first(), "\x0F");
    EXPECT_EQ(condensed.last(), "\x12");
    // The control character must pass through the encoding as the same single byte, not as the
    // question mark an unknown character becomes.
    EXPECT_EQ(files::encodeText(condensed.first(), files::Encoding::Windows1252), QByteArray("\x0F"));
}

}  // namespace
}  // namespace velto::contracts
