#pragma once
// What the user is told about a failure: which file, and why, in plain
// Italian. The messages keep their own first words and add this.

#include <QString>
#include <exception>

// `File "Magazzino.pro": spazio esaurito sul disco.` for a failure of a
// data file or of the password store (the file's name, without its folder:
// every file lives in the program's folder); for any other failure the
// reason alone.
QString DescrizioneGuasto(const std::exception& e);
// The reason alone, as DescrizioneGuasto gives it.
QString MotivoGuasto(const std::exception& e);
// The same from a file's path and a reason.
QString DescrizioneGuasto(const QString& file, const QString& motivo);
// The same for a failure caught and kept; empty when there is none.
QString DescrizioneGuasto(const std::exception_ptr& guasto);
