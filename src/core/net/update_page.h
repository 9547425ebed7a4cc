#pragma once

// The maker's update page: a web page that states what it offers in tags,
// <mxVersion>5.1.0.3</mxVersion> and the like, anywhere in its text.

#include "core/net/net_state.h"

#include <QByteArray>
#include <QString>

namespace qm {

class Quillmark;

// The facts of an update page: the text between <mxNAME> and </mxNAME> for each
// tag (names compared without regard to case), the first one of each, without
// the blanks around it. A tag that is missing or not closed gives an empty value.
UpdateOffer ParseUpdatePage(const QByteArray& page);

// Compares two versions as dotted numbers, part by part from the left, each
// part by its value ("5.10" is newer than "5.9", "5.0" equals "5.0.0"); a
// missing part counts as 0 and so does a part without leading digits; what
// follows a part's digits ("3-beta") is not compared. Negative when `a` is
// older, 0 when equal, positive when newer.
int CompareVersions(const QString& a, const QString& b);

// The outcome of reading the update page.
struct UpdatePageRead {
    bool ok = false;  // the page was read and names a version
    UpdateOffer offer;
    QString problem;  // what stood in the way, when not ok: names the page
};

// Reads the update page `url` (and, when it names a redirection, the page it
// names instead, once) within the program's web time-out and size cap. A page
// that cannot be read, answers with another status than 200 or names no
// version is not ok.
UpdatePageRead ReadUpdatePage(const Quillmark& q, const QString& url);

// Whether `offer` is newer than this program.
bool OffersNewerVersion(const UpdateOffer& offer);

} // namespace qm
