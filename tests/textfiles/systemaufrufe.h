// The system calls of the file layer as the tests see them. The definitions in
// systemaufrufe.cpp take the place of the C library's in the test program that
// links them and pass every call on to it, except one call a test has chosen to
// fail: a full disk or an I/O error where the machine has none to offer. They
// also count the folders listed.
#pragma once

#include <QByteArray>

namespace systemaufrufe {

enum class Aufruf {
    Write,           // the next write fails
    HalbesWrite,     // the next write writes half its bytes, the one after it fails
    Fdatasync,       // the next fdatasync fails
    CloseNachWrite,  // the next close of the file written last fails (it is closed all the same)
    Rename,          // the next rename fails
    Fsync,           // the next fsync fails
};

/// Makes the next call of `aufruf` fail with the error number `fehler`.
void Stoeren(Aufruf aufruf, int fehler);

/// True when the failure chosen by Stoeren has happened; ends it either way.
bool Ausgeloest();

/// How often a folder whose path ends in `ende` has been opened for listing.
int Listungen(const QByteArray& ende);

}  // namespace systemaufrufe
