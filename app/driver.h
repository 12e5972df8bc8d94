#pragma once

namespace quillstem {

// The whole run: reads quillstem.decls next to the executable and writes
// quillstemlib.cpp and quillstem.monkey beside it. Ends the process: status 0
// for every ordinary outcome, -1 after a fatal error. Started with no standard
// output at all (a double-click), the console lines are shown in one box at
// the end of the run instead, and the run ends as it would with a console.
[[noreturn]] void RunConversion();

}  // namespace quillstem
