#include "platform/modules/vector/vector_documents.h"

#include <QDateTime>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace qm {

namespace {

// The picture is drawn at 96 pixels per inch: a pixel is 0.75 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;

struct FontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;

// A font face found through fontconfig by family, weight and slant, so the
// document embeds the same font the picture was drawn with.
FontFace findFace(const VectorText& t)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = t.family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, t.bold ? FC_WEIGHT_EXTRABOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, t.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    FontFace face(cairo_ft_font_face_create_for_pattern(match));
    FcPatternDestroy(match);
    return face;
}

cairo_status_t appendToByteArray(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, std::uint32_t rgb)
{
    cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
}

} // namespace

bool PdfDocument(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info,
                 QByteArray* document, QString* error)
{
    auto fail = [&](const QString& why) {
        *error = why;
        return false;
    };
    // cairo writes the document into memory.
    document->clear();
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(appendToByteArray, document, pageWidthPt, pageHeightPt);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return fail(QStringLiteral("the PDF library failed"));
    }
    const QByteArray title = info.title.toUtf8(), subject = info.subject.toUtf8(), keywords = info.keywords.toUtf8();
    const QByteArray created = QDateTime::currentDateTime()
                                   .toOffsetFromUtc(QDateTime::currentDateTime().offsetFromUtc())
                                   .toString(Qt::ISODate)
                                   .toUtf8();
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, subject.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_KEYWORDS, keywords.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, created.constData());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Quillmark");

    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
    setColour(cr, page.background);
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    cairo_fill(cr);

    for (const VectorText& t : page.texts) {
        FontFace face = findFace(t);
        if (!face)
            continue;
        cairo_save(cr);
        cairo_set_font_face(cr, face.get());
        cairo_set_font_size(cr, t.pixelSize);
        setColour(cr, t.colour);
        cairo_translate(cr, t.left, t.top);
        cairo_rotate(cr, t.angle * M_PI / 180.0);
        cairo_move_to(cr, 0, t.ascent);
        const QByteArray utf8 = t.text.toUtf8();
        cairo_show_text(cr, utf8.constData());
        cairo_restore(cr);
    }
    cairo_show_page(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t surfaceStatus = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || surfaceStatus != CAIRO_STATUS_SUCCESS)
        return fail(QString::fromUtf8(cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : surfaceStatus)));
    return true;
}

} // namespace qm
