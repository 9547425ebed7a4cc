#include "core/project/recent_files.h"

#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "platform/atomic_save.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QFileInfo>

namespace qm {

namespace {

const QString kFiles = QStringLiteral("Files");

QStringList readList(IniFile& settings, const QString& prefix, int keys)
{
    QStringList paths;
    for (int n = 1; n <= keys; ++n) {
        const QString key = prefix + QString::number(n);
        if (!settings.hasKey(kFiles, key))
            continue;
        const QString path = settings.readString(kFiles, key);
        if (QFileInfo(path).isFile())
            paths.append(path);
        else
            settings.deleteKey(kFiles, key); // keys are not renumbered
    }
    return paths;
}

// Rewrites keys 1..count of a list; the sample text's fallback file is not
// remembered.
void writeList(Quillmark& q, const QString& prefix, const QStringList& paths, int count)
{
    IniFile settings;
    settings.load(q.folders.settingsFile());
    for (int n = 1; n <= count && n <= paths.size(); ++n) {
        if (prefix == u"TextFile" && paths[n - 1] == FallbackTextFile(q))
            continue;
        settings.writeString(kFiles, prefix + QString::number(n), paths[n - 1]);
    }
    settings.save(q.folders.settingsFile());
}

void pushFront(QStringList& list, const QString& path, int limit)
{
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > limit)
        list.removeLast();
}

} // namespace

QString FallbackTextFile(const Quillmark& q)
{
    return q.folders.WorkFolder + QStringLiteral("/Quillmark_E.txt");
}

QStringList RecentMenuCaptions(const QStringList& paths)
{
    QStringList captions;
    for (int i = 0; i < paths.size(); ++i)
        captions.append(QStringLiteral("%1.  %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
    return captions;
}

void BuildRecentTextMenu(Quillmark& q, IniFile& settings)
{
    q.RecentTextFiles = readList(settings, QStringLiteral("TextFile"), SettingsState::kRecentListLength);
    if (q.RecentTextFiles.isEmpty()) {
        writeFileAtomically(FallbackTextFile(q), encodeLines(q.SourceLines));
        q.RecentTextFiles.append(FallbackTextFile(q));
    }
    q.RecentTextInUse = 0;
    q.CurrentTextFile = q.RecentTextFiles.first();
}

void BuildRecentExclusionMenu(Quillmark& q, IniFile& settings)
{
    q.RecentExclusionFiles = readList(settings, QStringLiteral("ExclusionFile"), 10);
    q.RecentExclusionInUse = -1;
}

void PushRecentTextFile(Quillmark& q, const QString& path)
{
    pushFront(q.RecentTextFiles, path, SettingsState::kRecentListLength);
    q.RecentTextInUse = 0;
    writeList(q, QStringLiteral("TextFile"), q.RecentTextFiles, static_cast<int>(q.RecentTextFiles.size()));
}

void PushRecentExclusionFile(Quillmark& q, const QString& path)
{
    pushFront(q.RecentExclusionFiles, path, SettingsState::kRecentListLength);
    q.RecentExclusionInUse = 0;
    writeList(q, QStringLiteral("ExclusionFile"), q.RecentExclusionFiles,
              static_cast<int>(q.RecentExclusionFiles.size()));
}

void ReOpenTextFile(Quillmark& q, int k)
{
    if (k < 0 || k >= q.RecentTextFiles.size())
        return;
    q.RecentTextInUse = k;
    q.CurrentTextFile = q.RecentTextFiles[k];
    ReadText(q, q.CurrentTextFile);
    q.EditBox.setChecked(false);
    if (q.RecentTextFiles.size() > 1 && k > 0) {
        const QString path = q.RecentTextFiles.takeAt(k);
        q.RecentTextFiles.prepend(path);
        q.RecentTextInUse = 0;
        writeList(q, QStringLiteral("TextFile"), q.RecentTextFiles, k + 1);
    }
}

void AddRecentTextFile(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open new text file");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt|All files|*.*");
    request.initialFolder = q.folders.MyDocumentsFolder;
    const auto choice = q.host().openFileDialog(request);
    if (!choice)
        return;
    const int existing = static_cast<int>(q.RecentTextFiles.indexOf(choice->path));
    if (existing >= 0) {
        ReOpenTextFile(q, existing);
        return;
    }
    PushRecentTextFile(q, choice->path);
    ReOpenTextFile(q, 0);
}

} // namespace qm
