#include "core/lang/language_menu.h"

#include "core/colour/colour_variation.h"
#include "core/colour/personal_colours.h"
#include "core/lang/language_file.h"
#include "core/mask/mask_library.h"
#include "core/output/video_plan.h"
#include "core/state/quillmark.h"
#include "core/type/bend_controls.h"

#include <QDir>

namespace qm {

QStringList LanguageList(const QString& folder)
{
    const QDir dir(folder);
    const QStringList files =
        dir.entryList({QStringLiteral("*.lan")}, QDir::Files | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& f : files)
        names.append(f.chopped(4));
    return names;
}

std::vector<LanguageMenuItem> BuildLanguageMenu(const Quillmark& q)
{
    std::vector<LanguageMenuItem> menu;
    const QStringList names = LanguageList(q.folders.LanguagesFolder);
    for (qsizetype i = 0; i < names.size(); ++i)
        menu.push_back({names[i], QStringLiteral("%1.  %2").arg(i + 1).arg(names[i]), names[i] == q.LanguageName});
    return menu;
}

namespace {

// Keeps the start-up-finished flag off while the language changes, so that the
// handlers that wait for it do nothing meanwhile; sets it again on every way out.
class StartupPause {
public:
    explicit StartupPause(Quillmark& q) : m_q(q) { m_q.StartupFinished = false; }
    ~StartupPause() { m_q.StartupFinished = true; }
    StartupPause(const StartupPause&) = delete;
    StartupPause& operator=(const StartupPause&) = delete;

private:
    Quillmark& m_q;
};

} // namespace

bool ReloadLanguage(Quillmark& q, std::vector<LanguageMenuItem>& menu, int position)
{
    if (position < 0 || position >= static_cast<int>(menu.size()))
        return false;
    for (size_t i = 0; i < menu.size(); ++i)
        menu[i].checked = (static_cast<int>(i) == position);
    q.LanguageName = menu[static_cast<size_t>(position)].name;
    StartupPause pause(q);
    ReadLanguageFile(q);
    ApplyMainHints(q);
    SizeShapeChange(q, nullptr);
    // The captions other handlers built with numbers in them: in the new
    // language at once, not only at their next change.
    VidBarChange(q, nullptr);
    ShowVariationLabels(q);
    ShowCustomColourCount(q);
    ShowBendLabels(q);
    if (q.LineCount > 0)
        q.Label3.setText(q.lang.interface(19) + QStringLiteral(": %1").arg(q.LineCount));
    return true;
}

} // namespace qm
