#include "core/lang/language_file.h"

#include "core/lang/caption_table.h"
#include "core/shell/messages.h"
#include "core/shell/program_folders.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace qm {

QString LanguageFilePath(const Quillmark& q)
{
    return q.folders.LanguagesFolder + u'/' + q.LanguageName + QStringLiteral(".lan");
}

int BoldBtnWidth(const LanguageTexts& texts)
{
    return 13 * static_cast<int>(texts.interface(2).size());
}

int ItalicBtnWidth(const LanguageTexts& texts)
{
    return 8 * static_cast<int>((texts.interface(4) + u' ').size());
}

namespace {

void applyCaptionTable(Quillmark& q)
{
    for (const CaptionPair& p : MainCaptionTable())
        if (Control* c = q.findControl(QLatin1String(p.control))) {
            if (auto* label = dynamic_cast<Label*>(c))
                label->setText(q.lang.slot(p.slot));
            else
                c->setCaption(q.lang.slot(p.slot));
        }
}

void applyBuiltCaptions(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    q.BoldBtn.setCaption(t.interface(2) + u' ');
    q.ItalicBtn.setCaption(t.interface(4) + u' ');
    q.RBMask1.setCaption(t.interface(58) + QStringLiteral(" 1"));
    q.RBMask2.setCaption(t.interface(58) + QStringLiteral(" 2"));
}

// Captions whose text depends on what the program is doing: a language change
// must not make a running supersize job look stopped, turn the educational start
// button back into the normal one, or hide an active exclusion list.
void applyStateCaptions(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    if (q.SuperRunning)
        q.SuperStartBtn.setCaption(t.temporary(1));
    if (q.CBEducat.checked() && q.FirstActivationDone)
        q.StartBtn.setCaption(t.educational(2));
    if (!q.ExclusionsActive)
        q.ExclPanel.setText(t.interface(144));
    if (!q.RunInProgress && !q.ProgressRunning)
        q.StatusPanel.setText(t.interface(61));
}

void applySizingLists(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    QStringList methods;
    for (int k = 75; k <= 78; ++k)
        methods.append(t.interface(k) + u' ' + t.interface(79));
    for (int k = 75; k <= 78; ++k)
        methods.append(t.interface(k) + u' ' + t.interface(80));
    methods.append(t.interface(81));
    q.SizeEngineBox.setItems(methods);

    QStringList quality;
    for (int k = 178; k <= 183; ++k)
        quality.append(t.interface(k));
    q.QualityBox.setItems(quality);

    QStringList optim;
    for (int k = 204; k <= 206; ++k)
        optim.append(t.interface(k));
    q.OptimBox.setItems(optim);

    // Every read selects these entries, whatever the user had chosen.
    q.SizeEngineBox.setItemIndex(1);
    q.QualityBox.setItemIndex(4);
    q.OptimBox.setItemIndex(1);
}

} // namespace

namespace {

// Why an existing language file cannot serve, or empty: it cannot be read, or
// it holds none of the sections of a language file (binary garbage, another file).
QString languageFileDamage(const QString& path, IniFile& file)
{
    QString error;
    if (!file.load(path, &error))
        return error;
    for (const char* section : {"interface", "messages", "temporary", "educational", "printer", "hints"})
        if (file.hasSection(QLatin1String(section)))
            return {};
    return QStringLiteral("it has none of the sections of a language file");
}

// The English file as installed with the program, for a damaged language file.
IniFile installedEnglish()
{
    IniFile file;
    for (const QString& folder : InstalledResourceFolders())
        if (file.load(folder + QStringLiteral("/languages/English.lan")))
            break;
    return file;
}

} // namespace

void ReadLanguageFile(Quillmark& q)
{
    IniFile file;
    const QString path = LanguageFilePath(q);
    // A missing file leaves every text empty; a damaged one is named, and the
    // installed English texts stand in for it (its own texts cannot say so).
    if (QFileInfo::exists(path)) {
        const QString damage = languageFileDamage(path, file);
        if (!damage.isEmpty()) {
            file = installedEnglish();
            MessageDlg(q,
                       QStringLiteral("The language file \"%1\" is damaged (%2); the English texts are used.")
                           .arg(path, damage),
                       MessageKind::Warning, MessageButtons::Ok);
        }
    }
    q.lang.load(file);
    applyCaptionTable(q);
    applyBuiltCaptions(q);
    applyStateCaptions(q);
    applySizingLists(q);
}

void ApplyMainHints(Quillmark& q)
{
    for (const HintPair& p : MainHintTable())
        if (Control* c = q.findControl(QLatin1String(p.control)))
            c->setHint(q.lang.hint(p.hint));
}

} // namespace qm
