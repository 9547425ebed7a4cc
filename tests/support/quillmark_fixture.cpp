#include "support/quillmark_fixture.h"

#include "core/shell/startup.h"

#include <QFile>

namespace qm::test {

void QuillmarkFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    m_q = std::make_unique<Quillmark>(host);
    m_q->rng.fixSeed(1);
    QString error;
    ASSERT_TRUE(StartCore(*m_q, &error)) << error.toStdString();
}

QString QuillmarkFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString p = path(name);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

} // namespace qm::test
