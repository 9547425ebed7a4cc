/*
 * Reads an update page, takes the offer from its tags and decides whether the offered version is
 * newer than the running program. ReadUpdatePage fetches the page, has ParseUpdatePage extract the
 * fields and may move on to one other page before it accepts the result. An offer is complete
 * enough to use only when ok is set, which requires a version. OffersNewerVersion then compares
 * that version part by part as numbers.
 */
#include "core/net/update_page.h"

#include "core/shell/program_version.h"
#include "core/state/quillmark.h"
#include "platform/http_client.h"

#include <QStringList>

#include <algorithm>

namespace qm {

namespace {

// The text between <mxNAME> and </mxNAME>, tags found without regard to case.
QString tagValue(const QString& page, const QString& name)
{
    const QString open = u'<' + name + u'>';
    const QString close = QStringLiteral("</") + name + u'>';
    const qsizetype start = page.indexOf(open, 0, Qt::CaseInsensitive);
    if (start < 0)
        return QString();
    const qsizetype from = start + open.size();
    // The closing tag is searched from behind the opening one, so an earlier stray closing tag is
    // passed over. A tag that is never closed reads the same as a missing one.
    const qsizetype end = page.indexOf(close, from, Qt::CaseInsensitive);
    if (end < 0)
        return QString();
    QString value = page.mid(from, end - from).trimmed();
    // A page written as HTML may carry its addresses with escaped ampersands.
    value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return value;
}

// The value of a version part: its leading digits, 0 when there are none.
qulonglong partValue(const QString& part)
{
    qsizetype digits = 0;
    // Eighteen digits always fit into 64 bits, so the conversion cannot overflow. isDigit also
    // accepts digits of other scripts, which the limit of 128 shuts out. "12b" counts as 12 and
    // "beta" as 0.
    while (digits < part.size() && digits < 18 && part[digits].isDigit() && part[digits].unicode() < 128)
        ++digits;
    return digits ? part.left(digits).toULongLong() : 0;
}

} // namespace

UpdateOffer ParseUpdatePage(const QByteArray& page)
{
    const QString text = QString::fromUtf8(page);
    UpdateOffer offer;
    offer.product = tagValue(text, QStringLiteral("mxProduct"));
    offer.version = tagValue(text, QStringLiteral("mxVersion"));
    offer.download = tagValue(text, QStringLiteral("mxDownload"));
    offer.clientSideName = tagValue(text, QStringLiteral("mxClientSideName"));
    offer.runParameters = tagValue(text, QStringLiteral("mxRunParameters"));
    offer.redirection = tagValue(text, QStringLiteral("mxRedirection"));
    offer.author = tagValue(text, QStringLiteral("mxAuthor"));
    offer.email = tagValue(text, QStringLiteral("mxEmail"));
    return offer;
}

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(u'.');
    const QStringList right = b.trimmed().split(u'.');
    const qsizetype parts = std::max(left.size(), right.size());
    for (qsizetype k = 0; k < parts; ++k) {
        // The shorter version is padded with zeros, so "1.2" equals "1.2.0". Parts compare as
        // numbers, which puts "1.10" above "1.9".
        const qulonglong x = k < left.size() ? partValue(left[k].trimmed()) : 0;
        const qulonglong y = k < right.size() ? partValue(right[k].trimmed()) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

UpdatePageRead ReadUpdatePage(const Quillmark& q, const QString& url)
{
    HttpGetOptions options;
    options.connectTimeoutMs = q.WebTimeoutMs;
    options.totalTimeoutMs = q.WebTimeoutMs;
    options.maxBodyBytes = q.WebMaxBytes;
    UpdatePageRead read;
    QString address = url;
    // One redirection at most: a page that sends on to another that sends on
    // again is a loop.
    for (int hop = 0; hop < 2; ++hop) {
        const HttpResponse response = httpGet(address, options);
        if (!response.completed) {
            read.problem = QStringLiteral("The update page %1 cannot be read: %2").arg(address, response.error);
            return read;
        }
        if (response.status != 200) {
            read.problem = QStringLiteral("The update page %1 answers with status %2.").arg(address).arg(response.status);
            return read;
        }
        // The whole offer is replaced on each pass, so nothing from a redirecting page mixes with
        // the page it points to.
        read.offer = ParseUpdatePage(response.body);
        // A page that names a version is taken as it is, even if it also carries a redirection. On
        // the second pass the condition fails, so a further redirection ends at the missing
        // version check below.
        if (hop == 0 && !read.offer.redirection.isEmpty() && read.offer.version.isEmpty()) {
            address = read.offer.redirection;
            continue;
        }
        break;
    }
    if (read.offer.version.isEmpty()) {
        read.problem = QStringLiteral("The update page %1 names no version (no <mxVersion> tag).").arg(address);
        return read;
    }
    read.ok = true;
    return read;
}

bool OffersNewerVersion(const UpdateOffer& offer)
{
    // Strictly greater, so the version already running is not offered again.
    return CompareVersions(offer.version, QString::fromLatin1(kProgramVersion)) > 0;
}

} // namespace qm
