#pragma once

#include "common/RunResult.h"
#include "common/Session.h"
#include "platform/files/Files.h"

#include <functional>

namespace velto::clients {

// One code of a depository's static code list: the field it belongs to, the
// code and its description.
struct StaticCode {
    QString fieldName, code, description;
};

// The depositories' static code files: one code a line, fields separated by
// commas without quoting (a quote is text), the first three taken and any
// later ones passed over. A blank line, or one whose first field is empty,
// is passed over; a line of fewer than three fields is a bad line.
class StaticCodeReader : public files::Reader<StaticCode> {
public:
    QString name() const override;
    QString accepts() const override;
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;
};

enum class Depository { None, Nsdl, Cdsl };

struct StaticCodeRequest {
    QString path;
    Depository depository = Depository::None;
    std::function<void(qint64)> progress;  // codes read so far
    bool batchMode = false;
};

// Replaces the depository's list (NSDL: STATIC_CODE, CDSL: STATIC_CODE1)
// with the file's codes in one transaction: a file that cannot be read or
// holds a bad line leaves the previous list as it was.
RunResult importStaticCodes(const Session& s, const StaticCodeRequest& request);

}  // namespace velto::clients
