// The table of the printer module: a CUPS queue as a QPrinter.

#include "platform/modules/printer/printer_module.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPagedPaintDevice* openPrinter(const QString& queue, const std::optional<QPageSize>& paper,
                               QPageLayout::Orientation orientation, const QString& title, QString* error)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull()) {
        // Listing the known queues lets the user correct a mistyped name; the caller must pass a
        // non-null error string.
        const QStringList known = QPrinterInfo::availablePrinterNames();
        *error = QStringLiteral("there is no printer \"%1\" (%2)")
                     .arg(queue, known.isEmpty() ? QStringLiteral("no printer is set up")
                                                 : QStringLiteral("printers: ") + known.join(QStringLiteral(", ")));
        return nullptr;
    }
    // The caller owns the device and gives it back through closePrinter.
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
    // Deletes as the type that openPrinter created, so only its pointers may be passed here.
    delete static_cast<QPrinter*>(printer);
}

qm::PrinterModule makeTable()
{
    // The ModuleTable constructor has already filled in revision and size; only the function
    // pointers remain to be set.
    qm::PrinterModule table;
    table.openPrinter = &openPrinter;
    table.closePrinter = &closePrinter;
    return table;
}

// Static storage keeps the address that the exported entry function returns valid while the module
// is loaded.
const qm::PrinterModule kTable = makeTable();

} // namespace

QUILLMARK_MODULE_TABLE(kTable)
