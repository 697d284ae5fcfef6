#pragma once

#include "Session.h"

#include <QString>
#include <QStringList>

// A client's document is named from his code as stored, and the code is read
// back from the name as written: older versions put the code in capitals in
// some names and cut it at its first "_" when reading others, so that "ab01"
// took "AB01"'s note, and "AB01_X"'s statement was never mailed. Every writer
// of a client's document and every collector of them goes through these.
namespace velto {

// `form` with "{code}" made `code` as stored, every other character as it
// stands. Empty, with why in `why`, where the code cannot name a file.
QString clientDocumentName(const QString& form, const QString& code, QString* why = nullptr);

// The code that `fileName` holds where `pattern` matches the whole name: a
// regular expression holding "{code}" once, the code's place. `fixedText`
// says how the pattern's own text is compared (some kinds' folders hold
// ".PDF" and ".Pdf" alike); the code is taken as written either way. Empty
// when the name is of no such form.
QString clientCodeOfName(const QString& pattern, const QString& fileName,
                         Qt::CaseSensitivity fixedText = Qt::CaseSensitive);

// Where two of `codes` differ only in case, the refusal that names them:
// their documents would be taken for each other's on a workstation whose
// folders fold case, as Windows' do. Empty when none do.
QString caseTwinRefusal(const QStringList& codes);
// The same over the client master: of `client` and the codes that fold to
// his where one is given, else of every client; read before a run writes
// anything.
QString caseTwinRefusal(const Session& s, const QString& client = {});

// Throws std::runtime_error with caseTwinRefusal's text where two of
// `codes` differ only in case: every writer of clients' documents calls it
// with the codes of its run before it writes the first one.
void refuseCaseTwins(QStringList codes);

}  // namespace velto
