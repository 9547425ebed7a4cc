#include "core/lang/language_file.h"

#include "core/lang/caption_table.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

namespace qm {

QString LanguageFilePath(const Quillmark& q)
{
    return q.folders.LanguagesFolder + u'/' + q.LanguageName + QStringLiteral(".lan");
}

namespace {

void applyBuiltCaptions(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    const QString bold = t.interface(2) + u' ';
    q.BoldBtn.setCaption(bold);
    q.ItalicBtn.setCaption(t.interface(4) + u' ');
    q.RBMask1.setCaption(t.interface(58) + QStringLiteral(" 1"));
    q.RBMask2.setCaption(t.interface(58) + QStringLiteral(" 2"));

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

void ReadLanguageFile(Quillmark& q)
{
    IniFile file;
    file.load(LanguageFilePath(q)); // a missing file leaves every text empty
    q.lang.load(file);
    for (const CaptionPair& p : MainCaptionTable())
        if (Control* c = q.findControl(QLatin1String(p.control))) {
            if (auto* label = dynamic_cast<Label*>(c))
                label->setText(q.lang.slot(p.slot));
            else
                c->setCaption(q.lang.slot(p.slot));
        }
    applyBuiltCaptions(q);
}

void ApplyMainHints(Quillmark& q)
{
    for (const HintPair& p : MainHintTable())
        if (Control* c = q.findControl(QLatin1String(p.control)))
            c->setHint(q.lang.hint(p.hint));
}

} // namespace qm
