/* Render SVG pictures through SDL2_image (the loader the game uses) to PNG.
 *
 *   svg2png in.svg out.png [SIZE]        (SIZE: drawn SIZE x SIZE, for icons)
 *   svg2png -sheet out.png COLS CELL in1.svg in2.svg ...   (contact sheet)
 *
 * Build: gcc tools/svg2png.c -o /tmp/svg2png $(pkg-config --cflags --libs SDL2_image sdl2)
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static SDL_Surface *argb(SDL_Surface *s, const char *path) {
  if (!s) {
    fprintf(stderr, "%s: %s\n", path, IMG_GetError());
    return NULL;
  }
  SDL_Surface *c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

static SDL_Surface *load(const char *path) { return argb(IMG_Load(path), path); }

static SDL_Surface *load_sized(const char *path, int size) {
  SDL_RWops *in = SDL_RWFromFile(path, "rb");
  SDL_Surface *s = in ? IMG_LoadSizedSVG_RW(in, size, size) : NULL;
  if (in) SDL_RWclose(in);
  return argb(s, path);
}

int main(int argc, char **argv) {
  if (SDL_Init(0) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  if (argc >= 6 && strcmp(argv[1], "-sheet") == 0) {
    int cols = atoi(argv[3]), cell = atoi(argv[4]), n = argc - 5;
    int rows = (n + cols - 1) / cols;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * cell, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    /* checkerboard so transparency and edges are visible */
    for (int y = 0; y < sheet->h; y += 16)
      for (int x = 0; x < sheet->w; x += 16) {
        SDL_Rect r = {x, y, 16, 16};
        int odd = ((x / 16) + (y / 16)) & 1;
        SDL_FillRect(sheet, &r, odd ? 0xFFD8D8D8 : 0xFFF4F4F4);
      }
    int fails = 0;
    for (int i = 0; i < n; i++) {
      SDL_Surface *s = load(argv[5 + i]);
      if (!s) { fails++; continue; }
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
      double k = (double)(cell - 4) / (s->w > s->h ? s->w : s->h);
      SDL_Rect d = {(i % cols) * cell + 2, (i / cols) * cell + 2, (int)(s->w * k), (int)(s->h * k)};
      SDL_BlitScaled(s, NULL, sheet, &d);
      SDL_FreeSurface(s);
    }
    IMG_SavePNG(sheet, argv[2]);
    SDL_FreeSurface(sheet);
    return fails ? 2 : 0;
  }
  if (argc != 3 && argc != 4) {
    fprintf(stderr, "usage: svg2png in.svg out.png [size] | -sheet out.png cols cell files...\n");
    return 1;
  }
  SDL_Surface *s = argc == 4 ? load_sized(argv[1], atoi(argv[3])) : load(argv[1]);
  if (!s) return 2;
  printf("%s: %dx%d\n", argv[1], s->w, s->h);
  IMG_SavePNG(s, argv[2]);
  SDL_FreeSurface(s);
  return 0;
}
