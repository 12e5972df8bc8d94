// End-to-end tests of the converter as users run it.
//   e2e_tests --exe=PATH [--wine-prefix=DIR [--wine=LOADER] [--file-holder=EXE]]
// With --wine-prefix, PATH is the Windows build and every run goes through
// Wine; EXE holds files open with Windows share modes (file_holder.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "sandbox.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  e2e::Converter converter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--exe=")) converter.executable = arg.substr(6);
    if (arg.starts_with("--wine-prefix=")) converter.winePrefix = arg.substr(14);
    if (arg.starts_with("--wine=")) converter.wineLoader = arg.substr(7);
    if (arg.starts_with("--file-holder=")) converter.fileHolder = arg.substr(14);
  }
  // Listing the tests needs no program; running them does.
  if (!testing::GTEST_FLAG(list_tests)) {
    if (converter.executable.empty()) {
      std::fprintf(stderr, "usage: %s --exe=PATH [--wine-prefix=DIR]\n", argv[0]);
      return 2;
    }
    // The reason, rather than a failed copy deep inside the test.
    if (!std::filesystem::is_regular_file(converter.executable)) {
      std::fprintf(stderr, "no converter at %s: build it first (the Windows one: cmake --workflow --preset windows)\n",
                   converter.executable.string().c_str());
      return 2;
    }
  }
  e2e::SetConverter(converter);
  return RUN_ALL_TESTS();
}
