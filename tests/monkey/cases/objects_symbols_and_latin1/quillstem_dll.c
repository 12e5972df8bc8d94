/* Exports for object-typed results, symbols padded with blanks or holding
 * "??", and strings of bytes 128 to 255, each under the exact name that
 * quillstem_dll.def gives it. Each wrong name the glue could look up (the
 * padded symbol, the function's own name, a symbol read with trigraphs) is
 * exported too, as a decoy with a wrong result, so that a wrong lookup shows
 * as a wrong value, not a crash. */
#include <stdio.h>
#include <string.h>

/* Handles, not addresses: the program keeps them in 32-bit integers. A name
 * opened again gets its handle again, so that the calls give the same results
 * however often a program makes them with the library loaded. */
static char files[4][64];
static int file_count;
static char line[256];

int __stdcall OpenFileImpl(const char *filename) {
  for (int i = 0; i < file_count; ++i) {
    if (strcmp(files[i], filename) == 0) return 101 + i;
  }
  if (file_count == 4) return 0;
  snprintf(files[file_count], sizeof files[0], "%s", filename);
  return 100 + ++file_count;
}
const char *__stdcall ReadLineImpl(int file) {
  if (file <= 100 || file > 100 + file_count) return NULL;
  snprintf(line, sizeof line, "line of %s", files[file - 101]);
  return line;
}
int __stdcall LoadMeshImpl(const char *path, int parent) { return (int)strlen(path) * 100000 + parent; }
int __stdcall CreateBankImpl(int size) { return 5000 + size; }
int __stdcall BankSizeImpl(int bank) { return bank - 5000; }

int __stdcall NamedImpl(int v) { return v + 1; }
int __stdcall TrailingImpl(int v) { return v + 2; }
const char *__stdcall PaddedImpl(int v) {
  snprintf(line, sizeof line, "padded %d", v);
  return line;
}
int __stdcall TwiceImpl(int v) { return v * 2; }
int __stdcall OddImpl(int v) { return v * 3; }
int __stdcall OddEndImpl(int v) { return v * 4; }

/* "Café" in Latin-1, and every byte from 128 to 255 in order. */
static const char cafe[] = "Caf\xE9";
static char high[129];

const char *__stdcall CafeImpl(void) { return cafe; }
const char *__stdcall HighBytesImpl(void) {
  for (int i = 0; i < 128; ++i) high[i] = (char)(128 + i);
  high[128] = '\0';
  return high;
}
/* 0 when text is the sequence `which` names (1: "Café", 2: bytes 128 to
 * 255), else 1 + the position of the first byte that differs (where one of
 * them ends, when the other goes on). */
int __stdcall CheckBytesImpl(const char *text, int which) {
  unsigned char want[129];
  if (which == 1) {
    memcpy(want, cafe, sizeof cafe);
  } else if (which == 2) {
    for (int i = 0; i < 128; ++i) want[i] = (unsigned char)(128 + i);
    want[128] = '\0';
  } else {
    return -1;
  }
  const unsigned char *got = (const unsigned char *)text;
  int i = 0;
  while (got[i] == want[i] && want[i] != '\0') ++i;
  return got[i] == want[i] ? 0 : i + 1;
}
/* The text again, byte for byte, after a mark of plain ASCII. */
const char *__stdcall EchoImpl(const char *text) {
  snprintf(line, sizeof line, "echo:%s", text);
  return line;
}

int __stdcall Decoy(int v) {
  (void)v;
  return -1;
}
const char *__stdcall DecoyText(int v) {
  (void)v;
  return "decoy";
}
