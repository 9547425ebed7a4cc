#include "cli/commands/commands.h"
#include "cli/session.h"
#include "core/shell/activation.h"

namespace qm::cli {

namespace {

// The kinds of control that --set sets and a project or the settings keep;
// labels, buttons, menu commands, grids, lists and pictures are left out.
bool isSetting(const Control& c)
{
    return dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c) ||
           dynamic_cast<const ComboBox*>(&c) || dynamic_cast<const Slider*>(&c) ||
           dynamic_cast<const NumberField*>(&c) || dynamic_cast<const EditField*>(&c) ||
           dynamic_cast<const ColourSwatch*>(&c) || dynamic_cast<const HsvBox*>(&c);
}

// What --set takes for the control: its range, or the form of its value.
QString rangeOf(const Control& c)
{
    if (const auto* s = dynamic_cast<const Slider*>(&c))
        return QStringLiteral("%1 to %2").arg(s->min()).arg(s->max());
    if (const auto* n = dynamic_cast<const NumberField*>(&c))
        return QStringLiteral("%1 to %2").arg(n->min()).arg(n->max());
    if (const auto* b = dynamic_cast<const ComboBox*>(&c))
        return b->count() > 0 ? QStringLiteral("entry 0 to %1").arg(b->count() - 1) : QStringLiteral("no entries yet");
    if (dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const RadioButton*>(&c))
        return QStringLiteral("1 or 0");
    if (dynamic_cast<const ColourSwatch*>(&c))
        return QStringLiteral("#rrggbb");
    if (dynamic_cast<const HsvBox*>(&c))
        return QStringLiteral("hue,sat,val (0-359,0-99,0-99)");
    return QStringLiteral("a text");
}

// The value as --set takes it back; colours as #rrggbb rather than a number.
QString valueOf(const Control& c)
{
    if (const auto* swatch = dynamic_cast<const ColourSwatch*>(&c)) {
        const quint32 rgb = swatch->colour();
        if (rgb >> 24)
            return QStringLiteral("(system colour)");
        return QStringLiteral("#%1%2%3")
            .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
            .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    }
    if (dynamic_cast<const EditField*>(&c))
        return u'"' + c.valueText() + u'"';
    return c.valueText();
}

// What the window shows for the control, in the current language: its caption,
// or its hint where it has no caption of its own (sliders, lists).
QString shownText(const Control& c)
{
    const QString caption = c.caption().trimmed();
    return caption.isEmpty() ? c.hint().trimmed() : caption;
}

} // namespace

QString controlsHelp()
{
    return QStringLiteral("Usage: quillmark-cli controls [WORD] [options]\n"
                          "Lists the controls that --set can set: the name, the kind, the range or the numbered\n"
                          "entries, the value after start-up (the settings file, the default project and the last\n"
                          "text read, then the --set options), and what the window shows for it in the current\n"
                          "language: its caption, or its hint where it has no caption. The range of the amount\n"
                          "of words follows the text; render reads its --text first.\n"
                          "With WORD, only the controls whose name or shown text contains WORD (any case).\n\n"
                          "Example: quillmark-cli controls video\n\n") +
           commonOptionsHelp();
}

int runControls(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args);
    if (!session.ok() || !checkNoUnknownOptions(args))
        return 2;
    const QStringList words = args.positional();
    if (words.size() > 1) {
        printError(QStringLiteral("controls takes at most one WORD (see --help)"));
        return 2;
    }
    // The window as a person first sees it: the last text read, so that the
    // ranges that follow the text (the amount of words) are those of a start.
    FormActivate(session.q(), InternetProbe::Skip);
    if (!session.applySettings())
        return 2;
    const QString word = words.value(0);
    int listed = 0;
    for (const Control* c : session.q().allControls()) {
        if (!isSetting(*c))
            continue;
        const QString shown = shownText(*c);
        if (!word.isEmpty() && !c->name().contains(word, Qt::CaseInsensitive) &&
            !shown.contains(word, Qt::CaseInsensitive))
            continue;
        ++listed;
        printLine(QStringLiteral("%1  %2  %3  = %4%5")
                      .arg(c->name(), -16)
                      .arg(QLatin1String(c->kind()), -12)
                      .arg(rangeOf(*c), -18)
                      .arg(valueOf(*c))
                      .arg(shown.isEmpty() ? QString() : QStringLiteral("  \"%1\"").arg(shown)));
        if (const auto* box = dynamic_cast<const ComboBox*>(c))
            for (int i = 0; i < box->count(); ++i)
                printLine(QStringLiteral("      %1  %2").arg(i, 3).arg(box->item(i)));
    }
    if (listed == 0) {
        printError(QStringLiteral("no control's name or text contains \"%1\"").arg(word));
        return 1;
    }
    return 0;
}

} // namespace qm::cli
