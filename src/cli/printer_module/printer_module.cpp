// The printer module: a CUPS queue as a QPrinter (see printer_table.h).

#include "cli/printer_module/printer_table.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The caller owns the device and gives it back through closePrinter. The error pointer must not be
// null, as it is written without a test when the queue is unknown.
QPagedPaintDevice* openPrinter(const QString& queue, const std::optional<QPageSize>& paper,
                               QPageLayout::Orientation orientation, const QString& title, QString* error)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull()) {
        const QStringList known = QPrinterInfo::availablePrinterNames();
        *error = QStringLiteral("there is no printer \"%1\" (%2)")
                     .arg(queue, known.isEmpty() ? QStringLiteral("no printer is set up")
                                                 : QStringLiteral("printers: ") + known.join(QStringLiteral(", ")));
        return nullptr;
    }
    auto* printer = new QPrinter(info, QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Quillmark"));
    if (paper)
        printer->setPageSize(*paper);
    printer->setPageOrientation(orientation);
    return printer;
}

void closePrinter(QPagedPaintDevice* printer)
{
    // The cast holds only for devices made by openPrinter, which creates a QPrinter.
    delete static_cast<QPrinter*>(printer);
}

// Revision and size come from the member initialisers compiled into this module, so only the
// function pointers are filled in.
qm::PrinterModuleTable makeTable()
{
    qm::PrinterModuleTable table;
    table.openPrinter = &openPrinter;
    table.closePrinter = &closePrinter;
    return table;
}

const qm::PrinterModuleTable kTable = makeTable();

} // namespace

// C linkage keeps the name unmangled; it must stay equal to QUILLMARK_MODULE_ENTRY_NAME, which the
// loader looks up.
extern "C" Q_DECL_EXPORT const qm::PrinterModuleTable* quillmark_module_table()
{
    return &kTable;
}
