#pragma once

#include <QStringList>

namespace velto::bench {

// "bench_import commodity [lines...]": the generated day as MCX's
// comma-separated commodity trade file, imported through the bulk loader
// ("Using Sql Loader") and line by line, beside the engine's own load of
// the rows the import books (each trade and its mirror) into an empty copy
// of the commodity trade book, in the same run.
int commodityBench(const QStringList& arguments);

}  // namespace velto::bench
