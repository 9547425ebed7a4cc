// What the update page says is used with care: the file's name never leaves
// the download folder, and its run parameters become an argument list that no
// shell ever reads.

#include "core/net/update_download.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(UpdateDownload, TheFileNameStaysInTheDownloadFolder)
{
    // Only the last part of a given name counts, so leading folders and outer blanks fall away. If
    // that part is empty or "..", the name comes from the download address without its query:
    // quill.run?build=7 gives quill.run. When the address has no file name either, the result is
    // empty, so a caller must be ready for that.
    const struct {
        const char* clientSideName;
        const char* download;
        const char* name;
    } cases[] = {
        {"quillmark-setup.run", "https://quillmark.example/get/x.bin", "quillmark-setup.run"},
        {" quillmark-setup.run ", "https://quillmark.example/get/x.bin", "quillmark-setup.run"},
        {"../../.profile", "https://quillmark.example/get/x.bin", ".profile"},
        {"/usr/bin/quillmark", "https://quillmark.example/get/x.bin", "quillmark"},
        {"folder/", "https://quillmark.example/get/x.bin", "x.bin"},
        {"..", "https://quillmark.example/get/x.bin", "x.bin"},
        {"", "https://quillmark.example/get/quill.run?build=7", "quill.run"},
        {"", "https://quillmark.example/", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientSideName);
        UpdateOffer offer;
        offer.clientSideName = QLatin1String(c.clientSideName);
        offer.download = QLatin1String(c.download);
        EXPECT_EQ(UpdateFileName(offer), QLatin1String(c.name));
    }
}

TEST(UpdateDownload, RunParametersAreSplitIntoArgumentsNotGivenToAShell)
{
    // Blanks separate arguments, and double quotes hold one together and are then dropped.
    // Everything else is plain text: "--now;" keeps its semicolon, and $(reboot), the backquotes
    // and > come out as literal arguments. Empty parameters give an empty list, not one empty
    // argument.
    const struct {
        const char* parameters;
        QStringList arguments;
    } cases[] = {
        {"", {}},
        {"--quiet", {"--quiet"}},
        {"--dir \"/opt/Quill mark\" --quiet", {"--dir", "/opt/Quill mark", "--quiet"}},
        {"--now; rm -rf ~", {"--now;", "rm", "-rf", "~"}},
        {"$(reboot) `id` > /tmp/x", {"$(reboot)", "`id`", ">", "/tmp/x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        UpdateOffer offer;
        offer.runParameters = QLatin1String(c.parameters);
        EXPECT_EQ(UpdateRunArguments(offer), c.arguments);
    }
}

} // namespace
} // namespace qm
