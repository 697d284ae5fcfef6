#include "TextNotePages.h"
#include "contracts/NoteNumbers.h"
#include "contracts/textnotes/TextNoteLayout.h"
#include "platform/files/Files.h"

namespace velto::contracts {
namespace {

const TextNoteLayout& layout(const char* name) {
    const TextNoteLayout* l = textNoteLayout(QLatin1String(name));
    if (!l)
        throw std::runtime_error(std::string("no layout ") + name);
    return *l;
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Where a note's counted lines fall: how many pages, what opens the last
// page's body and how many of its lines are counted before the fill lines.
TEST(TextNoteLayoutTest, PagesBreakAfterTheirLastCountedLineAndTheLastPageIsFilled) {
    const QString rule = blanks(10) + QLatin1Char('-');
    const QString quantity = QStringLiteral("          Client Net");
    const QString sale = blanks(25) + QStringLiteral("          Total Sale");
    const QString net = blanks(25) + QStringLiteral("          Net Total");
    struct Case {
        const char* layout;
        int trades, pages;
        QString lastPageOpens;
        int lastPageCounted;
    };
    const Case cases[] = {
        {"YIBU", 0, 1, rule, 7},
        {"YIBU", 15, 2, quantity, 5},
        {"YIBU", 16, 2, QString(), 6},
        {"YIBU", 17, 2, rule, 7},
        {"YIBU", 18, 2, "ORD18", 8},
        {"YIBU", 34, 3, rule, 7},
        // The purchase, sale and net lines as a page's last.
        {"YIBU", 12, 2, sale, 2},
        {"YIBU", 11, 2, net, 1},
        {"YIBU", 10, 1, "ORD1", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout << " with " << c.trades << " trades");
        const TextNoteLayout& l = layout(c.layout);
        const TextNote note = noteOf(c.trades);
        const QList<QStringList> bodies = pagesOf(l, note, linesOf(l, {note}));
        ASSERT_EQ(bodies.size(), c.pages);
        const QStringList& last = bodies.last();
        EXPECT_TRUE(c.lastPageOpens.isEmpty() ? last[0].isEmpty() : last[0].startsWith(c.lastPageOpens))
            << last[0].toStdString();
        EXPECT_FALSE(last[c.lastPageCounted - 1].isEmpty()) << "the note's last line";
        EXPECT_EQ(last.mid(c.lastPageCounted), QStringList(l.pageLines - c.lastPageCounted, QString()));
    }
}

// Each note starts on a page of its own below the blank lines of the form feed.
TEST(TextNoteLayoutTest, NotesFollowEachOtherPageByPage) {
    for (const char* name : {"YIBU"}) {
        const TextNoteLayout& l = layout(name);
        TextNote second = noteOf(1);
        second.contNo = QStringLiteral("NSE/8");
        const QStringList one = linesOf(l, {noteOf(2)});
        const QStringList both = linesOf(l, {noteOf(2), second});
        const qsizetype noteEnd = one.size() - l.fileEnd.size();
        EXPECT_EQ(both.mid(0, noteEnd), one.mid(0, noteEnd)) << name;
        EXPECT_EQ(both.mid(noteEnd, l.header(second).size()), l.header(second)) << name;
    }
}

TEST(TextNoteLayoutTest, ColumnsStandWhereTheStationeryHasThem) {
    TextNote note = noteOf(1);
    note.client = QStringLiteral("AB01");
    note.itaxNo = QStringLiteral(" ABCDE1234F ");
    note.address[0] = QStringLiteral(" 1 Shanti Nagar");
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
    enum Line { Header1, Header2, Header3, Header4, Header5, Header7 = 6, Trade = 100 };
    struct Case {
        const char* layout;
        int line;
        int column;
        QString text;
    };
    const Case cases[] = {
        {"YIBU", Header1, 151, "NSE/7"},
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
        const QString line = c.line == Trade ? l.tradeLine(t) : l.header(note).value(c.line);
        EXPECT_EQ(line.mid(c.column - 1, c.text.size()), c.text)
            << c.layout << " line " << c.line << ": " << line.toStdString();
        if (c.line == Trade && c.column == 122) {
            EXPECT_EQ(line.size(), 155) << "the trade line ends with the net";
        }
    }
}

// The firm's own examples, with the net taking off brokerage and its tax.
TEST(TextNoteLayoutTest, TheWorkedExamplesAddUp) {
    TextNote note = noteOf(0);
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
    EXPECT_EQ(body[4], QStringLiteral("          Client Net  Buy Qty ") + blanks(14) + "5" + blanks(10) +
                           " Sale Qty.          " + blanks(14) + "8");
    EXPECT_EQ(body[6],
              blanks(35) + "Total Purchase" + blanks(15) + "401.25" + blanks(6) + "Brokerage" + blanks(21) + "2.50");
    EXPECT_EQ(body[7],
              blanks(35) + "Total Sale" + blanks(19) + "652.00" + blanks(6) + "(-)Service Tax" + blanks(16) + "0.31");
    EXPECT_EQ(body[8], blanks(35) + "Net Total" + blanks(20) + "247.94");
}

TEST(TextNoteLayoutTest, NumbersRoundTheirDecimalValueHalfAwayFromZero) {
    const std::tuple<double, int, const char*> forms[] = {
        {2.675, 2, "2.68"}, {1.005, 2, "1.01"}, {-0.001, 2, "0.00"}, {-12.5, 2, "-12.50"}, {60.12345, 4, "60.1235"},
    };
    for (const auto& [value, places, text] : forms)
        EXPECT_EQ(zeroPointForm(value, places), QLatin1String(text)) << value;
    // The net's space in front shows once the amount fills its 15 columns.
    EXPECT_EQ(textnote::netField(-12.5), blanks(9) + "-12.50");
    EXPECT_EQ(textnote::netField(123456789012.5), " 123456789012.50");
}

TEST(TextNoteLayoutTest, LinesAreOneByteACharacterAndControlsStandAlone) {
    TextNote note = noteOf(0);
    note.name = QString::fromUtf8("R\u0101ma Caf\u00e9");
    const TextNoteLayout& l = layout("YIBU");
    const QStringList lines = linesOf(l, {note});
    const QByteArray name = files::encodeText(lines.value(l.fileStart.size() + 1), files::Encoding::Windows1252);
    EXPECT_EQ(name.mid(30, 9), QByteArray("R?ma Caf\xe9")) << "one byte a character keeps the columns";
    EXPECT_EQ(name.size(), 160);
    EXPECT_EQ(lines.count(QStringLiteral("\f")), 1);
}

}  // namespace
}  // namespace velto::contracts
