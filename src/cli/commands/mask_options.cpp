#include "cli/commands/mask_options.h"

#include "cli/session.h"
#include "core/mask/layered_mask.h"
#include "core/mask/mask_editor.h"
#include "core/mask/mask_strokes.h"
#include "core/state/quillmark.h"

#include <QFile>

namespace qm::cli {

bool openLayeredMaskOption(Quillmark& q, const QString& path)
{
    // The reason was printed as the program's message.
    return OpenLayeredMaskFile(q, path);
}

bool drawMaskStrokesOption(Quillmark& q, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read the strokes \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    QString error;
    const auto strokes = ParseMaskStrokes(QString::fromUtf8(file.readAll()), &error);
    if (!strokes) {
        printError(QStringLiteral("%1: %2").arg(path, error));
        return false;
    }
    const int entry = q.MaskBox.itemIndex() < 0 ? 0 : q.MaskBox.itemIndex();
    if (entry != q.MaskCount) {
        q.MaskIndex = entry;
        MaskImg32DblClick(q);
    }
    // The band buttons also choose the band a run fills: the strokes leave
    // them, the pen and its thickness as the options had set them.
    RadioButton& pen = q.CBErase.checked() ? q.CBErase : q.CBPen;
    RadioButton& band = q.RBMask2.checked() ? q.RBMask2 : q.RBMask1;
    const int thickness = q.PenThickBar.position();
    DrawMaskStrokes(q, *strokes);
    pen.setChecked(true);
    band.setChecked(true);
    q.PenThickBar.setPosition(thickness);
    return true;
}

} // namespace qm::cli
