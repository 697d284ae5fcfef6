#pragma once

#include <QFont>

namespace velto::report {

// The font every report is drawn in: the system's DejaVu Sans, plain and
// bold, held once in memory under a family of its own. Drawn from the
// system's files, every thread that drew (each worker of a PDF run) mapped
// both files anew, some 1.4 MiB a thread; held in memory, the threads share
// one copy. The held faces leave out their hinting programs and are drawn
// unhinted, as a PDF's text always was; the glyphs, their widths and the
// font names a PDF embeds stay DejaVu's. A system without DejaVu Sans is
// asked for it by name, as it always was, and substitutes what it has.
//
// reportFont() is the face as Qt draws it (the screen, the printer, a PDF
// whose text Qt sets); reportFontFile() the system's file itself, whole with
// its hinting programs, which the reports' PDFs shape from through HarfBuzz,
// and draw and embed from through cairo in a copy of their own without
// them, without Qt's fonts: empty when the system has no DejaVu Sans of its
// own.
QFont reportFont();
QByteArray reportFontFile(bool bold);

}  // namespace velto::report
