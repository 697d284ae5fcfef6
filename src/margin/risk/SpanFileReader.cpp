#include "SpanFileReader.h"

#include "SpanWalk.h"

namespace velto::margin {

SpanVariant spanVariantOf(const QString& exchange) {
    if (exchange == QLatin1String("BSE"))
        return SpanVariant::Bse;
    if (exchange == QLatin1String("USE"))
        return SpanVariant::Use;
    return SpanVariant::Standard;
}

void SpanFileReader::read(QIODevice& device, const QString& name, const Sinks& sinks, files::BadLines& bad) const {
    spanfile::Walk(variant_, fileDay_, device, name, sinks, bad).run();
}

}  // namespace velto::margin
