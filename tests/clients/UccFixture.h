/*
 * Seeds a test database with five clients and their settings for four exchanges, and gives tests
 * the means to read an export back. The constructor does the seeding, so the rows stand before a
 * test body starts; each client goes through client(), which writes one party row and four
 * settings rows. After an export, marked() queries the flags in those settings rows and records()
 * splits the written file into fields. Names, dates and PANs here reappear in the expected files
 * and field checks of the tests, so changing one means changing those too.
 */
#pragma once

#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/files/Files.h"

#include <QTemporaryDir>

namespace velto::test {

// Five complete clients registered on every exchange: a person with a
// separate permanent address, a Hindu undivided family, a company with two
// directors, a firm and a trust; the member's trading id on each exchange.
template <class Base>
class UccClients : public Base {
protected:
    using Base::db;
    using Base::insert;
    using Base::rows;
    using Base::table;
    using Base::value;
    using Values = DatabaseTest::Values;

    // The inserts run during construction, so Base must have its database ready by the end of its
    // own constructor.
    UccClients() {
        // client() joins this list to the client's own without removing repeats, so a column named
        // here must not be named again below. ACTIVEFLAG has one position per exchange: 1111 is
        // active on all four, and 0111 makes a client inactive on NSE.
        const Values common{{"CATG", "CLIENT"},   {"GROUPCODE", "Sundry Debtors/Creditors"},
                            {"COUNTRY", "INDIA"}, {"ACTIVEFLAG", "1111"},
                            {"NATIONALITY", "1"}, {"UCCCOUNTRYCD", "101"},
                            {"UCCSTATECD", "27"}, {"UCCCODE_MCX", "MH"},
                            {"NOMINEEFLAG", "N"}};
        // Values that try the writer: the accented letter is one byte, C9, in Windows-1252; the
        // second address line holds a field separator; the first permanent address line begins
        // with a blank that must be trimmed.
        client("A01", common,
               {{"PAR_NAME", QStringLiteral("RAM\u00c9 KUMAR SHARMA")},
                {"ITAXNO", "ABCPS1234F"},
                {"PAR_ADD1", "FLAT 1, SEA VIEW"},
                {"PAR_ADD2", "WING A|B"},
                {"PAR_ADD3", "COLABA"},
                {"CITY", "MUMBAI"},
                {"STATE", "MAHARASHTRA"},
                {"PINCODE", "400005"},
                {"GENDER", "M"},
                {"FNAME", "KUMAR SHARMA"},
                {"MARITAL_STATUS", "01"},
                {"EMAILNO", "ram@example.com"},
                {"MOBILENOS", "9876543210"},
                {"STDCODE", "022"},
                {"PHNOS", "22021234"},
                {"DOB", QDate(1980, 7, 5)},
                {"INTRODATE", QDate(2024, 6, 1)},
                {"CPFLAG", "N"},
                {"PAR_ADD11", " 12 GANDHI NAGAR"},
                {"PAR_ADD21", "NEAR TEMPLE"},
                {"PAR_ADD31", "NASHIK"},
                {"PAR_ADD41", "DIST NASHIK"},
                {"PER_UCCSTATECD", "27"},
                {"PER_PINCODE", "422001"},
                {"PER_COUNTRY", "INDIA"},
                {"PER_STATE", "MAHARASHTRA"},
                {"PER_CITY", "NASHIK"},
                {"BANKNAME1", "STATE BANK, FORT"},
                {"BANKADD11", "FORT, MUMBAI"},
                {"BANKADD12", "400001"},
                {"BANKACNO1", "1111222233"},
                {"AC_TYPE", "SAVINGS"},
                {"OCCUPATION", "1"},
                {"GROSSINCOMERANGE", "3"},
                {"GROSSINCOMEDATE", QDate(2024, 3, 31)},
                {"PEP", "0"},
                {"CUST_STATE", "27 - MAHARASHTRA"},
                {"CUST_COUNTRY", "101 - INDIA"}},
               {{"DPID", "IN301234"}, {"DPCLIENTID", "10000001"}});
        // The counterpart of A01 for optional data: CPFLAG is Y and no permanent address is given,
        // so those fields must come out empty, and the bank has a name but no address.
        client("B02", common,
               {{"PAR_NAME", "BHARAT  HUF"},
                {"ITAXNO", "AAAHB1234C"},
                {"PAR_ADD1", "12 PARK STREET"},
                {"CITY", "KOLKATA"},
                {"STATE", "WEST BENGAL"},
                {"PINCODE", "700016"},
                {"MOBILENOS", "9830000000"},
                {"PHNOS", "033-2222"},
                {"INTRODATE", QDate(2024, 6, 20)},
                {"CPFLAG", "Y"},
                {"BANKNAME1", "UCO BANK"},
                {"BANKACNO1", "555"},
                {"AC_TYPE", "CURRENT"},
                {"OCCUPATION", "99"},
                {"OCCUPATION_OTH", "FAMILY BUSINESS"},
                {"PEP", "2"},
                {"ROC_CONTPERSON", "B SEN"},
                {"ROC_CONTDESG", "KARTA"},
                {"CUST_STATE", "WEST BENGAL"},
                {"CUST_STATEOTH", "WB"}},
               {{"DPID", "12012300"}, {"DPCLIENTID", "1201230000000001"}});
        // Has an incorporation date in place of a birth date, and blanks around DIN1 that must not
        // reach the file. CUST_ISD is inserted as a number, so the export has to turn it into
        // text.
        client("C03", common,
               {{"PAR_NAME", "ACME TRADING PVT LTD"},
                {"ITAXNO", "AABCA1234D"},
                {"PAR_ADD1", "ACME HOUSE"},
                {"PAR_ADD2", "BKC"},
                {"CITY", "MUMBAI"},
                {"STATE", "MAHARASHTRA"},
                {"PINCODE", "400051"},
                {"EMAILNO", "accounts@acme.example"},
                {"INTRODATE", QDate(2024, 6, 2)},
                {"CIN", "U12345MH2013PTC000001"},
                {"ROC_REGNO", "000001"},
                {"ROC_AUTH", "ROC MUMBAI"},
                {"ROC_PLACE", "MUMBAI"},
                {"INCORPDATE", QDate(2013, 7, 5)},
                {"NETWORTHINCOME", "50000000"},
                {"NETWORTHDATE", QDate(2024, 3, 31)},
                {"PEP", "1"},
                {"ROC_CONTPERSON", "ASHA MEHTA"},
                {"ROC_CONTDESG", "DIRECTOR"},
                {"ROC_CONTADD", "ACME HOUSE, BKC"},
                {"ROC_DR_ITAXNO", "ABCPM1111A"},
                {"ROC_DR_PHONE", "9820000001"},
                {"ROC_DR_EMAIL", "asha@acme.example"},
                {"DIN1", " 00000001 "},
                {"ROC_CONTPERSON2", "VIJAY RAO"},
                {"ROC_CONTDESG2", "DIRECTOR"},
                {"ROC_CONTITAXNO2", "ABCPR2222B"},
                {"ROC_CONTADD2", "PALI HILL"},
                {"ROC_CONTPHONE2", "9820000002"},
                {"ROC_CONTEMAIL2", "vijay@acme.example"},
                {"DIN2", "00000002"},
                {"POA", "Y"},
                {"POA_FUND", "Y"},
                {"POA_SEC", "N"},
                {"CUST_NAME", "GLOBAL CUSTODY LTD"},
                {"CUST_PAN", "AAACG1234E"},
                {"CUST_ISD", 91}},
               {});
        // The comma in the name must become a blank in a comma-separated file, or the record would
        // split into one field too many. UCICATG is set for this client alone and decides his NSE
        // category.
        client("D04", common,
               {{"PAR_NAME", "SHAH, AND SONS"},
                {"ITAXNO", "AAAFS1234K"},
                {"UCICATG", "Partnership"},
                {"PAR_ADD1", "5 MARKET YARD"},
                {"CITY", "PUNE"},
                {"STATE", "MAHARASHTRA"},
                {"PINCODE", "411037"},
                {"INTRODATE", QDate(2024, 6, 3)},
                {"ROC_REGNO", "F-77"},
                {"ROC_AUTH", "REGISTRAR OF FIRMS"},
                {"ROC_PLACE", "PUNE"},
                {"INCORPDATE", QDate(1999, 1, 26)},
                {"ROC_CONTPERSON", "ANIL SHAH"}},
               {});
        // Sets the fewest columns of the five, so most optional fields of his records are formed
        // from nulls.
        client("E05", common,
               {{"PAR_NAME", "SEVA TRUST"},
                {"ITAXNO", "AAATS1234L"},
                {"PAR_ADD1", "SEVA SADAN"},
                {"CITY", "CHENNAI"},
                {"STATE", "TAMIL NADU"},
                {"PINCODE", "600001"},
                {"INTRODATE", QDate(2024, 6, 4)},
                {"ROC_CONTPERSON", "S IYER"}},
               {});
        // An exchange that already has its row keeps it, so no second one is added.
        for (const char* exchange : {"NSE", "USE", "MCX", "BSE"})
            if (!value("SELECT COUNT(*) FROM " + table(tables::CUPARA) + " WHERE EXCHANGE = ?", {exchange}).toInt())
                insert(tables::CUPARA, {{"EXCHANGE", exchange}});
        // Has no WHERE, so it must follow the loop to reach the rows just inserted as well as
        // those already there. NSE gets TMNSE, the id expected in the control record.
        db().execute("UPDATE " + table(tables::CUPARA) + " SET NSETRDID = 'TM' || EXCHANGE");
    }

    // A client with his settings row on each exchange, short code "S" + code.
    void client(const QString& code, const Values& common, const Values& values, const Values& settings) {
        // Works on a copy, as the caller passes the same common list for each client. PAR_CODE is
        // added here and so belongs in neither list.
        Values row = common;
        row.insert(row.end(), values.begin(), values.end());
        row.push_back({"PAR_CODE", code});
        insert(tables::CUPARTYMST, row);
        for (const char* exchange : {"NSE", "USE", "MCX", "BSE"}) {
            // A fresh copy on each pass; adding to one shared list would name PARTY_CD and
            // EXCHANGE twice from the second exchange on.
            Values fixes = settings;
            fixes.push_back({"PARTY_CD", code});
            fixes.push_back({"EXCHANGE", exchange});
            fixes.push_back({"SHORTCODE", QStringLiteral("S") + code});
            insert(tables::CUPARTYMST_FIXES, fixes);
        }
    }

    // A null EXPFLAG does not equal 'Y', so clearing the column to NULL takes a client off this
    // list. The ordering lets a caller compare it with a fixed list.
    QStringList marked(const QString& exchange) {
        return rows("SELECT PARTY_CD FROM " + table(tables::CUPARTYMST_FIXES) +
                        " WHERE EXCHANGE = ? AND EXPFLAG = 'Y' ORDER BY PARTY_CD",
                    {exchange});
    }

    // The file's records as read back in its layout: Windows-1252, every
    // line ending in CR LF, split at `separator` without quoting.
    QList<QStringList> records(const QString& path, QChar separator) {
        // The raw bytes are checked before the lines are read, since the split records no longer
        // show how a line ended. "a\r\nb\n" has two LF but one CR LF and fails the count. An empty
        // file passes and gives an empty list.
        const QByteArray bytes = read(path);
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n")) << path.toStdString();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends with CR LF";
        QList<QStringList> result;
        files::LineReader lines(path, files::Encoding::Windows1252);
        files::Line line;
        while (lines.next(line))
            result << *files::splitFields(line.text, separator, files::Quoting::None);
        return result;
    }

    // Each test gets its own fixture object and so its own folder, deleted with the files in it
    // when the fixture goes. Files from several exports in one test lie here together.
    QTemporaryDir folder;
};

using UccFixture = UccClients<DatabaseTest>;

}  // namespace velto::test
