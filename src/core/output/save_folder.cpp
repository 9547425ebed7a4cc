#include "core/output/save_folder.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QFileInfo>

namespace qm {

bool CheckSaveFolder(Quillmark& q, QString& fileName, const QString& errorText, const QString& errorText2)
{
    if (QFileInfo(QFileInfo(fileName).absolutePath()).isDir())
        return true;
    MessageDlg(q, errorText + u'\r' + errorText2, MessageKind::Error, MessageButtons::Ok);
    return false;
}

} // namespace qm
