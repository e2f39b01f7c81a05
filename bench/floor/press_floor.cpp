// The floor of one press of "计算" as a whole process: the file work any
// program writing the same files cannot avoid, written as plainly as C allows.
//
//   qov_press_floor REFERENCE_DIR WORK_DIR INPUT_FILE [PRESSES]
//
// REFERENCE_DIR holds the files a press leaves in the working folder, in
// UTF-8. Per press the floor reads WORK_DIR/INPUT_FILE (the input-data file the
// dialog is filled from), then for each reference file converts its text to
// GBK through iconv and writes it to WORK_DIR under a temporary name that it
// puts on the disk (fdatasync) and renames over the file's place, and reads
// the result file (*.OUT) back. The program's own run (qov-script with the
// script of one press) is measured against this one, whole process against
// whole process.
#include <dirent.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// The whole file, NUL-terminated; *size gets its length. nullptr when unread.
char* read_all(const char* path, size_t* size) {
  FILE* f = fopen(path, "rb");
  if (!f) return nullptr;
  size_t cap = 1 << 16, n = 0;
  char* buf = static_cast<char*>(malloc(cap + 1));
  size_t got;
  while ((got = fread(buf + n, 1, cap - n, f)) > 0) {
    n += got;
    if (n == cap) buf = static_cast<char*>(realloc(buf, (cap *= 2) + 1));
  }
  fclose(f);
  buf[n] = 0;
  *size = n;
  return buf;
}

bool write_gbk(iconv_t cd, const char* utf8, size_t n, const char* path) {
  size_t cap = 2 * n + 16;
  char* out = static_cast<char*>(malloc(cap));
  char* in = const_cast<char*>(utf8);
  char* o = out;
  size_t left_in = n, left_out = cap;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &left_in, &o, &left_out) == static_cast<size_t>(-1)) {
    free(out);
    return false;
  }
  char tmp[4096];
  if (snprintf(tmp, sizeof tmp, "%.4000s.tmp", path) >= static_cast<int>(sizeof tmp)) {
    free(out);
    return false;
  }
  FILE* f = fopen(tmp, "wb");
  if (!f) {
    free(out);
    return false;
  }
  fwrite(out, 1, cap - left_out, f);
  // On the disk before it replaces the old file, as the program's streams.
  bool ok = fflush(f) == 0 && fdatasync(fileno(f)) == 0;
  ok = fclose(f) == 0 && ok;
  ok = ok && rename(tmp, path) == 0;
  free(out);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s REFERENCE_DIR WORK_DIR INPUT_FILE [PRESSES]\n", argv[0]);
    return 2;
  }
  const int presses = argc > 4 ? atoi(argv[4]) : 1;
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 1;
  // The texts to write, read once (the program has them in memory).
  struct Ref {
    char name[256];
    char* text;
    size_t size;
    bool result;
  } refs[16];
  int count = 0;
  DIR* dir = opendir(argv[1]);
  if (!dir) return 1;
  while (dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.' || count == 16) continue;
    char from[4096];
    if (snprintf(from, sizeof from, "%.3800s/%.255s", argv[1], e->d_name) >= static_cast<int>(sizeof from)) continue;
    Ref& r = refs[count];
    r.text = read_all(from, &r.size);
    if (!r.text) continue;
    snprintf(r.name, sizeof r.name, "%.255s", e->d_name);
    const size_t len = strlen(r.name);
    r.result = len > 4 && strcmp(r.name + len - 4, ".OUT") == 0;
    ++count;
  }
  closedir(dir);
  char path[4096];
  int failures = 0;
  for (int p = 0; p < presses; ++p) {
    size_t n = 0;
    snprintf(path, sizeof path, "%.3800s/%.255s", argv[2], argv[3]);
    if (char* input = read_all(path, &n)) free(input);
    else ++failures;
    for (int i = 0; i < count; ++i) {
      snprintf(path, sizeof path, "%.3800s/%.255s", argv[2], refs[i].name);
      if (!write_gbk(cd, refs[i].text, refs[i].size, path)) ++failures;
      if (refs[i].result) {
        if (char* back = read_all(path, &n)) free(back);
        else ++failures;
      }
    }
  }
  for (int i = 0; i < count; ++i) free(refs[i].text);
  iconv_close(cd);
  return failures ? 1 : 0;
}
