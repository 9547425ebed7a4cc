// "print": prints a picture as the print options dialog and "Print picture" do,
// on one sheet or as a poster of n x n sheets, into a PDF file or to a print queue.

#include "cli/commands/commands.h"
#include "cli/session.h"
#include "core/output/print_job.h"
#include "platform/atomic_save.h"
#include "platform/modules/printer/printer_module.h"
#include "platform/picture_files.h"

#include <QBuffer>
#include <QPdfWriter>

#include <memory>

namespace qm::cli {

namespace {

// The PDF is drawn at a printer's usual resolution.
constexpr int kPdfDotsPerInch = 300;

// Compares the name with Qt's key of every page size it knows, ignoring case, so "a4" finds A4 and
// "letter" finds Letter. An unknown name gives an empty result, which the caller reports.
std::optional<QPageSize> paperNamed(const QString& name)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(size).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return std::nullopt;
}

// The value is overwritten even when the answer is false: "17" against 1 to 16 stores 17, and
// "abc" stores 0. Callers must give up on false rather than go on with the number.
bool wholeNumberIn(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= low && *value <= high;
}

// One checked print order. Once parseRequest has returned it, exactly one of `pdf` and `printer`
// is set, and the printing functions read theirs without testing it again.
struct PrintRequest {
    QString picture;
    PrintOptions options;
    // Empty means the default of the target: A4 for a PDF, the printer's own paper for a queue.
    std::optional<QPageSize> paper;
    std::optional<QString> pdf;
    std::optional<QString> printer;
};

// The request of the command line; empty after printing what is wrong.
std::optional<PrintRequest> parseRequest(Arguments& args)
{
    PrintRequest r;
    // Shared by all the calls below and tested once after them, so that a missing value is
    // reported ahead of unknown options.
    bool missing = false;
    const std::optional<QString> pages = args.takeValue(QStringLiteral("--pages"), &missing);
    const std::optional<QString> scale = args.takeValue(QStringLiteral("--scale"), &missing);
    const std::optional<QString> paper = args.takeValue(QStringLiteral("--paper"), &missing);
    r.pdf = args.takeValue(QStringLiteral("--to-pdf"), &missing);
    r.printer = args.takeValue(QStringLiteral("--printer"), &missing);
    // Taking the flag also removes it from the list; otherwise the check for unknown options would
    // stumble over it.
    r.options.orientation =
        args.takeFlag(QStringLiteral("--portrait")) ? PaperOrientation::Portrait : PaperOrientation::Landscape;
    r.options.center = args.takeFlag(QStringLiteral("--center"));
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return std::nullopt;
    }
    if (!checkNoUnknownOptions(args))
        return std::nullopt;
    const QStringList files = args.positional();
    // The two are equal when both targets are given or neither is, so this refuses both cases.
    if (files.size() != 1 || r.pdf.has_value() == r.printer.has_value()) {
        printError(
            QStringLiteral("print needs one PICTURE and either --to-pdf OUT.pdf or --printer NAME (see --help)"));
        return std::nullopt;
    }
    r.picture = files.first();
    // Without --pages the number is not touched and keeps the default of PrintOptions.
    if (pages && !wholeNumberIn(*pages, 1, 16, &r.options.pages)) {
        printError(QStringLiteral("--pages takes a whole number from 1 to 16, not \"%1\"").arg(*pages));
        return std::nullopt;
    }
    int percent = 100;
    if (scale && !wholeNumberIn(*scale, 10, 100, &percent)) {
        printError(QStringLiteral("--scale takes a percentage from 10 to 100, not \"%1\"").arg(*scale));
        return std::nullopt;
    }
    // The divisor is a decimal number on purpose: 50 gives 0.5, while a whole-number division
    // would turn everything below 100 into 0.
    r.options.scale = percent / 100.0;
    if (paper) {
        r.paper = paperNamed(*paper);
        if (!r.paper) {
            printError(QStringLiteral("unknown paper \"%1\" (A4, A3, Letter, Legal, ...)").arg(*paper));
            return std::nullopt;
        }
    }
    return r;
}

// Builds the whole PDF in memory and writes the file only at the end, so a print that fails
// halfway leaves an existing file as it was.
int printToPdf(const PrintRequest& r, const QImage& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    {
        // The writer keeps a pointer to the buffer, so the buffer is declared outside this block
        // and outlives it. The block ends the writer before the data is read, so nothing is still
        // to be added to it.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(QLatin1String(kPrintDocumentTitle));
        writer.setCreator(QStringLiteral("Quillmark"));
        // A PDF has no unprintable edge: the sheet is the whole page.
        writer.setPageLayout(
            QPageLayout(r.paper.value_or(QPageSize(QPageSize::A4)), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // This has to come after the page layout, which would set the paper upright again, and
        // before the first sheet is drawn.
        SetPrintOrientation(writer, r.options);
        if (!PrintBmp(writer, picture, r.options, &error)) {
            printError(error);
            return 1;
        }
    }
    if (!writeFileAtomically(*r.pdf, buffer.data(), &error)) {
        printError(error);
        return 1;
    }
    // The number of pages counts along one side of the poster: 3 gives 3 x 3 = 9 sheets.
    const int sheets = r.options.pages * r.options.pages;
    printLine((sheets == 1 ? QStringLiteral("%1 sheet written to %2") : QStringLiteral("%1 sheets written to %2"))
                  .arg(sheets)
                  .arg(*r.pdf));
    return 0;
}

// Sends the sheets through the printer module, which is looked up at this point; if it cannot be
// had, the reason is printed and a PDF can still be made without it.
int printToQueue(const PrintRequest& r, const QImage& picture)
{
    QString error;
    const PrinterModule* module = LoadedModule<PrinterModule>(&error);
    if (!module) {
        printError(error);
        return 1;
    }
    // The orientation is handed over when the printer is opened, whereas the PDF writer gets it in
    // a call of its own.
    const auto orientation =
        r.options.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The module that opened the device also has to close it, so the pointer gets this function in
    // place of a plain delete. It runs on every way out, after a failed print as well, but not
    // when opening gave null.
    const auto close = [module](QPagedPaintDevice* device) { module->closePrinter(device); };
    std::unique_ptr<QPagedPaintDevice, decltype(close)> printer(
        module->openPrinter(*r.printer, r.paper, orientation, QLatin1String(kPrintDocumentTitle), &error), close);
    if (!printer) {
        printError(error);
        return 1;
    }
    if (!PrintBmp(*printer, picture, r.options, &error)) {
        printError(error);
        return 1;
    }
    printLine(QStringLiteral("%1 sheets sent to %2").arg(r.options.pages * r.options.pages).arg(*r.printer));
    return 0;
}

} // namespace

QString printHelp()
{
    return QStringLiteral("Usage: quillmark-cli print PICTURE [options] (--to-pdf OUT.pdf | --printer NAME)\n"
                          "Prints a picture as \"Print picture\" does: as large as the paper allows, or\n"
                          "smaller, on one sheet or as a poster cut into N x N sheets (printed column by\n"
                          "column, top to bottom).\n\n"
                          "  --to-pdf OUT.pdf   write the sheets as the pages of a PDF file (300 dpi, no margins)\n"
                          "  --printer NAME     send them to the print queue NAME (lpstat -p lists them)\n"
                          "  --pages N          a poster of N x N sheets, N from 1 to 16 (default 1)\n"
                          "  --portrait         upright paper (default: landscape)\n"
                          "  --center           centre the picture on the paper (default: top left)\n"
                          "  --scale PERCENT    the picture at 10 to 100 % of the size that fills the paper\n"
                          "  --paper NAME       A4 (default for PDF), A3, A5, Letter, Legal, ... (default for a\n"
                          "                     printer: its own paper)\n");
}

// No Session is made here, since printing needs only the picture file and the request. The options
// common to the other commands are therefore unknown to this one, and its help does not list them.
int runPrint(const QStringList& argList)
{
    Arguments args(argList);
    const std::optional<PrintRequest> request = parseRequest(args);
    if (!request)
        return 2;
    // The picture is read only after the whole request has passed, so a mistake in the command
    // line returns 2 before any file is opened; an unreadable picture returns 1.
    const PictureData read = readPicture(request->picture);
    if (!read.ok()) {
        printError(read.error);
        return 1;
    }
    // Testing one target is enough, because parseRequest lets through only requests with exactly
    // one: without a PDF name there is a printer name.
    return request->pdf ? printToPdf(*request, read.image) : printToQueue(*request, read.image);
}

} // namespace qm::cli
