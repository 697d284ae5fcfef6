/*
 * Lowers the whole name, then raises each letter that opens a word.
 */
#include "TitleCase.h"

namespace velto {

QString titleCase(const QString& name) {
    QString out = name.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = !c.isLetterOrNumber();
    }
    return out;
}

}  // namespace velto
