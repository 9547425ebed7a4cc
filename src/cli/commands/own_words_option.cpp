/*
 * Fills the own-words grid from a file and switches the program over to it, and supplies the help
 * text for the option.
 */
#include "cli/commands/own_words_option.h"

#include "cli/session.h"
#include "core/edu/own_words.h"
#include "core/state/quillmark.h"

namespace qm::cli {

bool useOwnWordsFile(Quillmark& q, const QString& path)
{
    QString error;
    if (!ReadOwnWordsFile(q, path, &error)) {
        printError(error);
        return false;
    }
    // The box is checked only after the file was read. When reading fails it keeps its state and
    // the caller gets false, with the reason already printed.
    q.CBUseEduText.setChecked(true);
    return true;
}

QString ownWordsOptionHelp()
{
    // The sizes follow from the text's own figures: 5 x 15 = 75 points for the largest value.
    return QStringLiteral("  --own-words FILE.tsv\n"
                          "                     the pupils' own words instead of a text: one row a line,\n"
                          "                     WORD<TAB>VALUE, at most 50 lines; rows without a word or without a\n"
                          "                     whole number are left out. The values set the sizes: the largest\n"
                          "                     value gets 5 x EduFontSizeBar points (default 15, so 75 pt), the\n"
                          "                     words repeat to 250 entries, each round a little smaller, and\n"
                          "                     EduAmountBar of them are placed (default 80)\n");
}

} // namespace qm::cli
