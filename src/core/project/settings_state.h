#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace qm {

// Preferences of the installation and the recent-file lists.
struct SettingsState {
    static constexpr int kRecentListLength = 8;
    QStringList RecentTextFiles;      // most recent first
    QStringList RecentExclusionFiles; // most recent first
    int RecentTextInUse = 0;          // 0-based entry checked in the menu, -1 none
    int RecentExclusionInUse = -1;
    QString LanguageName = QStringLiteral("English");
    int SkinIndex = 0;
    int CodecIndex = 0;
    bool ShowAdmin = false;
    int Starts = 0;
    int ActualFont = 0;
    QString ProjectName;
    QString RawDataFile;
    // The passphrase of raw data files: a setting ("RawDataKey") whose default
    // is the passphrase every earlier file was written with.
    QString RawDataPassphrase = QStringLiteral("qm7tagloom2cipher");
    // The setting "CommonWords": start with the common-words list of the
    // program's language as the exclusion list (core/text/common_words.h).
    bool CommonWordsAtStart = false;
    std::array<int, 112> ProjectValues{}; // Var1..Var111
};

} // namespace qm
