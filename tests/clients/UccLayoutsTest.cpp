/*
 * Checks the client registration files of the exchanges, from the layout tables up to whole files
 * on disk. The first tests need no database: they walk the layouts, the date writer and the plan
 * of columns to read. The rest use the database, most of them exporting the fixture's clients
 * through UccExport or RegistrationExport, reading the file back and comparing field counts,
 * single fields or the whole content with a stored file. Exports can mark clients as written, so
 * tests that run several either clear EXPFLAG in between or turn the incremental filter off.
 */
#include "DataCase.h"
#include "UccFixture.h"
#include "clients/UccExport.h"
#include "clients/ucc/BseUccLayout.h"
#include "clients/ucc/McxUccLayouts.h"
#include "clients/ucc/NseUciLayouts.h"
#include "clients/ucc/RegistrationExport.h"
#include "clients/ucc/UseUccLayout.h"

#include <QFileInfo>
#include <QLocale>

using namespace velto;
using namespace velto::clients;
using namespace velto::clients::ucc;

namespace {

// Walks the fields in order and holds each to the number that must come next, so a layout's field
// numbers can be trusted as positions in the written line.
TEST(UccLayouts, EveryRecordNumbersItsFieldsWithoutGapOrRepeat) {
    struct Case {
        const RegistrationLayout& layout;
        QList<int> fields;  // per record
    };
    // One count per record kind: BSE has two, of 78 and 41 fields, the others one. Adding a field
    // to a layout means raising its count here.
    const Case cases[] = {
        {nseUciLayout(), {263}},   {nseUciEarlierLayout(), {56}}, {useUccLayout(), {55}},
        {mcxUccOldLayout(), {61}}, {mcxUccNewLayout(), {236}},    {bseUccLayout(), {78, 41}},
    };
    for (const Case& c : cases) {
        // Must stop the test on a mismatch, because the counts are indexed by record below.
        ASSERT_EQ(c.layout.records.size(), size_t(c.fields.size())) << c.layout.name.toStdString();
        for (size_t r = 0; r < c.layout.records.size(); ++r) {
            // The number the next field has to start with. A field covering 5 to 7 moves it to 8;
            // a following field starting at 9 would leave a gap, one starting at 7 would repeat a
            // number, and both fail.
            int next = 1;
            for (const Field& field : c.layout.records[r].fields) {
                EXPECT_EQ(field.first, next) << c.layout.name.toStdString() << " record " << r;
                EXPECT_GE(field.last, field.first);
                next = field.last + 1;
            }
            // After the last field, next stands one past the highest number covered.
            EXPECT_EQ(next - 1, c.fields[int(r)]) << c.layout.name.toStdString() << " record " << r;
        }
    }
}

// The header's client count is written before the records, so a layout
// with a header gives every client exactly one record.
TEST(UccLayouts, ALayoutWithAHeaderGivesEveryClientOneRecord) {
    for (const RegistrationLayout* layout : {&nseUciLayout(), &nseUciEarlierLayout(), &useUccLayout(),
                                             &mcxUccOldLayout(), &mcxUccNewLayout(), &bseUccLayout()}) {
        // A layout without a header announces no count, so it may give a client several records,
        // as BSE does with its two kinds.
        if (layout->header == HeaderKind::None)
            continue;
        // Also guards front() below, which must not be called on an empty list.
        ASSERT_EQ(layout->records.size(), size_t(1)) << layout->name.toStdString();
        // A category listed here would cost its clients their line while the header still counted
        // them.
        EXPECT_TRUE(layout->records.front().notForCategories.isEmpty()) << layout->name.toStdString();
    }
}

// Each form in English whatever the locale, days and months padded, and a
// year before 1000 in four digits as the database wrote it.
TEST(UccLayouts, DatesAreWrittenInEachFormOfTheLayouts) {
    struct Case {
        QDate day;
        DateStyle style;
        const char* text;
    };
    // The year 99 must be padded to 0099 in both forms tried, and an invalid date gives empty text
    // in place of a made-up day.
    const Case cases[] = {
        {QDate(2013, 7, 5), DateStyle::DdMonYyyy, "05-JUL-2013"},
        {QDate(2013, 7, 5), DateStyle::DdMmYyyy, "05072013"},
        {QDate(2013, 7, 5), DateStyle::DdMmYyyySlashed, "05/07/2013"},
        {QDate(1999, 12, 31), DateStyle::DdMonYyyy, "31-DEC-1999"},
        {QDate(1999, 12, 31), DateStyle::DdMmYyyy, "31121999"},
        {QDate(1999, 12, 31), DateStyle::DdMmYyyySlashed, "31/12/1999"},
        {QDate(99, 1, 9), DateStyle::DdMonYyyy, "09-JAN-0099"},
        {QDate(99, 1, 9), DateStyle::DdMmYyyy, "09010099"},
        {QDate(), DateStyle::DdMmYyyySlashed, ""},
    };
    // A default-constructed QLocale takes the current default, which is kept here to be put back.
    const QLocale before;
    // With Hindi as the default, a writer that took month names from the default locale would no
    // longer give JUL or DEC.
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    for (const Case& c : cases)
        EXPECT_EQ(writeDate(c.day, c.style), QLatin1String(c.text)) << c.text;
    // The default locale belongs to the whole process, so leaving it changed would reach later
    // tests. The checks above are EXPECTs, which do not leave the test early and skip this line.
    QLocale::setDefault(before);
}

// A record reads a column as its fields show it: a date read only as a date
// is never made text, and a column some field shows as text keeps its text
// whatever other field shows it as a date.
TEST(UccLayouts, EachColumnIsReadAsItsFieldsShowIt) {
    // Each field reaches its column by another way: DOB both as text and as a date, INCORPDATE as
    // a date alone, AC_TYPE through a computed value, PAR_ADD11 inside a choice, and INTRODATE as
    // a date nested in a join.
    RegistrationLayout layout{
        QStringLiteral("test"),
        QLatin1Char('|'),
        HeaderKind::None,
        {{QStringLiteral("client"),
          {{1, column(QStringLiteral("DOB"))},
           {2, date(QStringLiteral("DOB"), DateStyle::DdMmYyyy)},
           {3, date(QStringLiteral("INCORPDATE"), DateStyle::DdMonYyyy)},
           {4, computed(bankAccountTypeCode, {QStringLiteral("AC_TYPE")})},
           {5, byPermanentFlag(trimmed(QStringLiteral("PAR_ADD11")), empty())},
           {6, join({date(QStringLiteral("INTRODATE"), DateStyle::DdMmYyyySlashed)}, QStringLiteral(" "))}},
          {}}}};
    const QStringList columns = columnsRead(layout);
    // Gives each column its position in the list. The size is taken before the insert, so the
    // names get 0, 1, 2 and so on; a name listed twice would break the match between position and
    // reading.
    QHash<QString, int> places;
    for (const QString& name : columns)
        places.insert(name, int(places.size()));
    const std::vector<ColumnReading> reading = placeColumns(layout, places);
    ASSERT_EQ(reading.size(), size_t(columns.size()));
    struct Case {
        const char* column;
        bool text, date;
    };
    // PAR_CODE, PAR_NAME, ITAXNO and SHORTCODE are read although no field of this layout names
    // them, and CPFLAG comes in with byPermanentFlag. INCORPDATE and INTRODATE must not be read as
    // text, since only dates show them.
    const Case cases[] = {
        {"PAR_CODE", true, false},  {"PAR_NAME", true, false},   {"ITAXNO", true, false},  {"SHORTCODE", true, false},
        {"DOB", true, true},        {"INCORPDATE", false, true}, {"AC_TYPE", true, false}, {"CPFLAG", true, false},
        {"PAR_ADD11", true, false}, {"INTRODATE", false, true},
    };
    // Equal counts mean that a column read but not listed in the cases fails too.
    ASSERT_EQ(columns.size(), qsizetype(std::size(cases)));
    for (const Case& c : cases) {
        // The default of -1 tells a missing column from the one at position 0.
        const int at = places.value(QLatin1String(c.column), -1);
        ASSERT_GE(at, 0) << c.column;
        EXPECT_EQ(reading[size_t(at)].text, c.text) << c.column;
        EXPECT_EQ(reading[size_t(at)].date, c.date) << c.column;
    }
}

// One field of one client's record: its number as the layout counts it.
struct Expected {
    int record;  // the line, the header being 0
    int field;
    QString text;
};

// Fields are numbered from 1 as in the layouts, hence the minus one. value() gives an empty string
// past the end of a record, so an expected blank does not prove the field is there; callers check
// the field counts separately. A failed ASSERT leaves only this function, and the calling test
// goes on.
void expectFields(const QList<QStringList>& records, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        ASSERT_LT(e.record, records.size());
        EXPECT_EQ(records[e.record].value(e.field - 1), e.text) << "line " << e.record << " field " << e.field;
    }
}

using UccNseTest = test::UccFixture;

// The fields every client's record shares are joined once; the record must
// still read as one formed field by field: every separator in its place, a
// run of fields repeating its value, and a separator, CR or LF inside a
// constant or a value written as a blank.
TEST_F(UccNseTest, ARecordKeepsEveryFieldInItsPlaceWhateverItsValues) {
    struct Case {
        char separator;
        const char *x, *y, *line;
    };
    // In the first case fields 1 and 2 are empty, the constant's "|", CR and LF each become one
    // blank, X turns from "p|q" to "p q", and Y fills fields 5 to 7. With a comma as separator the
    // "|" stays and the comma in "u,v" becomes the blank instead.
    const Case cases[] = {
        {'|', "p|q", "r", "||A B  C|p q|r|r|r|E||"},
        {'|', "", "", "||A B  C|||||E||"},
        {'|', "s\r\nt", "u,v", "||A B  C|s  t|u,v|u,v|u,v|E||"},
        {',', "p|q", "u,v", ",,A|B  C,p|q,u v,u v,u v,E,,"},
    };
    for (const Case& c : cases) {
        RegistrationLayout layout{QStringLiteral("test"),
                                  QLatin1Char(c.separator),
                                  HeaderKind::None,
                                  {{QStringLiteral("client"),
                                    {blanks(1, 2),
                                     {3, constant(QStringLiteral("A|B\r\nC"))},
                                     {4, column(QStringLiteral("X"))},
                                     Field(5, 7, column(QStringLiteral("Y"))),
                                     {8, constant(QStringLiteral("E"))},
                                     blanks(9, 10)},
                                    {}}}};
        // Holds more than X and Y, as some client columns are read for every layout. Those get
        // their own name as value below, which must not show up in the line.
        const QStringList columns = columnsRead(layout);
        QHash<QString, int> places;
        QStringList selected;
        db::Params values;
        for (const QString& name : columns) {
            places.insert(name, int(places.size()));
            // A parameter standing alone in a SELECT list has no column to take its type from, so
            // the cast gives it one. Name, placeholder and value are added in the same pass, which
            // keeps the positions in places true for the result row.
            selected << QStringLiteral("CAST(? AS VARCHAR(20))");
            values.add(name == QLatin1String("X")   ? QString::fromLatin1(c.x)
                       : name == QLatin1String("Y") ? QString::fromLatin1(c.y)
                                                    : name);
        }
        const std::vector<ColumnReading> reading = placeColumns(layout, places);
        auto q = db().query(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")), values);
        // The query has no FROM and so gives one row, which must be fetched before the ClientRow
        // reads from it.
        ASSERT_TRUE(q.next());
        ClientRow row(q, places, reading, false);
        row.read();
        // Starts out filled, so that a form() that added to the line instead of replacing it would
        // fail.
        QString line = QStringLiteral("left from the last record");
        files::UnwrittenLetters unwritten(files::Encoding::Windows1252);
        RecordForm(layout.records.front(), layout.separator).form(row, line, unwritten);
        EXPECT_EQ(line, QLatin1String(c.line)) << c.line;
    }
}

// On PostgreSQL the session's day is set apart from the workstation's, by a
// time zone the whole day away from it: a control record or a file name
// dated by the workstation's clock then shows. The embedded engine's day is
// the workstation's own.
void setServerDayApart(db::Connection& c) {
    // Only PostgreSQL has a session time zone to move here; for the embedded engine the function
    // does nothing.
    if (c.engine() != db::Engine::Postgres)
        return;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    // If the day 14 hours ahead of UTC is not the workstation's, that zone serves. Otherwise the
    // zone 12 hours behind UTC does, being 26 hours earlier and so always on an earlier day. On a
    // workstation at UTC, 12:00 on the 15th gives 02:00 on the 16th; 08:00 gives 22:00 the same
    // day, so the other zone is taken, where it is 20:00 on the 14th.
    const bool ahead = utc.addSecs(14 * 3600).date() != QDate::currentDate();
    // The Etc zones carry the reversed POSIX sign: Etc/GMT-14 lies 14 hours ahead of UTC. The last
    // argument, false, makes the setting last for the session and not just the transaction.
    c.scalar(QStringLiteral("SELECT set_config('TimeZone', ?, false)"),
             {QString::fromLatin1(ahead ? "Etc/GMT-14" : "Etc/GMT+12")});
    EXPECT_NE(c.serverDate(), QDate::currentDate()) << "the server's day is the workstation's";
}

// Compares the whole file with the stored one and then names single fields, so that a difference
// can be traced to its field. The server's day has to be moved before the export that is dated by
// it.
TEST_F(UccNseTest, TheNewLayoutWritesEveryClientIn263Fields) {
    setServerDayApart(db());
    // The person's second address line holds a "|"; the firm is inactive on
    // NSE and stays out of the new layout alone.
    db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ACTIVEFLAG = '0111' WHERE PAR_CODE = 'D04'");
    UccFilters filters;
    filters.incremental = false;
    // B02 and E05 have no second address line, so that demand is dropped to let them into the
    // file.
    filters.needPan = filters.needAddress2 = false;
    UccExportRequest request{filters, folder.path(), {}};
    request.newLayout = true;
    const UccExportResult r = UccExport(session).exportFile(request);
    // Asked of a new object, so the list of written codes has to outlive the one that ran the
    // export.
    EXPECT_EQ(RegistrationExport(session).writtenCodes(), (QStringList{"A01", "B02", "C03", "E05"}));
    const QList<QStringList> lines = records(r.path, u'|');
    ASSERT_EQ(lines.size(), 5);
    // The control record is dated the day the file is named after: the
    // server's, whatever the workstation's clock says.
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    // The fifth field repeats the number in the file's suffix, T01, and the last is the count of
    // client records below: four, as D04 is left out.
    EXPECT_EQ(lines[0], (QStringList{"10", "M", "TMNSE", day, "01", "4"}));
    EXPECT_EQ(QFileInfo(r.path).fileName(),
              QStringLiteral("UCI_%1.T01").arg(db().serverDate().toString(QStringLiteral("yyyyMMdd"))));
    for (int n = 1; n < lines.size(); ++n)
        EXPECT_EQ(lines[n].size(), 263) << "line " << n;
    // The stored file carries a fixed day. It is replaced together with its separators, so only a
    // whole field changes and not the same digits inside a longer value.
    EXPECT_EQ(
        test::read(r.path),
        test::read(test::dataFolder("clients/ucc/nse-new.txt")).replace("|15062024|", ("|" + day + "|").toLatin1()));
    EXPECT_TRUE(test::read(r.path).contains("RAM\xc9 KUMAR SHARMA")) << "Windows-1252";
    expectFields(lines, {
                            {1, 4, "1"},
                            {2, 4, "3"},
                            {3, 4, "4"},
                            {4, 4, "1"},
                            {1, 13, "WING A B"},
                            {1, 21, "12 GANDHI NAGAR"},
                            {1, 28, "422001"},
                            {2, 21, ""},
                            {2, 28, ""},
                            {1, 31, "22021234"},
                            {2, 31, ""},
                            {1, 36, "05-JUL-1980"},
                            {1, 39, "FORT, MUMBAI 400001"},
                            {2, 39, " "},
                            {1, 41, "10"},
                            {2, 41, "11"},
                            {3, 41, "99"},
                            {3, 73, "05-JUL-2013"},
                            {1, 75, "01-JUN-2024"},
                            {3, 86, "Y"},
                            {1, 86, "N"},
                            {3, 92, "00000001"},
                            {1, 254, "27"},
                            {2, 254, ""},
                            {1, 255, "NOT APPLICABLE"},
                            {2, 255, "WB"},
                            {1, 256, "101"},
                            {3, 259, "91"},
                            {1, 263, "E"},
                        });
    // The same request, with only the layout changed, now takes D04 in as well. value(5) is the
    // last client's line and would give an empty list, not a crash, were it missing.
    request.newLayout = false;
    const UccExportResult earlier = UccExport(session).exportFile(request);
    EXPECT_EQ(earlier.clients, 5) << "active or not";
    EXPECT_EQ(records(earlier.path, u'|').value(5).size(), 56);
}

// Each case exports afresh with other dates, and both the written codes and the count in the
// control record are checked.
TEST_F(UccNseTest, TheNewLayoutTakesTheClientsActiveOrInactiveInATradeRange) {
    // Trades of every exchange count; the range takes both its days.
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "A01"}, {"TRADE_DATE", QDate(2024, 6, 10)}, {"EXCHANGE", "NSE"}});
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "C03"}, {"TRADE_DATE", QDate(2024, 6, 14)}, {"EXCHANGE", "USE"}});
    // One day past the end of the first range, so E05 counts as inactive there and as active when
    // the range is that day alone.
    insert(tables::CUTRNMAST, {{"CLIENTCODE", "E05"}, {"TRADE_DATE", QDate(2024, 6, 15)}, {"EXCHANGE", "NSE"}});
    struct Case {
        const char* what;
        bool active;
        QDate from, to;
        QStringList written;
    };
    // From the 10th to the 14th, A01 traded on the first day and C03 on the last, so both ends are
    // tried; the other three make up the inactive side. Before the 10th nobody had traded and all
    // five are inactive. With an invalid second date the range is not applied, and all five are
    // written.
    const Case cases[] = {
        {"active", true, QDate(2024, 6, 10), QDate(2024, 6, 14), {"A01", "C03"}},
        {"in-active", false, QDate(2024, 6, 10), QDate(2024, 6, 14), {"B02", "D04", "E05"}},
        {"active on one day", true, QDate(2024, 6, 15), QDate(2024, 6, 15), {"E05"}},
        {"in-active before any trade",
         false,
         QDate(2024, 6, 1),
         QDate(2024, 6, 9),
         {"A01", "B02", "C03", "D04", "E05"}},
        {"one date box: no activity test", true, QDate(2024, 6, 10), {}, {"A01", "B02", "C03", "D04", "E05"}},
    };
    for (const Case& c : cases) {
        UccFilters filters;
        filters.incremental = false;
        filters.needPan = filters.needAddress2 = false;
        filters.active = c.active;
        filters.tradedFrom = c.from;
        filters.tradedTo = c.to;
        UccExportRequest request{filters, folder.path(), {}};
        request.newLayout = true;
        const UccExportResult r = UccExport(session).exportFile(request);
        EXPECT_EQ(RegistrationExport(session).writtenCodes(), c.written) << c.what;
        const QList<QStringList> lines = records(r.path, u'|');
        // One line more than the clients, for the control record, whose sixth field must state
        // their number.
        EXPECT_EQ(lines.size(), c.written.size() + 1) << c.what;
        EXPECT_EQ(lines.value(0).value(5), QString::number(c.written.size())) << c.what;
    }
}

// D04 gets 2 from his UCICATG of Partnership. His PAN would not give it: the last test puts the
// same PAN on A01, who has no UCICATG, and gets 1.
TEST_F(UccNseTest, APartnershipIsToldByItsCategory) {
    UccFilters filters;
    filters.incremental = false;
    filters.clientCode = "D04";
    UccExportRequest request{filters, folder.path(), {}};
    request.newLayout = true;
    filters.needAddress2 = false;
    // needAddress2 was changed after the request was made, so the filters are handed over again.
    request.filters = filters;
    const UccExportResult r = UccExport(session).exportFile(request);
    EXPECT_EQ(records(r.path, u'|').value(1).value(3), QStringLiteral("2"));
}

// A full export of every complete client, by his client code, as the
// USE, MCX and BSE windows ask for it.
RegistrationResult exportAll(const Session& s, const RegistrationExchange& exchange, const RegistrationLayout& layout,
                             const QString& folder) {
    RegistrationRequest request;
    request.exchange = &exchange;
    request.layout = &layout;
    request.selection = screenSelection({});
    // Has the run set EXPFLAG on the clients it writes, which the caller then counts with
    // marked().
    request.marksWritten = true;
    request.folder = folder;
    return RegistrationExport(s).run(request);
}

TEST_F(UccNseTest, TheUseMcxAndBseFilesHoldEveryClientInTheirLayouts) {
    const QString day = db().serverDate().toString(QStringLiteral("ddMMyyyy"));
    // The third and fifth fields differ from file to file and are filled in for each case below.
    const QStringList header{"10", "M", "", day, "01", "5"};
    struct Case {
        const char* expected;
        const RegistrationExchange& exchange;
        const RegistrationLayout& layout;
        QString name;
        QList<int> fields;  // per line, the header first
    };
    // BSE has no header line. A01 and B02 have one line of 78 fields each, while C03, D04 and E05
    // add a director's line of 41, which makes eight. The two MCX files differ in name only by
    // suffix, M01 and M02, so both can lie in the one folder.
    const Case cases[] = {
        {"use.txt", useRegistration(), useUccLayout(), "USE_" + day + "_UCCTMUSE.M01", {6, 55, 55, 55, 55, 55}},
        {"mcx-new.txt",
         mcxRegistration(),
         mcxUccNewLayout(),
         "MSEI_" + day + "_UCCTMMCX.M01",
         {6, 236, 236, 236, 236, 236}},
        {"mcx-old.txt", mcxRegistration(), mcxUccOldLayout(), "MSEI_" + day + "_UCCTMMCX.M02", {6, 61, 61, 61, 61, 61}},
        {"bse.txt", bseRegistration(), bseUccLayout(), "UCC_BSE(" + day + ").TXT", {78, 78, 78, 41, 78, 41, 78, 41}},
    };
    for (const Case& c : cases) {
        // Each layout sends everyone afresh.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
        const RegistrationResult r = exportAll(session, c.exchange, c.layout, folder.path());
        EXPECT_EQ(RegistrationExport(session).writtenCodes(), (QStringList{"A01", "B02", "C03", "D04", "E05"}))
            << c.expected;
        EXPECT_EQ(QFileInfo(r.path).fileName(), c.name);
        const QList<QStringList> lines = records(r.path, c.layout.separator);
        QList<int> counts;
        for (const QStringList& line : lines)
            counts << int(line.size());
        EXPECT_EQ(counts, c.fields) << c.expected;
        if (c.layout.header != HeaderKind::None) {
            QStringList wanted = header;
            wanted[2] = "TM" + c.exchange.code;
            // The suffix without its letter, so M02 gives 02.
            wanted[4] = QFileInfo(r.path).suffix().mid(1);
            EXPECT_EQ(lines.value(0), wanted) << c.expected;
        }
        // The header carries the server's day; the records below it are fixed.
        QByteArray written = test::read(r.path);
        // Cuts through the first LF, which ends the header line.
        if (c.layout.header != HeaderKind::None)
            written = written.mid(written.indexOf('\n') + 1);
        EXPECT_EQ(written, test::read(test::dataFolder(QStringLiteral("clients/ucc/") + c.expected))) << c.expected;
        // The flags were cleared before this run, so five marks on this exchange are the run's
        // own.
        EXPECT_EQ(marked(c.exchange.code).size(), 5);
    }
}

// Gives A01 one PAN after another and exports him to BSE, MCX and NSE each time, his other data
// staying the same, so a difference between cases comes from the PAN.
TEST_F(UccNseTest, ThePanCategoryChoosesTheKindOfHolderAndTheDirectorRecord) {
    struct Case {
        const char* pan;
        const char* bseStatus;  // BSE field 3
        const char* bseType;    // BSE field 5
        int bseLines;           // with a director record or not
        const char* mcxCategory;
        const char* nseCategory;
    };
    // The fourth letter decides. P and H give one BSE line, the others tried give a director's
    // line as well. H and C have their own MCX and NSE categories, while F, T and A fall back to
    // those of P. "ABC" has no fourth letter: it gets the codes of P but still two lines.
    const Case cases[] = {
        {"ABCPS1234F", "I", "I", 1, "01", "1"},   {"AAAHB1234C", "NI", "HUF", 1, "03", "3"},
        {"AABCA1234D", "NI", "O", 2, "13", "4"},  {"AAAFS1234K", "NI", "I", 2, "01", "1"},
        {"AAATS1234L", "INS", "I", 2, "01", "1"}, {"AAAAS1234L", "NI", "I", 2, "01", "1"},
        {"ABC", "I", "I", 2, "01", "1"},
    };
    for (const Case& c : cases) {
        db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ITAXNO = ? WHERE PAR_CODE = 'A01'", {c.pan});
        // The other four are made inactive on every exchange, so the selection by position 4 below
        // leaves A01 alone in the BSE and MCX files.
        db().execute("UPDATE " + table(tables::CUPARTYMST) + " SET ACTIVEFLAG = '0000' WHERE PAR_CODE <> 'A01'");
        // Clears the marks of the pass before, so that an earlier export cannot keep A01 out of
        // this one.
        db().execute("UPDATE " + table(tables::CUPARTYMST_FIXES) + " SET EXPFLAG = NULL");
        ScreenFilters active;
        active.activePosition = 4;
        RegistrationRequest request;
        request.exchange = &bseRegistration();
        request.layout = &bseUccLayout();
        request.selection = screenSelection(active);
        request.folder = folder.path();
        const QList<QStringList> bse = records(RegistrationExport(session).run(request).path, u'|');
        ASSERT_EQ(bse.size(), c.bseLines) << c.pan;
        EXPECT_EQ(bse[0].value(2), QLatin1String(c.bseStatus)) << c.pan;
        EXPECT_EQ(bse[0].value(4), QLatin1String(c.bseType)) << c.pan;
        // The request is used again with its selection and folder; only the exchange and the
        // layout change.
        request.exchange = &mcxRegistration();
        request.layout = &mcxUccNewLayout();
        EXPECT_EQ(records(RegistrationExport(session).run(request).path, u',').value(1).value(2),
                  QLatin1String(c.mcxCategory))
            << c.pan;
        // The NSE export takes other filters than the screen selection, so A01 is picked here by
        // his client code.
        UccFilters nse;
        nse.incremental = nse.needPan = nse.needAddress2 = false;
        nse.clientCode = "A01";
        UccExportRequest uci{nse, folder.path(), {}};
        uci.newLayout = true;
        EXPECT_EQ(records(UccExport(session).exportFile(uci).path, u'|').value(1).value(3),
                  QLatin1String(c.nseCategory))
            << c.pan;
    }
}

}  // namespace
