#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

class Quillmark;

// The public key the program's updates are signed with (Ed25519, PEM). It is
// compiled into the program, so a changed data folder cannot change it; only
// its private half signs updates, and that half is kept by the maker, outside
// the source tree.
QByteArray ShippedUpdateKey();

// The key a downloaded update is checked against: the file named by the
// setting "UpdateKey" when it is set, else the shipped key. Empty with the
// reason in *problem when the named file cannot be read.
QByteArray UpdatePublicKey(const Quillmark& q, QString* problem);

} // namespace qm
