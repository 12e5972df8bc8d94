// A fatal error travels as an exception up to the driver, which alone prints
// it and ends the process; everything below stays testable in-process.
#pragma once

#include <exception>

#include "text/text.h"

namespace quillstem {

inline constexpr TextView kStreamWriteError = "Error writing to stream";
inline constexpr TextView kStreamReadError = "Error reading from stream";
inline constexpr TextView kOutOfMemory = "Out of memory";
// The executable's own folder could not be found or entered.
inline constexpr TextView kFolderError = "Error entering the program's folder";

class FatalError : public std::exception {
 public:
  explicit FatalError(Text message) : message_(std::move(message)) {}
  explicit FatalError(TextView message) : message_(message) {}
  const Text& message() const { return message_; }
  const char* what() const noexcept override { return "quillstem fatal error"; }

 private:
  Text message_;
};

}  // namespace quillstem
