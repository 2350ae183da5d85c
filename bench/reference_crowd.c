/* The random crowd as a plain C program: what `dolvane random` costs at its least.
   Reads the built-in part pictures, composes front, back and side of each character
   from random variants, lays the views 24 to a row and writes an indexed PNG with a
   tRNS chunk (white transparent, no filter, zlib's default level) and a JSON atlas.
   Usage: reference_crowd PARTS_FOLDER COUNT OUT.png */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zlib.h>

enum { SIDE = 32, CATEGORIES = 10, VARIANTS = 12, COLUMNS = 24 };
static const char *names[CATEGORIES] = {"head", "face", "arms", "feet", "torso",
                                        "legs", "hair", "helmets", "shields", "weapons"};
/* Bottom first: front and back by the default order boxes, side by its fixed order. */
static const int front[] = {6, 5, 3, 4, 7, 0, 1, 2, 8, 9}, back[] = {9, 8, 2, 0, 4, 3, 5, 6, 7};
static const int side[] = {5, 3, 4, 0, 1, 6, 7, 8, 9, 2};
static uint32_t parts[2][CATEGORIES][VARIANTS][SIDE * SIDE]; /* 0xAABBGGRR; white is the key */

static void readXpm(const char *path, uint32_t *out) {
  char line[256], keys[16] = {0};
  uint32_t colours[16];
  int w, h, n, cpp, row = -1, k = 0;
  FILE *f = fopen(path, "r");
  if (!f) { perror(path); exit(1); }
  while (fgets(line, sizeof line, f) && row < SIDE) {
    char *q = strchr(line, '"');
    if (!q) continue;
    if (row < 0 && k == 0 && sscanf(q + 1, "%d %d %d %d", &w, &h, &n, &cpp) == 4) { row = -2; continue; }
    if (row == -2 && k < n) {
      unsigned rgb = (unsigned)strtoul(strchr(q, '#') + 1, NULL, 16);
      keys[k] = q[1];
      colours[k++] = 0xFF000000u | (rgb >> 16) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
      if (k == n) row = 0;
      continue;
    }
    for (int x = 0; x < SIDE; ++x) out[row * SIDE + x] = colours[strchr(keys, q[1 + x]) - keys];
    ++row;
  }
  fclose(f);
}

static void lay(uint32_t *view, const int *order, int count, const int *variant, int pictures) {
  for (int i = 0; i < SIDE * SIDE; ++i) view[i] = 0xFFFFFFFFu;
  for (int c = 0; c < count; ++c) {
    const uint32_t *p = parts[pictures][order[c]][variant[order[c]]];
    for (int i = 0; i < SIDE * SIDE; ++i) view[i] = p[i] != 0xFFFFFFFFu ? p[i] : view[i];
  }
}

static void put32(unsigned char *to, uint32_t v) {
  to[0] = (unsigned char)(v >> 24), to[1] = (unsigned char)(v >> 16), to[2] = (unsigned char)(v >> 8);
  to[3] = (unsigned char)v;
}

static void chunk(FILE *f, const char *type, const unsigned char *data, uint32_t n) {
  unsigned char be[4];
  put32(be, n);
  fwrite(be, 1, 4, f), fwrite(type, 1, 4, f), fwrite(data, 1, n, f);
  put32(be, (uint32_t)crc32(crc32(0, (const Bytef *)type, 4), data, n));
  fwrite(be, 1, 4, f);
}

int main(int argc, char **argv) {
  if (argc != 4) { fprintf(stderr, "usage: %s PARTS COUNT OUT.png\n", argv[0]); return 2; }
  char path[4096];
  for (int v = 0; v < 2; ++v)
    for (int c = 0; c < CATEGORIES; ++c)
      for (int k = 0; k < VARIANTS; ++k) {
        snprintf(path, sizeof path, "%s/%s-%s/%02d.xpm", argv[1], v ? "side" : "front", names[c], k);
        readXpm(path, parts[v][c][k]);
      }
  const long count = atol(argv[2]), frames = 3 * count;
  const long width = COLUMNS * SIDE, height = (frames + COLUMNS - 1) / COLUMNS * SIDE, stride = width + 1;
  uint32_t *sheet = calloc((size_t)(width * height), 4), view[SIDE * SIDE];
  uint32_t seed = 7;
  for (long k = 0; k < count; ++k) {
    int variant[CATEGORIES];
    for (int c = 0; c < CATEGORIES; ++c) variant[c] = (int)((seed = seed * 1103515245u + 12345u) >> 16) % VARIANTS;
    for (int v = 0; v < 3; ++v) {
      if (v == 0) lay(view, front, 10, variant, 0);
      if (v == 1) lay(view, back, 9, variant, 0);
      if (v == 2) lay(view, side, 10, variant, 1);
      const long f = 3 * k + v, x0 = f % COLUMNS * SIDE, y0 = f / COLUMNS * SIDE;
      for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
          const uint32_t p = view[y * SIDE + x];
          sheet[(y0 + y) * width + x0 + x] = p == 0xFFFFFFFFu ? 0 : p;
        }
    }
  }
  /* Palette: the transparent colour first, then the others in order of first use. */
  uint32_t palette[256] = {0};
  int colours = 1;
  unsigned char *rows = malloc((size_t)(stride * height));
  for (long y = 0; y < height; ++y) {
    rows[y * stride] = 0;
    for (long x = 0; x < width; ++x) {
      const uint32_t p = sheet[y * width + x];
      int i = 0;
      while (i < colours && palette[i] != p) ++i;
      if (i == colours) palette[colours++] = p;
      rows[y * stride + 1 + x] = (unsigned char)i;
    }
  }
  uLong packed = compressBound((uLong)(stride * height));
  unsigned char *z = malloc(packed), ihdr[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 3, 0, 0, 0};
  put32(ihdr, (uint32_t)width), put32(ihdr + 4, (uint32_t)height);
  compress2(z, &packed, rows, (uLong)(stride * height), Z_DEFAULT_COMPRESSION);
  unsigned char plte[768], trns[1] = {0};
  for (int i = 0; i < colours; ++i)
    plte[3 * i] = (unsigned char)palette[i], plte[3 * i + 1] = (unsigned char)(palette[i] >> 8),
    plte[3 * i + 2] = (unsigned char)(palette[i] >> 16);
  FILE *f = fopen(argv[3], "wb");
  if (!f) { perror(argv[3]); return 1; }
  fwrite("\x89PNG\r\n\x1a\n", 1, 8, f);
  chunk(f, "IHDR", ihdr, 13), chunk(f, "PLTE", plte, 3 * colours), chunk(f, "tRNS", trns, 1);
  chunk(f, "IDAT", z, (uint32_t)packed), chunk(f, "IEND", NULL, 0);
  fclose(f);
  /* The atlas: every frame's place, then each character's views. */
  snprintf(path, sizeof path, "%.*s.json", (int)strlen(argv[3]) - 4, argv[3]);
  f = fopen(path, "w");
  fputs("{\"frames\":[", f);
  for (long i = 0; i < frames; ++i)
    fprintf(f, "%s{\"x\":%ld,\"y\":%ld,\"w\":32,\"h\":32}", i ? "," : "", i % COLUMNS * SIDE, i / COLUMNS * SIDE);
  fputs("],\"tags\":[", f);
  for (long k = 0; k < count; ++k)
    fprintf(f, "%s{\"name\":\"character%ld\",\"from\":%ld,\"to\":%ld}", k ? "," : "", k, 3 * k, 3 * k + 2);
  fputs("]}\n", f);
  fclose(f);
  return 0;
}
