// A fatal error travels as an exception up to the driver, which alone prints
// it and ends the process; everything below stays testable in-process.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace quillstem {

inline constexpr std::string_view kStreamWriteError = "Error writing to stream";
inline constexpr std::string_view kStreamReadError = "Error reading from stream";
inline constexpr std::string_view kOutOfMemory = "Out of memory";
// The executable's own folder could not be found or entered.
inline constexpr std::string_view kFolderError = "Error entering the program's folder";

// The message is a text of the converter's (text/text.h), one byte per code.
class FatalError : public std::exception {
 public:
  explicit FatalError(std::string message) : message_(std::move(message)) {}
  explicit FatalError(std::string_view message) : message_(message) {}
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return "quillstem fatal error"; }

 private:
  std::string message_;
};

}  // namespace quillstem
