#pragma once

#include "platform/vector_page.h"

#include <QByteArray>

namespace qm {

// The documents of WriteEmf and WritePdf, made in memory. False with the
// reason in *error (which must not be null).
bool EmfDocument(const VectorPage& page, QByteArray* document, QString* error);
bool PdfDocument(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info,
                 QByteArray* document, QString* error);

} // namespace qm
