/* Exports under the declared symbols, named in quillstem_dll.def: the glue
 * must find each function under the symbol its line declares, or under its
 * name where the line declares none. Each old name that the glue used before
 * symbols were read is exported too, as a decoy with a wrong result, so that
 * a lookup under the wrong name shows as a wrong value, not a crash. */

int __stdcall TickCount(void) { return 1000; }
int __stdcall CountItems(int list, int extra) { return list * 10 + extra; }
int __stdcall Pair(int a, int b) { return a * 100 + b; }
float __stdcall Scale(float v, float k) { return v * k; }
int __stdcall Offset(int v) { return v + 7; }
int __stdcall SleepFor(int ms) { return ms / 2; }
int __stdcall Trailing(int v) { return v * 3; }
int __stdcall Spaced(int v) { return v * 4; }

int __stdcall NoSymbol(int v) { return v + 1; }
int __stdcall Empty(int v) { return v + 2; }
int __stdcall Slashed(int v) { return v + 3; }
int __stdcall Unquoted(int v) { return v + 4; }
int __stdcall OneQuote(int v) { return v + 5; }
int __stdcall Tabbed(int v) { return v + 6; }

int __stdcall Decoy0(void) { return -1; }
int __stdcall Decoy1(int v) {
  (void)v;
  return -1;
}
int __stdcall Decoy2(int a, int b) {
  (void)a, (void)b;
  return -1;
}
float __stdcall DecoyFloat2(float a, float b) {
  (void)a, (void)b;
  return -1.0f;
}
