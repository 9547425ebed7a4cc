/*
 * Turns the rows of a grid into text lines and writes them to a file chosen in a save dialog. Both
 * save commands ask for the file first, so a cancel changes nothing, then build the lines and hand
 * them to writeOrComplain, which reports a failure. SaveFreqFile also leaves the frequency grid
 * sorted by its third column.
 */
#include "core/text/frequency_export.h"

#include "core/output/save_folder.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/text_file.h"
#include "core/text/word_list.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {

bool writeOrComplain(Quillmark& q, const QString& path, const QStringList& lines, TextEncoding encoding)
{
    QString error;
    if (writeTextFileLines(path, lines, encoding, &error))
        return true;
    ReportSaveFailure(q, error);
    return false;
}

QStringList overviewDataLines(const Quillmark& q)
{
    QStringList lines;
    // Row 0 is left out here, while overviewCsvLines writes it as the first line.
    for (int r = 1; r < q.StringGrid.rowCount(); ++r)
        lines.append(frequencyDataLine(q.StringGrid.cell(1, r), q.StringGrid.cell(2, r)));
    return lines;
}

QStringList overviewCsvLines(const Quillmark& q)
{
    QStringList lines;
    for (int r = 0; r < q.StringGrid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 4; ++c)
            cells.append(q.StringGrid.cell(c, r));
        lines.append(cells.join(u','));
    }
    return lines;
}

} // namespace

QString frequencyDataLine(const QString& word, const QString& count)
{
    QString s = word + u':' + count;
    if (s.startsWith(u' '))
        s.remove(0, 1);
    // The colon step must come last, or its blank would become a tilde too. " New  York" with 12
    // goes from "New  York:12" to "New York:12", "New~York:12" and "New~York: 12". Doubling is
    // undone in one pass, so three blanks still leave two.
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s.replace(u' ', u'~');
    s.replace(QStringLiteral(":"), QStringLiteral(": "));
    return s;
}

QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    // Only the part after the last dot is replaced: "notes.v2.csv" becomes "notes.v2.txt", and
    // "notes" becomes "notes.txt".
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(base + extension);
}

bool SaveFrequencyData(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save frequency data in a text file");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt|Excel files (*.csv)|*.csv");
    request.confirmOverwrite = true;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return false;
    // The filter index counts from 1 in the order of the filter text, so 2 is the CSV entry.
    const bool csv = choice->filterIndex == 2;
    QString path = withExtension(choice->path, csv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
    const QStringList lines = csv ? overviewCsvLines(q) : overviewDataLines(q);
    if (!CheckSaveFolder(q, path, q.lang.educational(21) + u' ' + q.lang.educational(22), q.lang.educational(23)))
        return false;
    return writeOrComplain(q, path, lines, TextEncoding::Utf8);
}

bool SaveFreqFile(Quillmark& q, TextEncoding editorEncoding)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Text files (*.txt)|*.txt");
    request.confirmOverwrite = true;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return false;
    SortGridByColumn(q.FreqGrid, 3);
    QStringList lines;
    // Read from the last row up, so that the largest counts come first; row 0 is not written.
    for (int r = q.FreqGrid.rowCount() - 1; r >= 1; --r)
        lines.append(frequencyDataLine(q.FreqGrid.cell(1, r), q.FreqGrid.cell(3, r)));
    return writeOrComplain(q, withExtension(choice->path, QStringLiteral(".txt")), lines, editorEncoding);
}

} // namespace qm
