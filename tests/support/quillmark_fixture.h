#pragma once

#include "core/state/quillmark.h"
#include "support/scripted_host.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qm::test {

// A started program state on a scripted host, with its own data folder laid
// down from the installed resources (without the default project and the
// common-words list of the first start) and a fixed random seed. The data,
// documents and work folders live inside the test's scratch folder `dir`.
class QuillmarkFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Waits for the internet probes a test started: a probe still in the web
    // library when the test program ends would run into the library's clean-up.
    void TearDown() override;

    Quillmark& q() { return *m_q; }
    ScriptedHost host;
    QTemporaryDir dir; // a scratch folder for the test's own files
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes `bytes` to a file in the scratch folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;

private:
    std::unique_ptr<Quillmark> m_q;
};

} // namespace qm::test
