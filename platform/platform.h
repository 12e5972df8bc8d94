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

// Makes a write the system refuses fail as a write, instead of ending the
// process on the spot with no message and an output left uncut: a pipe whose
// reader has gone (as in `... | true`), a file that would grow past the
// process's file-size limit. Called first thing at start-up.
void RefuseWritesWithoutSignals();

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

// Memory for what lives until the process ends (the records and their
// texts), in the blocks that suit the system best. The driver makes it the
// default memory resource before anything is read.
std::pmr::memory_resource& LongLivedMemory();

// Makes the folder that holds the running executable the working directory,
// so that input and outputs are found next to the program wherever it was
// started from, however long its path. False when the executable's path
// cannot be had or its folder cannot be entered: the run must then touch no
// file at all, since the launch folder's files are not the program's. A path
// with no folder in it (see ExecutableFolder) leaves the working directory
// as it was, and counts as entered. Throws std::bad_alloc when memory runs
// out, the system's own included (ENOMEM): that is no verdict on the folder.
bool EnterExecutableFolder();

// Which file an open stream is, whatever name or link it was opened by: two
// names of one file give equal identities.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct ReadableFile {
  std::FILE* stream;
  std::uint64_t size;
  // Nothing where the file system cannot tell.
  std::optional<FileIdentity> identity;
};

struct WritableFile {
  std::FILE* stream;
  std::optional<FileIdentity> identity;
  // A file on disk, written over from its start: what its earlier contents
  // had beyond the new ones must be cut off (CutAtWrittenEnd) before it is
  // closed. Devices and pipes have no earlier contents.
  bool writtenOver = false;
};

// Why OpenRegularFileForReading gave no file.
enum class ReadFailure {
  // Nothing by that name, or nothing a file can be read from (a folder, a
  // pipe, a device).
  kNoFile,
  // A file that is there but refused to open: no permission, no descriptor
  // left, held by a program that shares no reading.
  kRefused,
};

struct ReadOpening {
  std::optional<ReadableFile> file;
  ReadFailure failure = ReadFailure::kNoFile;  // when there is no file
};

// Opens a regular file for binary reading. Never waits for a pipe's writer.
// Throws std::bad_alloc when memory runs out while the file is opened (the
// stream's own record, or the system's memory): the file did not refuse.
ReadOpening OpenRegularFileForReading(TextView name);

// Opens a file for binary writing at its start, creating it when missing
// (but never through a symbolic link that leads nowhere, which would create
// a file wherever the link points): it stays held against other runs of the
// converter until the stream is closed. The file is not emptied: its earlier
// bytes are written over and the rest cut off at the end (CutAtWrittenEnd).
// Emptying first cost more than all of the writing on a second run over the
// same declarations, and a killed run leaves a damaged file either way.
// While another run holds it, waits for it to be let go (up to
// kOutputWaitSeconds). Gives nothing
// when the file cannot be opened, when the wait runs out, or when the file is
// one of `taken` under another name (the input, which emptying would
// destroy, or an output already open). Throws std::bad_alloc when memory
// runs out while the file is opened: the file is then left as it was (a
// missing one may have been created, empty).
std::optional<WritableFile> OpenOutputExclusively(TextView name, std::span<const FileIdentity> taken);

// Cuts a file opened by OpenOutputExclusively where the bytes written so far
// end, after handing it every byte the stream buffers. False when that
// fails: the file may still hold earlier bytes after the new ones.
bool CutAtWrittenEnd(std::FILE* stream);

// Long enough for another run to write even very large outputs; short
// enough that a run stuck elsewhere (its console blocked, say) does not hold
// this one for ever.
inline constexpr int kOutputWaitSeconds = 120;

// Shows, in one box the user must dismiss, the console lines of a run that
// had no standard output, in the order they were said. Only called when
// HasStandardOutput() is false.
void ShowConsoleLines(std::span<const Text> lines);

// Tells the user the run is over and waits until they acknowledge it.
void ShowCompletionNotice(TextView notice);

}  // namespace quillstem::platform
