#include "platform/modules/vector/vector_documents.h"

#include <libEMF/emf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qm {

namespace {

// libEMF's reference device: 1024 × 768 pixels on 320 × 240 millimetres, so a
// pixel is 0.3125 mm = 31.25 hundredths of a millimetre.
constexpr double kHundredthsMmPerPixel = 31.25;

COLORREF colorRef(std::uint32_t rgb)
{
    return static_cast<COLORREF>(rgb & 0xFFFFFFu);
}

// Writes `text` in `family` with the text's size, weight, slant, turn and colour.
void textOut(HDC dc, const VectorText& t, const QString& family, const QString& text, double x, double y)
{
    const int tenths = static_cast<int>(std::lround(t.angle * 10));
    HFONT font = CreateFontW(-static_cast<int>(std::lround(t.pixelSize)), 0, -tenths, -tenths,
                             t.bold ? FW_EXTRABOLD : FW_NORMAL, t.italic ? 1 : 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                             reinterpret_cast<LPCWSTR>(family.utf16()));
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, colorRef(t.colour));
    TextOutW(dc, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
             reinterpret_cast<LPCWSTR>(text.utf16()), static_cast<int>(text.size()));
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

// A text that its own font draws whole is one record at its corner. A text
// that needs other fonts (characters its font lacks, found by font fallback)
// gets one record per font run, each naming the font that has its characters
// and standing on the text's baseline where the picture drew it.
void writeText(HDC dc, const VectorText& t)
{
    if (t.runs.empty() || (t.runs.size() == 1 && t.runs.front().ownFont)) {
        textOut(dc, t, t.family, t.text, t.left, t.top);
        return;
    }
    const double turn = t.angle * M_PI / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    for (const VectorRun& run : t.runs)
        textOut(dc, t, run.ownFont ? t.family : run.family, run.text, t.left + c * run.x - s * t.ascent,
                t.top + s * run.x + c * t.ascent);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

} // namespace

bool EmfDocument(const VectorPage& page, QByteArray* document, QString* error)
{
    auto fail = [&](const QString& why) {
        *error = why;
        return false;
    };
    // libEMF writes to a stdio stream: a stream in memory, saved at the end.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* fp = open_memstream(&buffer, &size);
    if (!fp)
        return fail(QStringLiteral("out of memory"));

    const RECT frame{0, 0, static_cast<LONG>(std::lround(page.width * kHundredthsMmPerPixel)),
                     static_cast<LONG>(std::lround(page.height * kHundredthsMmPerPixel))};
    const QString description = QStringLiteral("Quillmark\0Tagloom\0\0");
    HDC dc = CreateEnhMetaFileWithFILEW(0, fp, &frame, reinterpret_cast<LPCWSTR>(description.utf16()));
    if (!dc) {
        std::fclose(fp);
        return fail(QStringLiteral("the metafile library failed"));
    }

    HBRUSH brush = CreateSolidBrush(colorRef(page.background));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, page.width + 1, page.height + 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);

    SetBkMode(dc, TRANSPARENT);
    for (const VectorText& t : page.texts)
        writeText(dc, t);
    HENHMETAFILE emf = CloseEnhMetaFileWithFILE(dc);
    DeleteEnhMetaFile(emf);
    std::fclose(fp);
    *document = QByteArray(buffer, static_cast<qsizetype>(size));
    std::free(buffer);
    return true;
}

} // namespace qm
