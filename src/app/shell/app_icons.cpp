#include "app/shell/app_icons.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

// Outside the namespace: the resource initialiser is a global function.
static void initAppResources()
{
    Q_INIT_RESOURCE(app_resources);
}

namespace qm {

void LoadAppResources()
{
    // The resources live in a static library: without this call the linker
    // drops them and ":/quillmark/..." paths find nothing.
    static const bool loaded = [] {
        initAppResources();
        return true;
    }();
    (void)loaded;
}

QIcon ProgramIcon()
{
    LoadAppResources();
    return QIcon(QStringLiteral(":/quillmark/quillmark.svg"));
}

QIcon OwnIcon(const QString& name)
{
    LoadAppResources();
    const QString path = QStringLiteral(":/quillmark/icons/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QIcon ThemeIcon(const QString& name, const QColor& colour)
{
    LoadAppResources();
    QFile file(QStringLiteral(":/quillmark/icons/%1-symbolic.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The theme paints its symbols in one dark grey, written in one of these forms.
    const QByteArray ink = colour.name().toLatin1();
    for (const char* grey : {"#2e3436", "#474747", "rgb(18.039216%,20.392157%,20.392157%)"})
        svg.replace(grey, ink);
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48}) {
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace qm
