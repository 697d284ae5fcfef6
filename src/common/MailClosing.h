#pragma once

#include <QString>
#include <QStringList>

// What a mail run's closing message opens with. Older versions said the
// kind's words of success ("Report Emailed Successfully") whatever had
// become of the mails, and a clerk read them over a run that reached
// nobody.
namespace velto {

// `done` where every client the run tried was mailed; else "<what> sent
// to <mailed> of <tried> clients. Not sent:" and each line of `notMailed`
// ("<code>: <why>"), `tried` being those mailed and those not.
QString mailClosingText(const QString& done, const QString& what, int mailed, const QStringList& notMailed);

}  // namespace velto
