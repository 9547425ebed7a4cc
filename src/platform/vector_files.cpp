// WriteEmf and WritePdf: the vector module makes the document, the program
// saves it.

#include "platform/atomic_save.h"
#include "platform/modules/vector/vector_module.h"
#include "platform/vector_page.h"

#include <functional>

namespace qm {

namespace {

// `make` builds the whole document in memory, so a module that fails to load or to make the
// document leaves the file at `path` untouched.
bool writeDocument(const QString& path, QString* error,
                   const std::function<bool(const VectorModule&, QByteArray*, QString*)>& make)
{
    QString why;
    QByteArray document;
    const VectorModule* vector = LoadedModule<VectorModule>(&why);
    // The load is tested first, so `make` never gets a null module. Either failure leaves its
    // reason in `why`.
    if (!vector || !make(*vector, &document, &why)) {
        if (error)
            *error = QStringLiteral("cannot write \"%1\": %2").arg(path, why);
        return false;
    }
    // A failed save passes `error` straight on, without the prefix added above.
    return writeFileAtomically(path, document, error);
}

} // namespace

bool WriteEmf(const VectorPage& page, const QString& path, QString* error)
{
    return writeDocument(path, error, [&](const VectorModule& vector, QByteArray* document, QString* why) {
        return vector.emfDocument(page, document, why);
    });
}

bool WritePdf(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info, const QString& path,
              QString* error)
{
    // Capturing by reference is enough here, as writeDocument calls the lambda before it returns.
    return writeDocument(path, error, [&](const VectorModule& vector, QByteArray* document, QString* why) {
        return vector.pdfDocument(page, pageWidthPt, pageHeightPt, info, document, why);
    });
}

} // namespace qm
