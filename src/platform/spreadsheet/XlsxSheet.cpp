/*
 * Reads the first worksheet of an Office Open XML workbook straight from its zip entries. The
 * constructor follows the relationships from the package root to the workbook and on to the sheet,
 * and loads the shared strings and date styles before any row, because cells refer to both by
 * index. After that next() has readRow() parse one stored row at a time into pending_ and hands it
 * out, putting empty rows where the sheet skips numbers. The sheet's XML is held in memory whole;
 * only its parsing goes row by row. Damaged or incomplete content throws through failReading().
 */
#include "SheetSource.h"
#include "platform/archive/Archive.h"

#include <QXmlStreamReader>
#include <cmath>
#include <optional>

namespace velto::sheet {

namespace {

// Compared with the end of a relationship's type, so the namespace in front of it may differ.
const QString kOfficeDocument = QStringLiteral("/officeDocument");

class XlsxSheet final : public SheetSource {
public:
    // Each step needs the one before: "xl/workbook.xml" gives the folder "xl", the workbook gives
    // the first sheet's relationship id, and the workbook's own relationships turn that id into
    // the sheet's entry.
    explicit XlsxSheet(const QString& path) : path_(path) {
        const QString workbook = workbookEntry();
        const QString folder = workbook.section(QLatin1Char('/'), 0, -2);
        const QString sheetId = readWorkbook(workbook);
        const QString sheetEntry = targetEntry(folder, relationshipTarget(relsOf(workbook), sheetId, {}));
        readSharedStrings(folder);
        readStyles(folder);
        sheet_ = required(sheetEntry);
        xml_.addData(sheet_);
    }

    // The sheet may leave out empty rows, and this fills them in. With rows 1 and 4 stored, the
    // calls give 1, then empty rows 2 and 3 while row 4 waits in pending_, then 4, then false.
    bool next(SheetRow& row) override {
        if (!pending_ && !done_)
            readRow();
        if (!pending_)
            return false;
        row.number = emitted_ + 1;
        if (pending_->number > row.number) {
            row.cells.assign(std::size_t(width_), std::monostate{});
        } else {
            row.cells = std::move(pending_->cells);
            // Pads a short row with empty cells to the width known so far. A wider row further
            // down raises width_ only for the rows from there on.
            row.cells.resize(std::max(row.cells.size(), std::size_t(width_)));
            pending_.reset();
        }
        emitted_ = row.number;
        return true;
    }

    QString sheetName() const override { return sheetName_; }

private:
    // An entry the archive lacks comes back as empty bytes. Callers that can do without it, the
    // shared strings and the styles, go on; required() makes it an error.
    QByteArray entry(const QString& name) const {
        try {
            return archive::readZipEntry(path_, name).value_or(QByteArray());
        } catch (const archive::ArchiveError& error) {
            failReading(path_, QStringLiteral("not an Excel workbook (%1)").arg(QString::fromUtf8(error.what())));
        }
    }
    QByteArray required(const QString& name) const {
        const QByteArray contents = entry(name);
        if (contents.isEmpty())
            failReading(path_, QStringLiteral("not an Excel workbook (it has no %1)").arg(name));
        return contents;
    }
    [[noreturn]] void xmlFault(const QString& name, const QXmlStreamReader& xml) const {
        failReading(
            path_,
            QStringLiteral("%1 cannot be read (%2, line %3)").arg(name, xml.errorString()).arg(xml.lineNumber()));
    }

    // "xl/workbook.xml" becomes "xl/_rels/workbook.xml.rels". An entry without a folder works too:
    // the slash is then at -1, so the left part is empty and the whole name is kept.
    static QString relsOf(const QString& entry) {
        const qsizetype slash = entry.lastIndexOf(QLatin1Char('/'));
        return entry.left(slash + 1) + QStringLiteral("_rels/") + entry.mid(slash + 1) + QStringLiteral(".rels");
    }
    // A target with a leading slash counts from the package root, others from `folder`: in "xl",
    // both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" give
    // "xl/worksheets/sheet1.xml". Zip entry names carry no leading slash.
    static QString targetEntry(const QString& folder, const QString& target) {
        if (target.startsWith(QLatin1Char('/')))
            return target.mid(1);
        return folder.isEmpty() ? target : folder + QLatin1Char('/') + target;
    }

    // The target of the relationship of `id`, or of the first whose type ends
    // in `typeSuffix` when no id is given.
    QString relationshipTarget(const QString& rels, const QString& id, const QString& typeSuffix) const {
        const QByteArray contents = required(rels);
        QXmlStreamReader xml(contents);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
                continue;
            const auto attributes = xml.attributes();
            if (id.isEmpty() ? attributes.value(QLatin1String("Type")).endsWith(typeSuffix)
                             : attributes.value(QLatin1String("Id")) == id)
                return attributes.value(QLatin1String("Target")).toString();
        }
        // Looked at only when nothing matched: a target found ahead of damaged XML has already
        // been returned.
        if (xml.hasError())
            xmlFault(rels, xml);
        failReading(path_, QStringLiteral("not an Excel workbook (%1 names no sheet)").arg(rels));
    }

    QString workbookEntry() const {
        return targetEntry({}, relationshipTarget(QStringLiteral("_rels/.rels"), {}, kOfficeDocument));
    }

    // The date system and the first sheet in workbook order: its name and
    // its relationship id.
    QString readWorkbook(const QString& name) {
        const QByteArray contents = required(name);
        QXmlStreamReader xml(contents);
        QString firstSheet;
        // Stops at the first sheet with an id. The format puts workbookPr ahead of the sheets, so
        // the date system is known by then.
        while (!xml.atEnd() && firstSheet.isEmpty()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const auto flag = xml.attributes().value(QLatin1String("date1904"));
                date1904_ = flag == QLatin1String("1") || flag == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                sheetName_ = xml.attributes().value(QLatin1String("name")).toString();
                // The relationship id has a namespace prefix that the file chooses, so it is found
                // by its local name "id"; the sheet's own "sheetId" does not match.
                for (const auto& attribute : xml.attributes())
                    if (attribute.name() == QLatin1String("id"))
                        firstSheet = attribute.value().toString();
            }
        }
        if (xml.hasError())
            xmlFault(name, xml);
        if (firstSheet.isEmpty())
            failReading(path_, QStringLiteral("the workbook has no sheet"));
        return firstSheet;
    }

    // The text of a string item: its runs joined, phonetic guides left out.
    static QString itemText(QXmlStreamReader& xml, QStringView item) {
        QString text;
        int phonetic = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("rPh"))
                    ++phonetic;
                else if (xml.name() == QLatin1String("t") && phonetic == 0)
                    text += xml.readElementText();
            } else if (xml.isEndElement()) {
                if (xml.name() == QLatin1String("rPh"))
                    --phonetic;
                else if (xml.name() == item)
                    break;
            }
        }
        return text;
    }

    // A cell names its string by position, so each item is stored, even one without text: skipping
    // one would shift those after it. A workbook without this entry is accepted.
    void readSharedStrings(const QString& folder) {
        const QString name = targetEntry(folder, QStringLiteral("sharedStrings.xml"));
        const QByteArray contents = entry(name);
        QXmlStreamReader xml(contents);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                shared_.push_back(itemText(xml, u"si"));
        // Parsing no bytes at all also counts as an XML error, which is why a missing entry is
        // told apart here.
        if (xml.hasError() && !contents.isEmpty())
            xmlFault(name, xml);
    }

    // A number format shows a date when it is one of Excel's built-in date
    // formats (14 to 17 and 22; 18 to 21 show a time of day alone), or a format of its own that writes a day, a month
    // or a year (quoted text, escapes and bracketed colours and locales aside; an "m" with hours or seconds is
    // minutes).
    static bool showsDate(int id, const QString& code) {
        // These numbers are decided without looking at the code. Other numbers go by their code,
        // and one with no code is no date.
        if (id >= 14 && id <= 22)
            return id <= 17 || id == 22;
        // Collects in lower case only the characters that format a value: "[Red]0.00" leaves
        // "0.00", so the "d" of the colour does not make it a date.
        QString plain;
        bool quoted = false, bracket = false;
        for (qsizetype i = 0; i < code.size(); ++i) {
            const QChar c = code[i];
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (c == QLatin1Char('['))
                bracket = true;
            else if (c == QLatin1Char(']'))
                bracket = false;
            else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
                ++i;
            else if (!bracket)
                plain += c.toLower();
        }
        // A day or a year is enough even beside a time: "dd/mm hh:mm" is a date.
        if (plain.contains(QLatin1Char('d')) || plain.contains(QLatin1Char('y')))
            return true;
        // "mmm" is a month and so a date; "mm:ss" and "h:mm" are times and stay numbers.
        return plain.contains(QLatin1Char('m')) && !plain.contains(QLatin1Char('h')) &&
               !plain.contains(QLatin1Char('s'));
    }

    // Fills dateStyles_ so that its index equals a cell's "s" attribute. The format lists the
    // custom number formats ahead of cellXfs, so `formats` is complete when the xf elements look
    // codes up.
    void readStyles(const QString& folder) {
        const QString name = targetEntry(folder, QStringLiteral("styles.xml"));
        const QByteArray contents = entry(name);
        QXmlStreamReader xml(contents);
        std::map<int, QString> formats;
        // The styles hold xf elements in other lists as well; counting those would shift the
        // indexes.
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto attributes = xml.attributes();
                if (xml.name() == QLatin1String("numFmt"))
                    formats[attributes.value(QLatin1String("numFmtId")).toInt()] =
                        attributes.value(QLatin1String("formatCode")).toString();
                else if (xml.name() == QLatin1String("cellXfs"))
                    inCellXfs = true;
                else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                    const int id = attributes.value(QLatin1String("numFmtId")).toInt();
                    const auto custom = formats.find(id);
                    dateStyles_.push_back(showsDate(id, custom == formats.end() ? QString() : custom->second));
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
        if (xml.hasError() && !contents.isEmpty())
            xmlFault(name, xml);
    }

    // Turns a serial day number into a date, dropping the time: 45000.75 is 15 March 2023. In the
    // 1904 system, day 0 is 1 January 1904.
    QDate dateOf(double serial) const {
        const double day = std::floor(serial);
        if (date1904_)
            return QDate(1904, 1, 1).addDays(qint64(day));
        // Excel counts a 29 February 1900 that never was: its day 60.
        if (day >= 61)
            return QDate(1899, 12, 30).addDays(qint64(day));
        // Days below 61 count from a base one day later: day 1 is 1 January 1900, and day 61 above
        // is 1 March 1900. Day 60 is held at 59, so both give 28 February.
        return QDate(1899, 12, 31).addDays(qint64(std::min(day, 59.0)));
    }

    // The letters are a base 26 number with A as 1 and no zero: "AB12" gives 1 * 26 + 2 = 28, so
    // the column is 27 from 0. A reference without leading letters gives -1, which readCell()
    // refuses.
    static int columnOf(QStringView reference) {
        int column = 0;
        for (const QChar c : reference) {
            if (!c.isLetter())
                break;
            column = column * 26 + (c.toUpper().unicode() - 'A' + 1);
        }
        return column - 1;
    }

    // Turns the raw text of a cell into a value by its type attribute; a cell without one holds a
    // number, or a date if its style says so.
    CellValue cellValue(const QString& type, int style, const QString& value) const {
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qsizetype index = value.toLongLong(&ok);
            if (!ok || index < 0 || index >= qsizetype(shared_.size()))
                failReading(path_, QStringLiteral("a cell names string %1, which the workbook lacks").arg(value));
            return shared_[std::size_t(index)];
        }
        // Ahead of the test for an empty value, so a formula whose result is an empty text stays
        // text and does not become an empty cell.
        if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e"))
            return value;
        if (value.isEmpty())
            return std::monostate{};
        if (type == QLatin1String("b"))
            return value == QLatin1String("1") || value == QLatin1String("true") ? 1.0 : 0.0;
        if (type == QLatin1String("d"))
            return QDate::fromString(value.left(10), Qt::ISODate);
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            failReading(path_, QStringLiteral("a number cell holds \"%1\"").arg(value));
        // A style the workbook does not list makes the value a plain number, not an error.
        if (style >= 0 && style < int(dateStyles_.size()) && dateStyles_[std::size_t(style)])
            return dateOf(number);
        return number;
    }

    // Reads the cells of one <c> element, the reader on its start.
    void readCell(std::vector<CellValue>& cells) {
        const auto attributes = xml_.attributes();
        // A cell without a reference follows the one before it: after three cells it goes to
        // column 3, which is D.
        const int column = attributes.hasAttribute(QLatin1String("r")) ? columnOf(attributes.value(QLatin1String("r")))
                                                                       : int(cells.size());
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style =
            attributes.hasAttribute(QLatin1String("s")) ? attributes.value(QLatin1String("s")).toInt() : 0;
        QString value;
        // A formula is skipped with the other child elements, so what is read is the result stored
        // beside it. readElementText(), itemText() and skipCurrentElement() each consume their
        // element's end, so the end seen here is the cell's own.
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (xml_.isStartElement()) {
                if (xml_.name() == QLatin1String("v"))
                    value = xml_.readElementText();
                else if (xml_.name() == QLatin1String("is"))
                    value = itemText(xml_, u"is");
                else
                    xml_.skipCurrentElement();
            } else if (xml_.isEndElement() && xml_.name() == QLatin1String("c")) {
                break;
            }
        }
        if (column < 0)
            failReading(path_, QStringLiteral("a cell has no column"));
        // Columns the sheet leaves out become empty cells: D1 straight after A1 grows the row from
        // 1 to 4.
        if (cells.size() <= std::size_t(column))
            cells.resize(std::size_t(column) + 1);
        cells[std::size_t(column)] = cellValue(type, style, value);
    }

    // Ends in one of three ways: a row in pending_, done_ set at the end of the sheet, or a throw.
    // It is called only while pending_ is empty.
    void readRow() {
        while (!xml_.atEnd()) {
            xml_.readNext();
            if (!xml_.isStartElement())
                continue;
            if (xml_.name() == QLatin1String("dimension")) {
                const QString reference = xml_.attributes().value(QLatin1String("ref")).toString();
                // "A1:H20" gives H, column 7, so a width of 8; a lone "A1" gives 1. It is only a
                // first estimate, as a wider row raises it below.
                width_ = columnOf(reference.section(QLatin1Char(':'), -1)) + 1;
            } else if (xml_.name() == QLatin1String("row")) {
                Pending row;
                const auto number = xml_.attributes().value(QLatin1String("r"));
                // A row without a number follows the last one stored.
                row.number = number.isEmpty() ? lastRow_ + 1 : number.toInt();
                while (!xml_.atEnd()) {
                    xml_.readNext();
                    if (xml_.isStartElement() && xml_.name() == QLatin1String("c"))
                        readCell(row.cells);
                    else if (xml_.isEndElement() && xml_.name() == QLatin1String("row"))
                        break;
                }
                // Leaves the loop for the error check below, so a half-read row is never handed
                // out.
                if (xml_.hasError())
                    break;
                // next() counts upward to the pending number, so rows must strictly ascend. As
                // lastRow_ starts at 0, a number of 0 or one that cannot be read is refused here
                // too.
                if (row.number <= lastRow_)
                    failReading(path_, QStringLiteral("row %1 of the sheet comes out of order").arg(row.number));
                lastRow_ = row.number;
                width_ = std::max(width_, int(row.cells.size()));
                pending_ = std::move(row);
                return;
            }
        }
        if (xml_.hasError())
            xmlFault(QStringLiteral("the sheet"), xml_);
        done_ = true;
    }

    struct Pending {
        int number = 0;
        std::vector<CellValue> cells;
    };

    QString path_;
    QString sheetName_;
    bool date1904_ = false;
    // Shared strings in file order, indexed by the value of cells of type "s".
    std::vector<QString> shared_;
    std::vector<bool> dateStyles_;
    QByteArray sheet_;
    QXmlStreamReader xml_;
    std::optional<Pending> pending_;
    // The last row parsed, while emitted_ is the last one handed out. They differ across a gap:
    // with row 4 pending after row 1 they are 4 and 1.
    int lastRow_ = 0;
    int emitted_ = 0;
    int width_ = 0;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<SheetSource> openXlsx(const QString& path) { return std::make_unique<XlsxSheet>(path); }

}  // namespace velto::sheet
