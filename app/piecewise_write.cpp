/*
 * Walks the block with a shrinking view, one bounded fwrite at a time.
 */
#include "app/piecewise_write.h"

#include <algorithm>

namespace quillstem {

bool WriteInPieces(std::FILE* stream, std::string_view bytes) {
  while (!bytes.empty()) {
    // A block of kWritePiece + 5 bytes goes out as one full piece, then 5 bytes.
    const std::size_t piece = std::min(bytes.size(), kWritePiece);
    if (std::fwrite(bytes.data(), 1, piece, stream) != piece) return false;
    bytes.remove_prefix(piece);
  }
  return true;
}

}  // namespace quillstem
