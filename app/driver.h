#pragma once

namespace quillstem {

// The whole run: reads quillstem.decls next to the executable and writes
// quillstemlib.cpp and quillstem.monkey beside it. Ends the process: status 0
// for every ordinary outcome, -1 after a fatal error.
[[noreturn]] void RunConversion();

}  // namespace quillstem
