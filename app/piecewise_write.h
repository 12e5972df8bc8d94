// Writing a block of any size to a C stream.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace quillstem {

// Each call to the C runtime gets at most this much. Wine's runtime fails a
// single write of more than 2,147,483,647 bytes, and a console line repeats
// a declarations line, which has no length limit; a megabyte per call costs
// nothing measurable next to the copy of the bytes themselves.
constexpr std::size_t kWritePiece = std::size_t{1} << 20;

// True when every byte was written; stops at the first piece that fails.
bool WriteInPieces(std::FILE* stream, std::string_view bytes);

}  // namespace quillstem
