// Layout files: the report designs that sites keep beside the program, in JSON.
//
// {
//   "name": "SpanMarginRP",
//   "page": {"width": 350, "height": 240, "margin": 8, "fontSize": 9},      millimetres, points
//   "sort": [{"field": "CODE"}, {"field": "AMOUNT", "descending": true}],
//   "groups": [{"field": "CODE", "header": BAND, "footer": BAND}],         outermost first
//   "reportHeader": BAND, "pageHeader": BAND, "detail": BAND, "reportFooter": BAND, "pageFooter": BAND
// }
// BAND: {"name": "GroupFooterSection4", "suppressed": false, "newPageAfter": false, "lines": [[ITEM...]...]}
//   Bands not named take "ReportHeader", "PageHeader", "Detail", "ReportFooter",
//   "PageFooter", "GroupHeader1", "GroupFooter1"...
// ITEM: exactly one of
//   "text": "Fixed text"        "object": "title" (a text object; "text" gives its first text)
//   "field": "AMOUNT"           "sum": "AMOUNT"      "count": "" or a field (rows where it is not null)
//   "pageNumber": true          "rule": true (a line across the width)
// and "left", "width" (millimetres), "align" ("left", "center", "right"),
// "format" ("0.00", "dd-MM-yyyy"), "bold", "underline".
#include "Report.h"
#include "ReportSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velto::report {

namespace {

// Builds a Layout from parsed JSON, going from the whole layout to its bands and down to their
// items. Qt's conversions give an empty or default value for a key that is missing or of the wrong
// type, so a load stops only where fail() is called. The path serves those messages alone.
struct Reader {
    QString path;

    [[noreturn]] void fail(const QString& what) const {
        throw ReportError(QStringLiteral("layout file %1: %2").arg(path, what));
    }

    // An absent key arrives here as an empty string and means left. The match is case-sensitive,
    // so "Right" is refused. As fail() never returns, no value is needed after it.
    Align align(const QString& text) const {
        if (text.isEmpty() || text == QLatin1String("left"))
            return Align::Left;
        if (text == QLatin1String("right"))
            return Align::Right;
        if (text == QLatin1String("center"))
            return Align::Center;
        fail(QStringLiteral("unknown alignment \"%1\"").arg(text));
    }

    Item item(const QJsonObject& o) const {
        static const std::pair<const char*, Item::Kind> kinds[] = {
            {"object", Item::Kind::Text}, {"field", Item::Kind::Field},           {"sum", Item::Kind::Sum},
            {"count", Item::Kind::Count}, {"pageNumber", Item::Kind::PageNumber}, {"rule", Item::Kind::Rule},
        };
        Item out;
        int found = 0;
        // The key's presence decides the kind, not its value: "rule": false still makes a rule,
        // and "count": "" a count without a field.
        for (const auto& [key, kind] : kinds)
            if (o.contains(QLatin1String(key))) {
                out.kind = kind;
                out.name = o.value(QLatin1String(key)).toString();
                ++found;
            }
        // "text" is not in the table, so it may stand beside "object" as its first text. An item
        // with "text" alone passes with found at 0 and keeps the kind that a new Item has.
        if (found == 0 && !o.contains(QLatin1String("text")))
            fail(QStringLiteral("an item names neither text, object, field, sum, count, pageNumber nor rule"));
        if (found > 1)
            fail(QStringLiteral("an item names more than one of object, field, sum, count, pageNumber and rule"));
        // These two kinds refer to no field or object, so a string given as their value is
        // dropped.
        if (out.kind == Item::Kind::PageNumber || out.kind == Item::Kind::Rule)
            out.name.clear();
        out.text = o.value(QLatin1String("text")).toString();
        out.left = o.value(QLatin1String("left")).toDouble();
        // An absent width becomes 0, which drawPage takes as the rest of the line up to the right
        // margin: on a 350 mm page with margins of 8 and a left of 100, 350 - 16 - 100 = 234 mm.
        out.width = o.value(QLatin1String("width")).toDouble();
        out.align = align(o.value(QLatin1String("align")).toString());
        out.format = o.value(QLatin1String("format")).toString();
        out.bold = o.value(QLatin1String("bold")).toBool();
        out.underline = o.value(QLatin1String("underline")).toBool();
        return out;
    }

    // A band missing from the file arrives as an undefined value, reads as an empty object and
    // becomes a band with the default name and no lines, so no band is compulsory.
    Band band(const QJsonValue& value, const QString& defaultName) const {
        const QJsonObject o = value.toObject();
        Band out;
        // The default stands in only when "name" is absent or not a string; an explicit "" stays
        // empty.
        out.name = o.value(QLatin1String("name")).toString(defaultName);
        out.suppressed = o.value(QLatin1String("suppressed")).toBool();
        out.newPageAfter = o.value(QLatin1String("newPageAfter")).toBool();
        for (const auto& line : o.value(QLatin1String("lines")).toArray()) {
            Line items;
            for (const auto& i : line.toArray())
                items.push_back(item(i.toObject()));
            out.lines.push_back(std::move(items));
        }
        return out;
    }

    // Shared by groups and sort keys, which mean nothing without a field; `what` names the culprit
    // in the message. Whether the rows have such a field is not known here: checkFields settles
    // that.
    QString field(const QJsonObject& o, const char* what) const {
        const QString name = o.value(QLatin1String("field")).toString();
        if (name.isEmpty())
            fail(QStringLiteral("a %1 without a field").arg(QLatin1String(what)));
        return name;
    }

    Layout layout(const QJsonObject& o) const {
        Layout out;
        out.name = o.value(QLatin1String("name")).toString();
        const QJsonObject page = o.value(QLatin1String("page")).toObject();
        // Each measure falls back on the value that a new PageSetup already holds, so a file may
        // give just some of them. Ranges are not checked here; a page too small for one line fails
        // later, in paperLines.
        out.page.widthMm = page.value(QLatin1String("width")).toDouble(out.page.widthMm);
        out.page.heightMm = page.value(QLatin1String("height")).toDouble(out.page.heightMm);
        out.page.marginMm = page.value(QLatin1String("margin")).toDouble(out.page.marginMm);
        out.page.fontPoints = page.value(QLatin1String("fontSize")).toDouble(out.page.fontPoints);
        out.reportHeader = band(o.value(QLatin1String("reportHeader")), QStringLiteral("ReportHeader"));
        out.pageHeader = band(o.value(QLatin1String("pageHeader")), QStringLiteral("PageHeader"));
        out.detail = band(o.value(QLatin1String("detail")), QStringLiteral("Detail"));
        out.reportFooter = band(o.value(QLatin1String("reportFooter")), QStringLiteral("ReportFooter"));
        out.pageFooter = band(o.value(QLatin1String("pageFooter")), QStringLiteral("PageFooter"));
        int n = 0;
        for (const auto& g : o.value(QLatin1String("groups")).toArray()) {
            const QJsonObject group = g.toObject();
            // Counted before use, so that the outermost group's default names are GroupHeader1 and
            // GroupFooter1.
            ++n;
            out.groups.push_back({field(group, "group"),
                                  band(group.value(QLatin1String("header")), QStringLiteral("GroupHeader%1").arg(n)),
                                  band(group.value(QLatin1String("footer")), QStringLiteral("GroupFooter%1").arg(n))});
        }
        // Keys are kept in file order, and an absent "descending" reads as false, that is,
        // ascending.
        for (const auto& s : o.value(QLatin1String("sort")).toArray())
            out.sort.push_back(
                {field(s.toObject(), "sort key"), s.toObject().value(QLatin1String("descending")).toBool()});
        return out;
    }
};

}  // namespace

// Reads one layout from a file on disk or from a Qt resource path, as QFile opens both alike.
// Every failure, from opening to an unknown alignment, is thrown as a ReportError that carries the
// path.
Layout loadLayout(const QString& path) {
    const Reader reader{path};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        reader.fail(file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A null document means the parse failed, and only then do the error's text and offset say
    // anything.
    if (document.isNull())
        reader.fail(QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
    // Valid JSON may still be an array at the top, which would otherwise read as a layout with
    // nothing in it.
    if (!document.isObject())
        reader.fail(QStringLiteral("not a layout object"));
    Layout layout = reader.layout(document.object());
    // A nameless layout takes its file's name without the last suffix: "Margin.v2.json" gives
    // "Margin.v2".
    if (layout.name.isEmpty())
        layout.name = QFileInfo(path).completeBaseName();
    return layout;
}

Layout namedLayout(const QString& name) {
    // The name becomes part of a file path below, so it must start with a letter and can hold
    // neither dots nor slashes: "../Other" is refused before any folder is looked at.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!plainName.match(name).hasMatch())
        throw ReportError(QStringLiteral("\"%1\" is no layout name").arg(name));
    const QString file = name + QStringLiteral(".json");
    const QString siteFolder = site().folder;
    // A site's own file takes precedence over the built-in layout of the same name. If it exists
    // but cannot be read, loadLayout throws; the built-in one is not used in its place.
    if (!siteFolder.isEmpty() && QFileInfo(QDir(siteFolder).filePath(file)).isFile())
        return loadLayout(QDir(siteFolder).filePath(file));
    if (!QFileInfo::exists(QStringLiteral(":/layouts/") + file))
        throw ReportError(QStringLiteral("no layout \"%1\" is built into the program").arg(name));
    return loadLayout(QStringLiteral(":/layouts/") + file);
}

}  // namespace velto::report
