// Everything a run leaves behind, checked whole in one place: exit status,
// both streams, both outputs and the declarations file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "sandbox.h"

namespace e2e {

struct ExpectedRun {
  int exitStatus = 0;
  // As the program writes it; Windows text mode is allowed for.
  std::string stdoutBytes;
  std::string stderrBytes;
  // Nothing: the file must not exist.
  std::optional<std::string> glue;
  std::optional<std::string> module;
  // What the declarations file must still hold; nothing: not checked here.
  std::optional<std::string> declarations;
};

inline void ExpectOutput(const Sandbox& sandbox, std::string_view name, const std::optional<std::string>& expected) {
  const std::filesystem::path file = sandbox.programFolder() / name;
  if (!expected) {
    EXPECT_FALSE(std::filesystem::exists(file)) << name << " should not exist";
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << name << " is missing";
  const std::string actual = ReadBytes(file);
  // Reported by size only when large: megabytes of bytes say nothing.
  if (actual.size() + expected->size() > 100000) {
    EXPECT_TRUE(actual == *expected) << name << ": " << actual.size() << " bytes, expected " << expected->size();
  } else {
    EXPECT_EQ(actual, *expected) << name;
  }
}

inline void ExpectRun(const Sandbox& sandbox, const ProcessResult& result, const ExpectedRun& expected) {
  ASSERT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, expected.exitStatus);
  const std::string stdoutBytes = TheConverter().ConsoleBytes(expected.stdoutBytes);
  if (stdoutBytes.size() > 100000) {
    EXPECT_TRUE(result.stdoutBytes == stdoutBytes)
        << "stdout: " << result.stdoutBytes.size() << " bytes, expected " << stdoutBytes.size();
  } else {
    EXPECT_EQ(result.stdoutBytes, stdoutBytes);
  }
  EXPECT_EQ(result.stderrBytes, expected.stderrBytes);
  ExpectOutput(sandbox, kGlueName, expected.glue);
  ExpectOutput(sandbox, kBindingName, expected.module);
  if (expected.declarations) {
    EXPECT_EQ(ReadBytes(sandbox.programFolder() / kDeclarationsName), *expected.declarations) << "input was modified";
  }
}

}  // namespace e2e
