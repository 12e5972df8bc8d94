// The run's files on disk, next to the executable: the declarations file and
// the two outputs, as C streams.
#pragma once

#include <cstdio>
#include <memory>

#include "app/conversion.h"

namespace quillstem {

class FilesInWorkingFolder : public ConversionFiles {
 public:
  // Nothing when the file cannot be opened or is not a regular file.
  std::unique_ptr<DeclarationsSource> OpenDeclarations() override;
  std::unique_ptr<OutputSink> OpenOutput(TextView name) override;
};

}  // namespace quillstem
