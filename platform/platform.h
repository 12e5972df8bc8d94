// The few services that differ between Windows and the POSIX stand-in used
// for native builds. Everything else the program does is standard C++.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory_resource>
#include <optional>
#include <span>

#include "text/text.h"

namespace quillstem::platform {

// Makes sure the standard streams are not missing: a stream the launcher
// closed is held by a descriptor that refuses every byte, so that writing to
// it fails as it must, and no output file opened later can take its number
// and receive the console lines.
void GuardStandardStreams();

// Whether the launcher handed the process a standard output at all. A
// windowed program started from Explorer (a double-click) gets none, and
// then console lines have nowhere to go; a stream that was supplied but
// refuses bytes is a different thing and still counts as supplied. Asked
// once, at start-up, after GuardStandardStreams.
bool HasStandardOutput();

// Makes the folder that holds the running executable the working directory,
// so that input and outputs are found next to the program wherever it was
// started from. A failure leaves the working directory as it was, unreported.
void EnterExecutableFolder();

// The size of an open file, or nothing when it is not a regular file (a
// folder opened by name, a pipe): such a file is treated as one that failed
// to open.
std::optional<std::uint64_t> RegularFileSize(std::FILE* file);

// Memory for what lives until the process ends, in the blocks that suit the
// system best. The driver makes it the default memory resource, so that the
// record list's arena grows from it.
std::pmr::memory_resource& LongLivedMemory();

// Shows, in one box the user must dismiss, the console lines of a run that
// had no standard output, in the order they were said. Only called when
// HasStandardOutput() is false.
void ShowConsoleLines(std::span<const Text> lines);

// Tells the user the run is over and waits until they acknowledge it.
void ShowCompletionNotice(TextView notice);

}  // namespace quillstem::platform
