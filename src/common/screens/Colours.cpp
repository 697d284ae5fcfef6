/*
 * Turns a stored colour code into a colour and reads the code marked as in force. The code is
 * hexadecimal text after "&H", whose top bit tells a system colour's index from a plain colour.
 */
#include "Colours.h"

#include "platform/db/Connection.h"

#include <QGuiApplication>
#include <QPalette>

namespace velto {

namespace {

// The system colours older screens named, by their index, as this
// platform's palette has them.
QColor systemColour(uint index) {
    struct Role {
        uint index;
        QPalette::ColorRole role;
    };
    static constexpr Role roles[] = {
        {4, QPalette::Window},       {5, QPalette::Base},         {7, QPalette::WindowText},
        {8, QPalette::Text},         {13, QPalette::Highlight},   {14, QPalette::HighlightedText},
        {15, QPalette::Button},      {16, QPalette::Dark},        {18, QPalette::ButtonText},
        {20, QPalette::Light},       {21, QPalette::Shadow},      {22, QPalette::Midlight},
        {23, QPalette::ToolTipText}, {24, QPalette::ToolTipBase},
    };
    const QPalette palette = QGuiApplication::palette();
    for (const Role& r : roles)
        if (r.index == index)
            return palette.color(QPalette::Active, r.role);
    // An index without an entry above, such as 0, gets the window colour.
    return palette.color(QPalette::Active, QPalette::Window);
}

}  // namespace

QColor colourOf(const QString& clr) {
    bool ok = false;
    const uint value = clr.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ? clr.mid(2).toUInt(&ok, 16) : 0;
    // Text without "&H" or with bad digits ends here. The default code must itself be readable, or
    // this call would repeat without end.
    if (!ok)
        return colourOf(QString::fromLatin1(kDefaultColourCode));
    if (value & 0x80000000u)
        return systemColour(value & 0xff);
    // Red sits in the lowest byte: "&H0000FF" gives red 255, "&HFF0000" blue 255.
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QString storedColourCode(const Session& s) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT CLR FROM %1 WHERE FLAG = 'Y'").arg(s.table(tables::COLOR)));
    // Without a flagged row the text is empty, which colourOf turns into the default colour.
    return row ? row->text(0) : QString();
}

}  // namespace velto
