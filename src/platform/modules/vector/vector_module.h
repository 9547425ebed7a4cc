#pragma once

#include "platform/module_loader.h"
#include "platform/vector_page.h"

#include <QByteArray>

namespace qm {

// The vector module (libEMF, cairo): EMF and PDF documents, made in memory;
// the program saves them. Add a member at the end and raise kRevision.
struct VectorModule : ModuleTable<VectorModule> {
    static constexpr const char* kName = "quillmark_vector";
    static constexpr const char* kPurpose = "vector";
    static constexpr int kRevision = 1;

    bool (*emfDocument)(const VectorPage& page, QByteArray* document, QString* error) = nullptr;
    bool (*pdfDocument)(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info,
                        QByteArray* document, QString* error) = nullptr;
};

} // namespace qm
