// Starts a program as a user would and collects what it leaves behind.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// kBrokenPipe: a pipe whose reading end is closed before the program starts,
// as in `program | true` once `true` has ended.
enum class StdoutTarget { kCapture, kDevFull, kClosed, kBrokenPipe };

struct ProcessRequest {
  std::vector<std::string> argv;
  std::filesystem::path workingDirectory;
  // Added to (or, with an empty value, removed from) the inherited environment.
  std::map<std::string, std::optional<std::string>> environment;
  StdoutTarget stdoutTarget = StdoutTarget::kCapture;
  // Standard error as a broken pipe too; nothing of it is captured then.
  bool stderrBrokenPipe = false;
  // Run as this user id instead of ours (root tests that need an ordinary user).
  std::optional<unsigned> userId;
  std::chrono::seconds timeout{60};
};

struct ProcessResult {
  int exitStatus = -1;  // 0..255, or -1 when killed by a signal or the timeout
  bool timedOut = false;
  std::string stdoutBytes;
  std::string stderrBytes;
};

ProcessResult RunProcess(const ProcessRequest& request);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace e2e
