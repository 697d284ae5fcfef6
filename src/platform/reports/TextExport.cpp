// Paginated text for the sites' print batch files: fixed-width lines at the
// asked characters per inch, CRLF line ends (the files go to DOS printers),
// a form feed before each page after the first, the page footer on the last
// lines of a page.
#include "Composer.h"

namespace velto::report {

namespace {
constexpr double kMmPerInch = 25.4;

QString cellText(const detail::PlacedItem& placed, int width) {
    const Item& item = *placed.item;
    if (item.kind == Item::Kind::Rule)
        return QString(width, QLatin1Char('-'));
    QString text = placed.text;
    if (text.size() > width)
        // A number cut short would read as another number.
        return placed.numeric ? QString(width, QLatin1Char('#')) : text.left(width);
    switch (item.align) {
    case Align::Left:
        return text.leftJustified(width);
    case Align::Right:
        return text.rightJustified(width);
    case Align::Center: {
        const int before = (width - int(text.size())) / 2;
        return (QString(before, QLatin1Char(' ')) + text).leftJustified(width);
    }
    }
    return text;
}

QString renderLine(const detail::PlacedLine& line, int charactersPerInch) {
    QString out;
    for (const detail::PlacedItem& placed : line) {
        const Item& item = *placed.item;
        const int column = qRound(item.left / kMmPerInch * charactersPerInch);
        const int width =
            item.width > 0 ? qMax(1, qRound(item.width / kMmPerInch * charactersPerInch)) : int(placed.text.size());
        if (out.size() < column + width)
            out = out.leftJustified(column + width);
        out.replace(column, width, cellText(placed, width));
    }
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}
}  // namespace

void Report::textPages(const TextExport& options, const std::function<void(const QString&)>& page) const {
    if (options.linesPerPage < 0 || options.charactersPerInch <= 0)
        throw ReportError(QStringLiteral("%1 lines per page at %2 characters per inch")
                              .arg(options.linesPerPage)
                              .arg(options.charactersPerInch));
    bool first = true;
    detail::compose(layout_, rows_, options.linesPerPage, [&](detail::ComposedPage&& lines) {
        QString out;
        if (!first)
            out += QLatin1Char('\f');
        first = false;
        for (const detail::PlacedLine& line : lines)
            out += renderLine(line, options.charactersPerInch) + QLatin1String("\r\n");
        page(out);
    });
}

QString Report::text(const TextExport& options) const {
    QString out;
    textPages(options, [&](const QString& page) { out += page; });
    return out;
}

}  // namespace velto::report
