// The few services that differ between Windows and the POSIX stand-in used
// for native builds. Everything else the program does is standard C++.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

#include "text/text.h"

namespace quillstem::platform {

// Makes sure the standard streams are not missing: a stream the launcher
// closed is held by a descriptor that refuses every byte, so that writing to
// it fails as it must, and no output file opened later can take its number
// and receive the console lines.
void GuardStandardStreams();

// Makes the folder that holds the running executable the working directory,
// so that input and outputs are found next to the program wherever it was
// started from. A failure leaves the working directory as it was, unreported.
void EnterExecutableFolder();

// The size of an open file, or nothing when it is not a regular file (a
// folder opened by name, a pipe): such a file is treated as one that failed
// to open.
std::optional<std::uint64_t> RegularFileSize(std::FILE* file);

// Tells the user the run is over and waits until they acknowledge it.
void ShowCompletionNotice(TextView notice);

}  // namespace quillstem::platform
