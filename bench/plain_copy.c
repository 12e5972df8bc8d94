/* The physical limit the converter is measured against: copies SOURCE to
 * TARGET for each pair, as plainly as a program can, opening TARGET as cp
 * does ("wb": create or empty). A TARGET of "-" only reads its SOURCE, as
 * the converter reads its declarations file. With --over first, each TARGET
 * is written over from its start and cut where the copy ends, as the
 * converter writes its outputs. */
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

static char buffer[1 << 16];

static int over;

static int copy(const char* source, const char* target) {
  int in = open(source, O_RDONLY);
  if (in < 0) return 1;
  int out = strcmp(target, "-") == 0 ? -1 : open(target, O_WRONLY | O_CREAT | (over ? 0 : O_TRUNC), 0666);
  ssize_t got;
  while ((got = read(in, buffer, sizeof buffer)) > 0) {
    if (out >= 0 && write(out, buffer, (size_t)got) != got) return 1;
  }
  close(in);
  if (out >= 0 && over && ftruncate(out, lseek(out, 0, SEEK_CUR)) != 0) return 1;
  if (out >= 0) close(out);
  return got < 0;
}

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && strcmp(argv[1], "--over") == 0) {
    over = 1;
    first = 2;
  }
  for (int i = first; i + 1 < argc; i += 2) {
    if (copy(argv[i], argv[i + 1]) != 0) return 1;
  }
  return 0;
}
