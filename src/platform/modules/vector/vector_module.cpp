// The table of the vector module: the one symbol it exports.

#include "platform/modules/vector/vector_module.h"
#include "platform/modules/vector/vector_documents.h"

namespace {

qm::VectorModule makeTable()
{
    qm::VectorModule table;
    table.emfDocument = &qm::EmfDocument;
    table.pdfDocument = &qm::PdfDocument;
    return table;
}

const qm::VectorModule kTable = makeTable();

} // namespace

QUILLMARK_MODULE_TABLE(kTable)
