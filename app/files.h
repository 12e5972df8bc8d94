// The run's files on disk, next to the executable: the declarations file and
// the two outputs, as C streams.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "app/conversion.h"
#include "platform/platform.h"

namespace quillstem {

class FilesInWorkingFolder : public ConversionFiles {
 public:
  // Nothing when the file cannot be opened or is not a regular file. Its
  // reads throw FatalError when the file cannot be read.
  std::unique_ptr<DeclarationsSource> OpenDeclarations() override;
  // Nothing when the output cannot be opened, or when it is the declarations
  // file or the other output under another name (a link): emptying it would
  // lose the input, writing it twice would mix the outputs.
  std::unique_ptr<OutputSink> OpenOutput(TextView name) override;

 private:
  // The files this run reads or writes: the declarations file's identity is
  // taken while it is open, since by the time the outputs are opened it is
  // closed again.
  std::vector<platform::FileIdentity> taken_;
};

}  // namespace quillstem
