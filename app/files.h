// The run's files on disk, next to the executable: the declarations file and
// the two outputs, as C streams.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "app/conversion.h"
#include "platform/platform.h"

namespace quillstem {

class FilesInWorkingFolder : public ConversionFiles {
 public:
  // Nothing when there is no file by that name or it is not a regular file
  // (a folder, a pipe, a device). Throws FatalError("Error reading from
  // stream") when a regular file is there but refuses to open, as its reads
  // do when the file cannot be read.
  std::unique_ptr<DeclarationsSource> OpenDeclarations() override;
  // Nothing when the output cannot be opened, or when it is the declarations
  // file or the other output under another name (a link): emptying it would
  // lose the input, writing it twice would mix the outputs.
  // Memory running out while either is opened throws std::bad_alloc, with
  // the file closed again.
  std::unique_ptr<OutputSink> OpenOutput(TextView name) override;

 private:
  // The files this run reads or writes: the declarations file's identity is
  // taken while it is open, since by the time the outputs are opened it is
  // closed again.
  std::vector<platform::FileIdentity> taken_;
};

}  // namespace quillstem
