#include "core/output/save_folder.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QFileInfo>

namespace qm {

// A folder name that is not a directory could name a shell library on the
// desktop the program was designed for; this desktop has no such libraries, so
// a missing folder is simply missing and the path is left as chosen.
bool CheckSaveFolder(Quillmark& q, QString& fileName, const QString& errorText, const QString& errorText2)
{
    if (!fileName.isEmpty() && QFileInfo(QFileInfo(fileName).absolutePath()).isDir())
        return true;
    MessageDlg(q, errorText + u'\r' + errorText2, MessageKind::Error, MessageButtons::Ok);
    return false;
}

} // namespace qm
