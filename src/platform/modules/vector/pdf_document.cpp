#include "platform/modules/vector/vector_documents.h"

#include <QDateTime>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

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

// The family names of `match` include `family` (a face has one per language).
bool carriesFamily(FcPattern* match, const QByteArray& family)
{
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n)
        if (QByteArray(reinterpret_cast<const char*>(name)).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The face that draws a run: the file fontconfig holds for the family and
// style the picture's text layout used, so the run's glyph numbers mean the
// same glyphs. Where that face is not bold or not italic but the text is, it
// is thickened or slanted as the picture's drawing does. Null when no
// installed face carries that family.
FontFace findRunFace(const VectorText& t, const VectorRun& run)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = run.family.toUtf8();
    const QByteArray style = run.style.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (!style.isEmpty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return nullptr;
    // A face without outlines (bitmap glyphs such as colour emoji) is never
    // handed to cairo's PDF surface, which cannot embed it and may crash.
    FcBool outline = FcTrue;
    FcPatternGetBool(match, FC_OUTLINE, 0, &outline);
    if (!carriesFamily(match, family) || !outline) {
        FcPatternDestroy(match);
        return nullptr;
    }
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FontFace face(cairo_ft_font_face_create_for_pattern(match));
    FcPatternDestroy(match);
    unsigned int synthesize = 0;
    if (t.bold && weight < FC_WEIGHT_DEMIBOLD)
        synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
    if (t.italic && slant == FC_SLANT_ROMAN)
        synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
    if (synthesize)
        cairo_ft_font_face_set_synthesize(face.get(), synthesize);
    return face;
}

// Draws a run that comes as a picture (colour emoji) where the picture's
// drawing put it. The document reads the pixels only when it is finished:
// `kept` holds them until then.
void showRunPicture(cairo_t* cr, const VectorText& t, const VectorRun& run, std::vector<QImage>& kept)
{
    kept.push_back(run.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QImage& picture = kept.back();
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(const_cast<uchar*>(picture.constBits()), CAIRO_FORMAT_ARGB32,
                                            picture.width(), picture.height(), static_cast<int>(picture.bytesPerLine()));
    cairo_save(cr);
    cairo_translate(cr, run.pictureCorner.x(), t.ascent + run.pictureCorner.y());
    const double ratio = picture.devicePixelRatio();
    cairo_scale(cr, 1 / ratio, 1 / ratio);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// Draws one run's glyphs, each at its place on the baseline, with the run's
// characters attached so the document's text reads as the word.
bool showRun(cairo_t* cr, const VectorText& t, const VectorRun& run)
{
    if (run.glyphs.empty())
        return true;
    FontFace face = findRunFace(t, run);
    if (!face)
        return false;
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.glyphs.size());
    for (std::size_t i = 0; i < run.glyphs.size(); ++i)
        glyphs.push_back({run.glyphs[i], run.positions[i].x(), t.ascent + run.positions[i].y()});
    const QByteArray utf8 = run.text.toUtf8();
    const cairo_text_cluster_t cluster{static_cast<int>(utf8.size()), static_cast<int>(glyphs.size())};
    cairo_set_font_face(cr, face.get());
    cairo_set_font_size(cr, t.pixelSize);
    cairo_show_text_glyphs(cr, utf8.constData(), static_cast<int>(utf8.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), &cluster, 1, cairo_text_cluster_flags_t(0));
    return true;
}

// Draws `text` (all of a text, or a run whose face was not found) in the
// text's own font from `x` on the baseline.
void showPlainText(cairo_t* cr, const VectorText& t, const QString& text, double x)
{
    FontFace face = findFace(t);
    if (!face)
        return;
    cairo_set_font_face(cr, face.get());
    cairo_set_font_size(cr, t.pixelSize);
    cairo_move_to(cr, x, t.ascent);
    const QByteArray utf8 = text.toUtf8();
    cairo_show_text(cr, utf8.constData());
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

    std::vector<QImage> kept;
    for (const VectorText& t : page.texts) {
        cairo_save(cr);
        setColour(cr, t.colour);
        cairo_translate(cr, t.left, t.top);
        cairo_rotate(cr, t.angle * M_PI / 180.0);
        if (t.runs.empty())
            showPlainText(cr, t, t.text, 0);
        for (const VectorRun& run : t.runs) {
            if (!run.picture.isNull())
                showRunPicture(cr, t, run, kept);
            else if (!showRun(cr, t, run))
                showPlainText(cr, t, run.text, run.x);
        }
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
