// Drives the generated glue source against the test library. Standard output
// is left to the glue source alone, so the caller can compare its bytes; this
// program reports every check on standard error and fails with exit status 1.
//
//   proof loaded   quillstem.dll next to the program: load, call, unload
//   proof absent   no quillstem.dll: InitDLL reports 0 and resolves nothing
#include "monkey_string.h"
// The generated file, compiled as the Monkey build compiles it: after String.
#include "quillstemlib.cpp"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

namespace {

int failures = 0;

template <class T>
void Expect(const char* what, const T& actual, const T& expected) {
  const bool ok = actual == expected;
  std::cerr << std::boolalpha << (ok ? "ok   " : "FAIL ") << what << ": got " << actual;
  if (!ok) std::cerr << ", expected " << expected;
  std::cerr << '\n';
  if (!ok) ++failures;
}

struct Resolved {
  const char* name;
  bool resolved;
};

// Every pointer the glue source declares, with whether InitDLL filled it.
void ExpectPointers(bool present_ones_resolved) {
  const Resolved pointers[] = {
      {"dxCombine resolved", dxCombine != nullptr},   {"dxBlend resolved", dxBlend != nullptr},
      {"dxChecksum resolved", dxChecksum != nullptr}, {"dxRemember resolved", dxRemember != nullptr},
      {"dxRecall resolved", dxRecall != nullptr},     {"dxRecallTag resolved", dxRecallTag != nullptr},
      {"dxSetScale resolved", dxSetScale != nullptr}, {"dxScale resolved", dxScale != nullptr},
      {"dxForget resolved", dxForget != nullptr},     {"dxKind resolved", dxKind != nullptr},
      {"QsMultiply resolved", QsMultiply != nullptr}, {"DxNegate resolved", DxNegate != nullptr},
      {"QsProduct resolved", QsProduct != nullptr},   {"qsNothing resolved", qsNothing != nullptr},
  };
  for (const Resolved& pointer : pointers) Expect(pointer.name, pointer.resolved, present_ones_resolved);
  Expect("dxMissing resolved", dxMissing != nullptr, false);
}

// Two readings in one function body differ only when a call in between left
// the stack unbalanced: on i686, when the library's functions and the glue
// source's pointer types disagree on who pops the arguments, which the results
// alone would not show.
__attribute__((always_inline)) inline std::uintptr_t StackPointer() {
  std::uintptr_t pointer;
#if defined(__i386__)
  asm volatile("movl %%esp, %0" : "=r"(pointer) : : "memory");
#else
  asm volatile("movq %%rsp, %0" : "=r"(pointer) : : "memory");
#endif
  return pointer;
}

void CallEveryFunction() {
  const std::uintptr_t stack_before = StackPointer();
  Expect("dxCombine(1, 2, 3)", dxCombine(1, 2, 3), 123);
  Expect("dxBlend(2.5, 4, 0.25)", dxBlend(2.5f, 4, 0.25f), 9.75f);
  Expect("dxChecksum(NativeCString(\"abc\"), 7)", dxChecksum(NativeCString(String("abc")), 7), 597);
  Expect("dxChecksum(\"Quill\", 0)", dxChecksum("Quill", 0), 1602);

  dxRemember(42, NativeCString(String("lantern")));
  Expect("dxRecall() after dxRemember(42, \"lantern\")", dxRecall(), 42);
  Expect("dxRecallTag() after dxRemember(42, \"lantern\")", std::string(dxRecallTag()), std::string("lantern"));
  // What the module binds dxRecallTag to: the result as a String.
  Expect("qs_String_dxRecallTag() after dxRemember(42, \"lantern\")", qs_String_dxRecallTag().Chars(),
         std::string("lantern"));
  dxForget();
  Expect("dxRecall() after dxForget()", dxRecall(), 0);
  Expect("dxRecallTag() after dxForget()", std::string(dxRecallTag()), std::string());
  Expect("qs_String_dxRecallTag() after dxForget()", qs_String_dxRecallTag().Chars(), std::string());
  Expect("qs_String_qsNothing(), a NULL result", qs_String_qsNothing().Chars(), std::string());
  // Bytes from 128 up cross as the codes of the same number, both ways.
  const unsigned char latin1[] = {'C', 'a', 'f', 0xE9, ' ', 0xFF, 0x80, 0};
  Expect("dxChecksum(NativeCString(\"\\xE9 \\xFF\\x80\"), 0)", dxChecksum(NativeCString(String(latin1 + 3)), 0),
         0xE9 + 2 * ' ' + 3 * 0xFF + 4 * 0x80);
  dxRemember(1, NativeCString(String(latin1)));
  Expect("qs_String_dxRecallTag() after dxRemember(1, \"Caf\\xE9 \\xFF\\x80\")",
         qs_String_dxRecallTag().Codes() == std::u16string(u"Caf\u00E9 \u00FF\u0080"), true);

  dxSetScale(1.5f);
  Expect("dxScale() after dxSetScale(1.5)", dxScale(), 1.5f);
  Expect("dxKind(5)", dxKind(5), 15);
  Expect("QsMultiply(6, 7)", QsMultiply(6, 7), 42);
  Expect("DxNegate(9)", DxNegate(9), -9);
  Expect("QsProduct(6, 7), bound to QsMultiply", QsProduct(6, 7), 42);
  const std::uintptr_t stack_after = StackPointer();
  const long long shift = static_cast<long long>(stack_after) - static_cast<long long>(stack_before);
  Expect("stack pointer shift over all calls", shift, 0LL);
}

bool LibraryLoaded() { return GetModuleHandleA("quillstem.dll") != nullptr; }

void ProveLoaded() {
  Expect("InitDLL()", InitDLL(), 1);
  ExpectPointers(true);
  // A null pointer would crash the calls below instead of reporting.
  if (failures != 0) return;
  CallEveryFunction();
  Expect("quillstem.dll loaded before FreeDLL()", LibraryLoaded(), true);
  FreeDLL();
  Expect("quillstem.dll loaded after FreeDLL()", LibraryLoaded(), false);
}

void ProveAbsent() {
  Expect("InitDLL() without quillstem.dll", InitDLL(), 0);
  Expect("QS_DLL set", QS_DLL != nullptr, false);
  ExpectPointers(false);
  FreeDLL();
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc == 2 ? argv[1] : "";
  if (std::strcmp(mode, "loaded") == 0) {
    ProveLoaded();
  } else if (std::strcmp(mode, "absent") == 0) {
    ProveAbsent();
  } else {
    std::cerr << "usage: proof loaded|absent\n";
    return 2;
  }
  std::cerr << (failures == 0 ? "all checks passed\n" : "SOME CHECKS FAILED\n");
  return failures == 0 ? 0 : 1;
}
