/*
 * Converts between an enciphered raw data file and its plain lines, using the passphrase held by
 * the session's Quillmark object. Decoding reads and deciphers the lines, parses them only to
 * judge whether they make sense, and prints them; encoding reads a text file, splits it into lines
 * and enciphers them into a new file. Wrong usage ends with 2, failed reading, writing or
 * deciphering with 1.
 */
#include "cli/commands/commands.h"
#include "cli/output_check.h"
#include "cli/session.h"
#include "core/project/raw_data_file.h"
#include "core/project/raw_data_format.h"
#include "platform/text_codec.h"

#include <QFile>

namespace qm::cli {

QString rawHelp()
{
    return QStringLiteral(
               "Usage: quillmark-cli raw decode FILE.dat\n"
               "       quillmark-cli raw encode PLAIN.txt OUT.dat\n"
               "Deciphers a raw data file (the placed words of a picture) and prints its plain\n"
               "lines, or enciphers plain lines into a raw data file. The passphrase is the\n"
               "setting \"RawDataKey\" of the settings file (its default when missing).\n\n")
           + commonOptionsHelp();
}

int runRaw(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok() || !checkNoUnknownOptions(args))
        return 2;
    const QStringList pos = args.positional();
    const QString passphrase = session.q().RawDataPassphrase;
    QString error;
    if (pos.size() == 2 && pos[0] == u"decode") {
        // An empty result means the reading itself failed and error holds the reason. A wrong
        // passphrase can still give lines, which is why they are parsed next.
        const auto lines = ReadRawDataLines(pos[1], passphrase, &error);
        if (!lines) {
            printError(error);
            return 1;
        }
        // Any bytes decipher to something; only lines with a canvas size and
        // word lines that parse are a raw data file. Garbage is not printed.
        const RawDataContent content = ParseRawDataLines(*lines);
        // Being valid is not enough: content without a width or a height is turned down too,
        // before a single line is printed.
        if (!content.valid || !content.width || !content.height) {
            printError(QStringLiteral("\"%1\" cannot be deciphered: it is no raw data file of Quillmark, or it was "
                                      "enciphered with another passphrase")
                           .arg(pos[1]));
            return 1;
        }
        // The deciphered lines are printed as they were read, not rebuilt from the parsed content,
        // so parsing cannot change the output.
        for (const QString& l : *lines)
            printLine(l);
        return 0;
    }
    if (pos.size() == 3 && pos[0] == u"encode") {
        // Only encode writes a file, so only this branch checks its output. Zero means go on;
        // another value becomes the exit code.
        if (const int code =
                checkOutputs({{QStringLiteral("PLAIN.txt"), pos[1]}}, {{QStringLiteral("OUT.dat"), pos[2]}}))
            return code;
        QFile f(pos[1]);
        if (!f.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("cannot read \"%1\": %2").arg(pos[1], f.errorString()));
            return 1;
        }
        // The bytes are decoded to text before they are split. The lines are not parsed here, so
        // their content is judged only when the file is decoded again.
        if (!WriteRawDataLines(pos[2], splitLines(decodeText(f.readAll()).text), passphrase, &error)) {
            printError(error);
            return 1;
        }
        return 0;
    }
    printError(QStringLiteral("raw takes \"decode FILE.dat\" or \"encode PLAIN.txt OUT.dat\" (see --help)"));
    return 2;
}

} // namespace qm::cli
