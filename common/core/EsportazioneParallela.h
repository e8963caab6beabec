#pragma once
// The export's rows encoded in parts on several threads while the file is
// written, in the rows' order.

#include "common/core/BloccoByte.h"
#include "common/core/Parallelo.h"

// Rows encoded per part, each part handed to the file in one write: about two
// megabytes for the product export (1.6 to 1.9 MB).
inline constexpr int kRighePerParte = 1024;

// Encodes rows da to a - 1 at the end of the block. Called from several
// threads at once, for different parts.
using CodificaRighe = TFunzioneCondivisa<void(TBloccoByte& b, int da, int a)>;
// Hands the block's bytes to the file and empties it. Called by one thread at
// a time, the blocks in the rows' order.
using ScriviBlocco = TFunzioneCondivisa<void(TBloccoByte& b)>;

// The rows 0 to righe - 1 in parts of kRighePerParte, encoded on up to `fili`
// threads (InParallelo), each part into a block, and written in their order:
// the thread that ends the part next in line writes it and the ready ones
// after it, while the others encode on. A part waits to begin while the
// blocks before it would be more than two per thread, so few are held at
// once; when a part before it fails, the wait ends with the runner's stop. A
// failure (of `codifica` or of `scrivi`) is thrown, the first in the file's
// order.
void RigheInParti(int righe, int fili, CodificaRighe codifica, ScriviBlocco scrivi);
