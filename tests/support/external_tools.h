#pragma once

// The programs some tests run to check written files from outside (PDF tools,
// an SVG renderer, a video prober, the OpenSSL command line). scripts/setup
// installs them, so a missing one is a broken machine, not a reason to skip:
// the test fails and names the package that brings it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qm::test {

// Success when `program` is on the PATH; otherwise a failure that says which
// Debian package provides it. Use as ASSERT_TRUE(ToolInstalled(...)).
::testing::AssertionResult ToolInstalled(const QString& program);

struct ToolRun {
    int exitCode = -1; // -1 when the program is missing, could not start, crashed or did not end
    QByteArray out;
    QString err;
};

// Runs `program` with `args`, writes `input` to its standard input and waits
// up to two minutes for it. A missing program fails the calling test.
ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input = {});

} // namespace qm::test
