#!/usr/bin/env python3
"""Write the board, background, interface and effect pictures of Purrmerge.

Each picture is plain SVG (shapes, paths, fill/stroke, opacity, hex colours)
so that the nanosvg loader inside SDL2_image draws it exactly. The cats have
their own composer, tools/make_cats.py.

Usage: python3 tools/make_art.py [art_dir]
"""
import math
import os
import sys

OL = "#3E3048"  # shared soft dark outline
GOLD, GOLD_D, GOLD_L = "#F9C53C", "#E09A22", "#FFF0A8"


def svg(w, h, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <!-- Purrmerge: {note} -->\n  ' +
            "\n  ".join(x for x in body if x) + "\n</svg>\n")


def P(d, fill="none", stroke=None, sw=6, op=None, cap="round", extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="{cap}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra + "/>"


def C(cx, cy, r, fill="none", stroke=None, sw=6, op=None):
    s = f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + "/>"


def E(cx, cy, rx, ry, fill="none", stroke=None, sw=6, op=None, rot=None):
    s = f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' opacity="{op}"'
    if rot is not None:
        s += f' transform="rotate({rot} {cx:.1f} {cy:.1f})"'
    return s + "/>"


def R(x, y, w, h, rx, fill="none", stroke=None, sw=6, op=None, extra=""):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" ry="{rx}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra + "/>"


def G(inner, transform):
    return f'<g transform="{transform}">' + "".join(inner) + "</g>"


def star5(cx, cy, r, inner=0.48, rot=0.0):
    pts = []
    for i in range(10):
        a = math.radians(-90 + rot + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def star4(cx, cy, r, k=0.0):
    return (f"M {cx} {cy - r} Q {cx + k} {cy - k} {cx + r} {cy} Q {cx + k} {cy + k} {cx} {cy + r} "
            f"Q {cx - k} {cy + k} {cx - r} {cy} Q {cx - k} {cy - k} {cx} {cy - r} Z")


def paw(cx, cy, s, fill, op=None):
    """A paw print centred at (cx, cy), about 100*s wide."""
    out = [E(cx, cy + 14 * s, 26 * s, 21 * s, fill, op=op)]
    for (dx, dy, rx, ry, rot) in [(-32, -14, 10, 13, -25), (-12, -32, 10, 13, -8),
                                  (12, -32, 10, 13, 8), (32, -14, 10, 13, 25)]:
        out.append(E(cx + dx * s, cy + dy * s, rx * s, ry * s, fill, op=op, rot=rot))
    return "".join(out)


def glow_ring(d_or_shape, col, widths=(26, 16, 8), ops=(0.25, 0.45, 1.0)):
    return "".join(d_or_shape(col, w, o) for w, o in zip(widths, ops))


# ----------------------------------------------------------------- board ----
def box():
    b = [E(128, 232, 98, 10, OL, op=0.16),
         # side and front faces
         P("M 38 104 L 218 104 L 218 218 Q 218 228 208 228 L 48 228 Q 38 228 38 218 Z",
           "#E3A465", OL, 6),
         P("M 44 214 L 212 214 L 212 222 L 44 222 Z", "#CF8C4E"),
         # top face with two flaps
         P("M 38 104 L 62 50 L 194 50 L 218 104 Z", "#F2C287", OL, 6),
         P("M 128 50 L 128 104", stroke="#C98447", sw=5),
         P("M 68 58 L 120 58", stroke="#F8D8AA", sw=6, op=0.9),
         # tape across the seam and down the front
         P("M 114 50 L 142 50 L 146 104 L 110 104 Z", "#F8E3BE", op=0.95),
         P("M 110 104 L 146 104 L 146 150 L 110 150 Z", "#F8E3BE", op=0.95),
         P("M 38 104 L 218 104", stroke=OL, sw=6),
         # paw print on the front
         paw(128, 178, 0.62, "#B8733A"),
         P("M 52 116 L 52 200", stroke="#F2C287", sw=6, op=0.6),
         ]
    return svg(256, 256, b, "closed cardboard box")


def surprise_box():
    b = [E(128, 234, 96, 10, OL, op=0.16),
         P("M 16 60 Q 28 60 28 48 Q 28 60 40 60 Q 28 60 28 72 Q 28 60 16 60 Z", "#FFE36E"),
         P("M 214 34 Q 224 34 224 24 Q 224 34 234 34 Q 224 34 224 44 Q 224 34 214 34 Z", "#FFFFFF"),
         # box body
         R(50, 112, 156, 116, 14, "#9B6BFF", OL, 6),
         C(72, 136, 6, "#C3A6FF"), C(188, 206, 6, "#C3A6FF"), C(70, 206, 5, "#C3A6FF"),
         C(186, 134, 5, "#C3A6FF"),
         R(112, 112, 32, 116, 0, "#FFD65A"),
         P("M 50 214 L 206 214 L 206 218 Q 206 228 196 228 L 60 228 Q 50 228 50 218 Z", "#7D4FE0"),
         R(50, 112, 156, 116, 14, "none", OL, 6),
         # lid
         R(38, 86, 180, 36, 12, "#B48CFF", OL, 6),
         R(110, 86, 36, 36, 0, "#FFD65A"),
         R(38, 86, 180, 36, 12, "none", OL, 6),
         # bow
         P("M 128 84 C 100 50 70 58 78 76 C 82 86 104 88 128 84 Z", "#FF5E9A", OL, 6),
         P("M 128 84 C 156 50 186 58 178 76 C 174 86 152 88 128 84 Z", "#FF5E9A", OL, 6),
         P("M 96 70 C 104 68 114 74 120 80", stroke="#FF9CC2", sw=5),
         C(128, 82, 12, "#FFD65A", OL, 5),
         # question mark badge
         C(128, 172, 32, "#FFFFFF", OL, 6),
         P("M 116 162 Q 116 148 128 148 Q 141 148 141 160 Q 141 168 132 172 Q 128 174 128 180",
           stroke="#FF5E9A", sw=9),
         C(128, 191, 5.5, "#FF5E9A"),
         ]
    return svg(256, 256, b, "surprise gift box")


def cushion(top, side, stitch, button, hint):
    b = [E(128, 226, 110, 12, OL, op=0.14)]
    if hint:
        for w, o in ((30, 0.22), (20, 0.4), (12, 0.7)):
            b.append(R(18, 30, 220, 190, 54, "none", "#FFD54A", w, op=o))
    b += [R(18, 44, 220, 180, 54, side, OL, 6),
          R(18, 30, 220, 176, 54, top, OL, 6),
          R(38, 48, 180, 140, 38, "none", stitch, 4, extra=' stroke-dasharray="10 9"'),
          P("M 70 52 Q 100 44 140 46", stroke="#FFFFFF", sw=8, op=0.55),
          C(128, 118, 8, button, OL, 3.5), C(126, 116, 2.5, "#FFFFFF", op=0.6)]
    if hint:
        b.append(R(18, 30, 220, 176, 54, "#FFF6B0", op=0.28))
        b.append(R(18, 30, 220, 194, 54, "none", "#FFC928", 7))
        for (x, y, r) in [(30, 34, 14), (226, 200, 12), (224, 40, 9)]:
            b.append(P(star4(x, y, r), "#FFFFFF"))
    return svg(256, 256, b, "cushion tile" + (" (hint)" if hint else ""))


def catbed(hint):
    b = [E(128, 222, 112, 14, OL, op=0.14)]
    if hint:
        for w, o in ((30, 0.22), (20, 0.4), (12, 0.7)):
            b.append(E(128, 130, 114, 94, "none", "#FFD54A", w, op=o))
    b += [E(128, 142, 112, 82, "#6FA8DE", OL, 6),
          E(128, 128, 112, 82, "#9CCBF4", OL, 6),
          E(128, 138, 76, 52, "#E4F1FF", OL, 5),
          E(128, 146, 66, 40, "#F4F9FF"),
          P("M 64 84 Q 100 62 150 64", stroke="#FFFFFF", sw=9, op=0.6),
          # little paw pattern on the rim
          paw(42, 120, 0.16, "#FFFFFF", op=0.7), paw(214, 120, 0.16, "#FFFFFF", op=0.7),
          paw(128, 68, 0.16, "#FFFFFF", op=0.7)]
    if hint:
        b.append(E(128, 128, 112, 82, "#FFFFFF", op=0.18))
        b.append(E(128, 134, 112, 90, "none", "#FFC928", 7))
        for (x, y, r) in [(26, 50, 14), (232, 206, 12), (226, 44, 9)]:
            b.append(P(star4(x, y, r), "#FFFFFF"))
    return svg(256, 256, b, "round cat bed tile" + (" (hint)" if hint else ""))


def base():
    b = [R(8, 40, 1008, 200, 44, "#B9774A", OL, 8),
         R(8, 20, 1008, 180, 44, "#E8B27C", OL, 8)]
    # planks
    for y in (66, 112, 158):
        b.append(P(f"M 40 {y} L 984 {y}", stroke="#C98C58", sw=5))
    for (x, y0, y1) in [(220, 24, 66), (610, 24, 66), (400, 66, 112), (820, 66, 112),
                        (150, 112, 158), (560, 112, 158), (900, 112, 158), (330, 158, 198),
                        (720, 158, 198)]:
        b.append(P(f"M {x} {y0 + 3} L {x} {y1 - 3}", stroke="#C98C58", sw=5))
    # wood grain
    for (x, y, w) in [(90, 44, 80), (420, 40, 60), (760, 46, 110), (280, 90, 70),
                      (640, 88, 90), (60, 136, 60), (380, 134, 100), (740, 138, 70),
                      (180, 180, 90), (520, 178, 120), (860, 180, 60)]:
        b.append(P(f"M {x} {y} Q {x + w / 2} {y - 6} {x + w} {y}", stroke="#D39B66", sw=4, op=0.8))
    for x in (60, 964):
        for y in (44, 180):
            b.append(C(x, y, 5, "#C98C58"))
    b.append(P("M 60 30 L 964 30", stroke="#F6CFA0", sw=6, op=0.7))
    # front edge shading and feet
    b.append(P("M 40 216 L 984 216", stroke="#A4653C", sw=6, op=0.6))
    return svg(1024, 256, b, "wooden board base")


def deco_plant():
    b = [E(128, 236, 64, 8, OL, op=0.16),
         P("M 128 150 C 100 110 70 96 40 100 C 52 130 86 150 128 150 Z", "#6CC070", OL, 5),
         P("M 128 150 C 156 110 186 96 216 100 C 204 130 170 150 128 150 Z", "#6CC070", OL, 5),
         P("M 128 150 C 104 100 100 60 118 20 C 140 52 148 100 128 150 Z", "#84D47E", OL, 5),
         P("M 128 150 C 120 110 80 70 60 50 C 62 90 90 130 128 150 Z", "#7ACB74", OL, 5),
         P("M 128 150 C 140 110 170 70 196 56 C 194 96 166 130 128 150 Z", "#7ACB74", OL, 5),
         P("M 128 146 C 124 110 118 70 118 30 M 128 146 C 100 124 80 110 52 104 M 128 146 "
           "C 156 124 176 110 204 104", stroke="#4E9E58", sw=3.5, op=0.7),
         P("M 74 150 L 182 150 L 168 230 Q 166 236 158 236 L 98 236 Q 90 236 88 230 Z",
           "#F08A5D", OL, 6),
         R(66, 140, 124, 24, 10, "#F6A27A", OL, 6),
         P("M 100 186 L 156 186", stroke="#D9704A", sw=5),
         P("M 84 148 L 100 148", stroke="#FFFFFF", sw=5, op=0.5)]
    return svg(256, 256, b, "potted plant")


def deco_yarn():
    b = [E(120, 232, 84, 9, OL, op=0.16),
         P("M 188 196 C 214 210 224 228 244 222", stroke=OL, sw=11),
         P("M 188 196 C 214 210 224 228 244 222", stroke="#FF8FB8", sw=5),
         C(120, 140, 92, "#FF8FB8", OL, 6)]
    for d in ["M 44 110 C 80 80 150 70 200 100", "M 34 144 C 80 104 170 96 212 128",
              "M 40 180 C 90 140 170 130 204 168", "M 62 206 C 110 174 160 172 180 200",
              "M 92 52 C 70 100 72 170 110 230", "M 140 50 C 120 100 124 180 160 226"]:
        b.append(P(d, stroke="#E0608F", sw=5))
    b.append(P("M 70 84 Q 90 64 120 60", stroke="#FFC7DB", sw=9, op=0.8))
    b.append(C(120, 140, 92, "none", OL, 6))
    # knitting needles
    b.append(P("M 30 40 L 150 150", stroke=OL, sw=12))
    b.append(P("M 30 40 L 150 150", stroke="#8FC8FF", sw=6))
    b.append(C(28, 38, 9, "#FFD65A", OL, 4.5))
    return svg(256, 256, b, "yarn ball")


def deco_fishbowl():
    b = [E(128, 236, 84, 9, OL, op=0.16),
         P("M 84 40 L 172 40 Q 176 60 196 74 C 248 112 238 214 180 230 L 76 230 "
           "C 18 214 8 112 60 74 Q 80 60 84 40 Z", "#DFF3FF", OL, 6, op=0.95),
         P("M 40 108 Q 128 126 216 108 C 226 150 218 206 180 224 L 76 224 C 38 206 30 150 40 108 Z",
           "#7FC8F0", op=0.9),
         P("M 40 108 Q 128 126 216 108", stroke="#B4E2FA", sw=6),
         # sand and weed
         P("M 60 214 Q 128 196 196 214 L 180 226 L 76 226 Z", "#F6D9A2"),
         P("M 84 214 C 74 190 94 176 82 150 M 96 214 C 104 194 90 182 100 162",
           stroke="#5FB36A", sw=6),
         # fish
         P("M 176 160 L 196 146 L 196 176 Z", "#FF9A4A", OL, 4.5),
         E(148, 161, 32, 20, "#FFA85A", OL, 4.5),
         P("M 146 142 Q 152 132 164 142", "#FF9A4A", OL, 4),
         C(134, 156, 4.5, OL), C(133, 155, 1.5, "#FFFFFF"),
         P("M 150 150 Q 156 161 150 172", stroke="#E0782F", sw=3.5),
         C(118, 126, 6, "none", "#FFFFFF", 3), C(108, 104, 4, "none", "#FFFFFF", 3),
         # glass shine and rim
         P("M 52 124 C 46 146 50 172 62 188", stroke="#FFFFFF", sw=8, op=0.7),
         P("M 84 40 L 172 40 Q 176 60 196 74 C 248 112 238 214 180 230 L 76 230 "
           "C 18 214 8 112 60 74 Q 80 60 84 40 Z", stroke=OL, sw=6),
         R(76, 30, 104, 16, 8, "#BFE6FF", OL, 5)]
    return svg(256, 256, b, "fish bowl")


def deco_lamp():
    b = [C(128, 96, 100, "#FFE98A", op=0.18), C(128, 96, 72, "#FFE98A", op=0.22),
         E(128, 236, 60, 8, OL, op=0.16),
         P("M 128 120 L 128 214", stroke=OL, sw=14),
         P("M 128 120 L 128 214", stroke="#B98AD8", sw=7),
         P("M 84 236 Q 84 212 128 212 Q 172 212 172 236 Z", "#9B6BC8", OL, 6),
         P("M 70 120 L 90 32 L 166 32 L 186 120 Z", "#FFD65A", OL, 6),
         P("M 78 104 L 178 104", stroke="#F5B840", sw=7),
         P("M 96 44 L 86 98", stroke="#FFFFFF", sw=8, op=0.6),
         P("M 70 120 L 186 120", stroke=OL, sw=6),
         E(128, 124, 24, 6, "#FFF6C0"),
         P("M 150 120 L 150 150", stroke=OL, sw=3),
         C(150, 156, 6, "#FFD65A", OL, 3.5)]
    return svg(256, 256, b, "little lamp")


# ----------------------------------------------------------- backgrounds ----
# What a room's picture and the art beside it share: the same wall and floor, fence, flowers.
def living_room(joints):
    b = [R(0, 0, 1080, 1920, 0, "#FCE7DA")]
    for x in range(0, 1080, 120):
        b.append(R(x + 20, 0, 60, 1560, 0, "#FFF1E8", op=0.7))
    b += [R(0, 1520, 1080, 40, 0, "#F3CDB4"),
          R(0, 1560, 1080, 360, 0, "#E6B88C")]
    for y in (1640, 1730, 1830):
        b.append(P(f"M 0 {y} L 1080 {y}", stroke="#D6A477", sw=6))
    for (x, y0, y1) in joints:
        b.append(P(f"M {x} {y0} L {x} {y1}", stroke="#D6A477", sw=6))
    return b


def garden_fence():
    b = []
    for x in range(-20, 1100, 90):
        b.append(P(f"M {x} 1500 L {x} 1330 L {x + 30} 1300 L {x + 60} 1330 L {x + 60} 1500 Z",
                   "#FFF6E6", OL, 7))
    return b + [R(-10, 1360, 1100, 26, 8, "#F4E2C8", OL, 7), R(-10, 1440, 1100, 26, 8, "#F4E2C8", OL, 7)]


def flowers(spots):
    b = []
    for (x, y, c) in spots:
        b.append(P(f"M {x} {y} L {x} {y + 70}", stroke="#5FB36A", sw=8))
        for i in range(5):
            a = math.radians(-90 + i * 72)
            b.append(C(x + 20 * math.cos(a), y + 20 * math.sin(a), 15, c, OL, 5))
        b.append(C(x, y, 11, "#FFC94A", OL, 4))
    return b


def night_sky(stars, sparkles):
    b = [C(x, y, r, "#FFFFFF", op=0.9) for (x, y, r) in stars]
    return b + [P(star4(x, y, r), "#FFF3B0", op=0.9) for (x, y, r) in sparkles]


def lit_windows(spots):
    b = []
    for (x, y) in spots:
        b.append(R(x, y, 50, 60, 8, "#FFD98A", OL, 6))
        b.append(P(f"M {x + 25} {y} L {x + 25} {y + 60}", stroke=OL, sw=4))
    return b


def roof_tiles():
    return [P(f"M {x} {y} Q {x + 60} {y + 70} {x + 120} {y}", stroke="#4B4880", sw=8)
            for row, y in enumerate(range(1600, 1920, 80))
            for x in range(-60 + (row % 2) * 60, 1140, 120)]


def sea_waves(spots):
    return [P(f"M {x} {y} q {w / 4} -14 {w / 2} 0 q {w / 4} 14 {w / 2} 0", stroke="#C6EEF7", sw=8)
            for (x, y, w) in spots]


def bg_living():
    b = living_room([(260, 1560, 1640), (720, 1560, 1640), (480, 1640, 1730), (900, 1640, 1730),
                     (180, 1730, 1830), (640, 1730, 1830), (380, 1830, 1920)])
    # window with sky
    b += [R(90, 250, 330, 400, 30, "#FFFFFF", OL, 10),
          R(114, 274, 282, 352, 18, "#BFE6FA"),
          C(330, 350, 40, "#FFF3B8"),
          E(200, 420, 60, 26, "#FFFFFF"), E(250, 408, 46, 30, "#FFFFFF"),
          P("M 255 274 L 255 626 M 114 450 L 396 450", stroke="#FFFFFF", sw=14),
          R(70, 640, 370, 30, 14, "#F6D1B8", OL, 8),
          P("M 60 240 Q 80 460 120 660 L 70 660 Q 40 460 60 240 Z", "#FF9FA6", op=0.85),
          P("M 450 240 Q 430 460 390 660 L 440 660 Q 470 460 450 240 Z", "#FF9FA6", op=0.85),
          R(40, 226, 430, 22, 11, "#C98A5A")]
    # picture frame with a fish
    b += [R(660, 300, 280, 220, 20, "#FFF6E6", OL, 10),
          R(690, 330, 220, 160, 10, "#CDEBDA"),
          E(800, 410, 56, 30, "#FFA85A", OL, 6), P("M 852 410 L 886 384 L 886 436 Z", "#FFA85A", OL, 6),
          C(776, 402, 6, OL),
          P("M 800 300 L 760 250 L 840 250 Z", "none", "#C98A5A", 6)]
    # shelf with books
    b += [R(620, 620, 360, 22, 10, "#C98A5A", OL, 6),
          R(650, 540, 34, 80, 6, "#8FC8FF", OL, 6), R(690, 556, 30, 64, 6, "#FF9FA6", OL, 6),
          R(726, 530, 36, 90, 6, "#B9A6F5", OL, 6),
          P("M 880 620 L 900 570 L 940 570 L 950 620 Z", "#84D47E", OL, 6)]
    # rug and sofa arm at the bottom
    b += [E(540, 1760, 440, 110, "#F7A8B8", OL, 10),
          E(540, 1760, 360, 80, "none", "#FFFFFF", 8, op=0.6),
          # a floor plant on the left and a scratching post on the right
          P("M 60 1500 C 20 1420 10 1340 30 1260 C 70 1330 90 1420 84 1500 Z", "#7ACB74", OL, 8),
          P("M 90 1500 C 100 1400 130 1320 180 1280 C 180 1370 150 1450 110 1500 Z", "#84D47E", OL, 8),
          P("M 76 1500 C 60 1400 70 1300 110 1220 C 130 1320 120 1420 96 1500 Z", "#6CC070", OL, 8),
          P("M 30 1490 L 150 1490 L 136 1600 Q 134 1610 124 1610 L 56 1610 Q 46 1610 44 1600 Z",
            "#F08A5D", OL, 8),
          R(20, 1476, 140, 30, 12, "#F6A27A", OL, 8),
          R(950, 1330, 40, 250, 8, "#F2D8B0", OL, 8)] + [
          P(f"M 950 {y} L 990 {y + 14}", stroke="#D9B98C", sw=5) for y in range(1350, 1570, 26)] + [
          R(900, 1300, 150, 36, 14, "#B9A6F5", OL, 8),
          R(890, 1570, 170, 44, 14, "#B9A6F5", OL, 8),
          P("M 1010 1336 L 1010 1400", stroke=OL, sw=5),
          C(1010, 1410, 16, "#FF8FB8", OL, 6)]
    return svg(1080, 1920, b, "living room")


def bg_garden():
    b = [R(0, 0, 1080, 1920, 0, "#CFEFFF"),
         R(0, 0, 1080, 400, 0, "#BDE6FB"),
         C(880, 250, 110, "#FFF3B0", op=0.6), C(880, 250, 80, "#FFE57A"),
         E(220, 260, 120, 44, "#FFFFFF"), E(300, 236, 90, 54, "#FFFFFF"), E(150, 280, 70, 30, "#FFFFFF"),
         E(620, 420, 90, 30, "#FFFFFF", op=0.9), E(680, 402, 64, 40, "#FFFFFF", op=0.9),
         P("M 0 720 Q 260 560 560 700 Q 820 600 1080 680 L 1080 1920 L 0 1920 Z", "#BFE6B8"),
         P("M 0 820 Q 300 700 620 820 Q 860 740 1080 800 L 1080 1920 L 0 1920 Z", "#A8DCA0"),
         R(0, 1500, 1080, 420, 0, "#93D08A")]
    b += garden_fence()
    # flowers and bushes at the bottom
    b += flowers([(90, 1640, "#FF8FB8"), (220, 1720, "#FFD65A"), (360, 1660, "#FFFFFF"),
                  (720, 1690, "#FF8FB8"), (860, 1630, "#B9A6F5"), (980, 1730, "#FFD65A"),
                  (520, 1790, "#B9A6F5"), (140, 1840, "#FFFFFF"), (900, 1850, "#FF8FB8")])
    b += [E(60, 1540, 140, 80, "#7CC474", OL, 8), E(1020, 1560, 150, 90, "#7CC474", OL, 8),
          P("M 600 1560 q 40 -30 80 0", stroke="#5FB36A", sw=8),
          P("M 420 1880 q 30 -20 60 0", stroke="#5FB36A", sw=8)]
    # a butterfly
    b += [E(760, 560, 24, 16, "#FFB3DA", OL, 5, rot=-30), E(790, 560, 24, 16, "#FFB3DA", OL, 5, rot=30),
          P("M 775 548 L 775 574", stroke=OL, sw=6)]
    return svg(1080, 1920, b, "garden")


def bg_rooftop():
    b = [R(0, 0, 1080, 1920, 0, "#2E3466"),
         R(0, 0, 1080, 420, 0, "#242954"),
         R(0, 420, 1080, 380, 0, "#292E5D"),
         R(0, 1180, 1080, 740, 0, "#333A70"),
         E(260, 980, 220, 40, "#3A4178", op=0.6), E(820, 860, 200, 34, "#3A4178", op=0.6),
         C(820, 300, 130, "#FFF3C0", op=0.12), C(820, 300, 100, "#FFF3C0", op=0.18),
         C(820, 300, 76, "#FFF0B0"), C(790, 280, 14, "#F0DC98"), C(840, 330, 10, "#F0DC98"),
         C(850, 270, 8, "#F0DC98")]
    b += night_sky([(120, 160, 5), (260, 320, 4), (420, 120, 6), (560, 260, 4), (980, 140, 5),
                    (660, 480, 4), (180, 560, 5), (960, 560, 4), (80, 900, 4), (1000, 860, 5),
                    (340, 760, 3), (740, 720, 3), (520, 520, 3), (60, 400, 3), (1020, 420, 4)],
                   [(330, 200, 18), (700, 140, 14), (150, 700, 14), (930, 760, 16)])
    # roofs silhouette with lit windows
    b += [P("M 0 1560 L 0 1440 L 160 1340 L 320 1440 L 320 1560 Z", "#4A4F8A", OL, 8),
          R(200, 1290, 50, 110, 6, "#4A4F8A", OL, 8),
          P("M 280 1600 L 280 1480 L 500 1380 L 720 1480 L 720 1600 Z", "#575C9C", OL, 8),
          P("M 680 1560 L 680 1420 L 880 1320 L 1080 1420 L 1080 1560 Z", "#4A4F8A", OL, 8),
          R(940, 1270, 56, 110, 6, "#4A4F8A", OL, 8),
          R(0, 1540, 1080, 380, 0, "#5D5A8E"),
          P("M 0 1540 L 1080 1540", stroke=OL, sw=8)]
    b += lit_windows([(90, 1460), (450, 1500), (560, 1500), (820, 1450), (960, 1470)])
    b += roof_tiles()
    return svg(1080, 1920, b, "night rooftop")


def bg_beach():
    b = [R(0, 0, 1080, 1920, 0, "#FFE9D6"),
         R(0, 0, 1080, 500, 0, "#FFD9C4"),
         C(540, 620, 190, "#FFC07A", op=0.35), C(540, 620, 140, "#FFB06A", op=0.5),
         C(540, 620, 110, "#FFA25E"),
         R(0, 620, 1080, 620, 0, "#8FD6E8"),
         P("M 0 620 L 1080 620", stroke="#B8E8F4", sw=10),
         E(200, 300, 110, 36, "#FFFFFF", op=0.9), E(260, 282, 70, 40, "#FFFFFF", op=0.9),
         E(860, 380, 90, 28, "#FFFFFF", op=0.9)]
    b += sea_waves([(120, 720, 120), (700, 700, 160), (380, 840, 100), (880, 900, 120),
                    (160, 1000, 140), (600, 1080, 110), (900, 1160, 90)])
    b += [P("M 0 1260 Q 270 1200 540 1250 Q 810 1300 1080 1230 L 1080 1920 L 0 1920 Z", "#FFFFFF", op=0.8),
          P("M 0 1290 Q 270 1230 540 1280 Q 810 1330 1080 1260 L 1080 1920 L 0 1920 Z", "#F7DDA8")]
    # umbrella, shells and a starfish
    b += [P("M 900 1880 L 840 1520", stroke=OL, sw=14), P("M 900 1880 L 840 1520", stroke="#FFFFFF", sw=7),
          P("M 660 1560 Q 820 1360 1020 1480 Z", "#FF8FA0", OL, 9),
          P("M 760 1520 Q 820 1400 880 1500 Z", "#FFFFFF"),
          P("M 660 1560 Q 820 1360 1020 1480 Z", "none", OL, 9),
          P(star5(180, 1700, 60, 0.5, 10), "#FF9A6A", OL, 8),
          C(176, 1690, 6, "#FFD0B0"), C(196, 1710, 5, "#FFD0B0"),
          P("M 420 1820 Q 460 1740 500 1820 Z", "#FFC7DB", OL, 7),
          P("M 440 1820 L 460 1770 M 480 1820 L 460 1770", stroke="#E0909F", sw=4),
          E(620, 1760, 30, 18, "#FFFFFF", OL, 6), E(80, 1470, 24, 14, "#FFFFFF", OL, 6)]
    return svg(1080, 1920, b, "beach")


# Beside the play area on wide screens: the same wall and floor, with furniture of their own.
# Their left edge meets the background's edges; every other tile is mirrored.
def side_living():
    b = living_room([(300, 1560, 1640), (760, 1560, 1640), (520, 1640, 1730), (140, 1730, 1830),
                     (860, 1730, 1830), (460, 1830, 1920)])
    # a bookcase
    b += [R(560, 760, 380, 780, 24, "#C98A5A", OL, 10),
          R(590, 790, 320, 720, 12, "#E9B98A")]
    for y in (1000, 1240):
        b.append(R(590, y, 320, 22, 6, "#C98A5A", OL, 6))
    for (x, y, w, h, c) in [(610, 880, 40, 120, "#8FC8FF"), (656, 900, 34, 100, "#FF9FA6"),
                            (696, 870, 44, 130, "#B9A6F5"), (746, 910, 30, 90, "#84D47E"),
                            (620, 1130, 46, 110, "#FFD65A"), (672, 1150, 36, 90, "#8FC8FF"),
                            (800, 1140, 60, 100, "#FF9FA6")]:
        b.append(R(x, y, w, h, 6, c, OL, 6))
    b += [C(840, 960, 34, "#FFA85A", OL, 6), C(700, 1400, 60, "#FFF3B8", OL, 8),
          E(700, 1400, 30, 16, "#FFD65A")]
    # a hanging lamp, a round picture and a cat cushion on the floor
    b += [P("M 250 0 L 250 300", stroke=OL, sw=6),
          P("M 170 380 Q 250 250 330 380 Z", "#FFD65A", OL, 8),
          C(250, 392, 18, "#FFF3B8", OL, 5),
          C(250, 700, 110, "#FFF6E6", OL, 10), C(250, 700, 80, "#CDEBDA"),
          P(star5(250, 700, 50, 0.5, 0), "#FFD65A", OL, 6),
          E(280, 1660, 200, 70, "#B9A6F5", OL, 10), E(280, 1640, 150, 40, "#D7CBFA")]
    return svg(1080, 1920, b, "living room, beside")


def side_garden():
    b = [R(0, 0, 1080, 1920, 0, "#CFEFFF"),
         R(0, 0, 1080, 400, 0, "#BDE6FB"),
         E(700, 300, 120, 40, "#FFFFFF"), E(780, 280, 80, 50, "#FFFFFF"),
         P("M 0 700 Q 300 600 540 690 Q 800 780 1080 700 L 1080 1920 L 0 1920 Z", "#BFE6B8"),
         P("M 0 810 Q 300 740 620 800 Q 860 860 1080 810 L 1080 1920 L 0 1920 Z", "#A8DCA0"),
         R(0, 1500, 1080, 420, 0, "#93D08A")]
    b += garden_fence()
    # a tree and a bird house
    b += [R(700, 900, 80, 640, 20, "#B7835A", OL, 8),
          C(740, 820, 220, "#7CC474", OL, 8), C(620, 900, 120, "#84D47E", OL, 8),
          C(860, 900, 130, "#6CC070", OL, 8),
          C(680, 780, 22, "#FF8FA0", OL, 5), C(820, 860, 22, "#FF8FA0", OL, 5),
          R(260, 1000, 30, 500, 8, "#C98A5A", OL, 7),
          P("M 190 1000 L 275 900 L 360 1000 Z", "#FF9F43", OL, 7),
          R(210, 1000, 130, 120, 10, "#FFF6E6", OL, 7), C(275, 1060, 26, OL)]
    b += flowers([(120, 1660, "#FFD65A"), (420, 1720, "#FF8FB8"), (640, 1640, "#FFFFFF"),
                  (900, 1760, "#B9A6F5"), (300, 1850, "#FFD65A")])
    return svg(1080, 1920, b, "garden, beside")


def side_rooftop():
    b = [R(0, 0, 1080, 1920, 0, "#2E3466"),
         R(0, 0, 1080, 420, 0, "#242954"),
         R(0, 420, 1080, 380, 0, "#292E5D"),
         R(0, 1180, 1080, 740, 0, "#333A70"),
         E(600, 900, 240, 40, "#3A4178", op=0.6)]
    b += night_sky([(90, 200, 5), (300, 120, 4), (520, 300, 6), (760, 180, 4), (980, 260, 5),
                    (200, 520, 4), (640, 600, 3), (900, 520, 4), (420, 760, 3), (1000, 820, 4)],
                   [(180, 360, 16), (860, 380, 14), (560, 160, 12)])
    b += [P("M 0 1560 L 0 1420 L 220 1300 L 440 1420 L 440 1560 Z", "#4A4F8A", OL, 8),
          R(330, 1270, 50, 110, 6, "#4A4F8A", OL, 8),
          P("M 400 1600 L 400 1460 L 640 1360 L 880 1460 L 880 1600 Z", "#575C9C", OL, 8),
          P("M 840 1560 L 840 1440 L 960 1380 L 1080 1440 L 1080 1560 Z", "#4A4F8A", OL, 8),
          R(0, 1540, 1080, 380, 0, "#5D5A8E"),
          P("M 0 1540 L 1080 1540", stroke=OL, sw=8)]
    b += lit_windows([(120, 1440), (280, 1470), (560, 1480), (700, 1500)])
    # an antenna with a little light
    b += [P("M 640 1360 L 640 1160 M 600 1200 L 680 1200 M 612 1240 L 668 1240", stroke=OL, sw=8),
          C(640, 1150, 14, "#FF8FA0", OL, 5)]
    b += roof_tiles()
    return svg(1080, 1920, b, "night rooftop, beside")


def side_beach():
    b = [R(0, 0, 1080, 1920, 0, "#FFE9D6"),
         R(0, 0, 1080, 500, 0, "#FFD9C4"),
         R(0, 620, 1080, 620, 0, "#8FD6E8"),
         P("M 0 620 L 1080 620", stroke="#B8E8F4", sw=10),
         E(500, 320, 110, 36, "#FFFFFF", op=0.9), E(560, 300, 70, 40, "#FFFFFF", op=0.9)]
    b += sea_waves([(160, 760, 140), (620, 820, 120), (300, 980, 160), (820, 1100, 110)])
    # a sail boat far out
    b += [P("M 760 880 L 900 880 L 880 910 L 780 910 Z", "#FFFFFF", OL, 6),
          P("M 830 880 L 830 760 L 890 870 Z", "#FF8FA0", OL, 6)]
    b += [P("M 0 1240 Q 270 1290 540 1250 Q 810 1210 1080 1260 L 1080 1920 L 0 1920 Z", "#FFFFFF", op=0.8),
          P("M 0 1270 Q 270 1320 540 1280 Q 810 1240 1080 1290 L 1080 1920 L 0 1920 Z", "#F7DDA8")]
    # a palm, a bucket and a shell
    b += [P("M 300 1700 Q 280 1400 360 1120", stroke="#B7835A", sw=34),
          P("M 300 1700 Q 280 1400 360 1120", stroke=OL, sw=4),
          P("M 360 1120 Q 250 1060 150 1140 Q 260 1100 360 1130 Z", "#6CC070", OL, 7),
          P("M 360 1120 Q 470 1050 570 1130 Q 460 1100 360 1130 Z", "#7ACB74", OL, 7),
          P("M 360 1120 Q 330 1010 250 980 Q 330 1040 362 1122 Z", "#84D47E", OL, 7),
          P("M 360 1120 Q 420 1010 500 990 Q 420 1050 362 1122 Z", "#6CC070", OL, 7),
          P("M 700 1700 L 720 1820 L 840 1820 L 860 1700 Z", "#8FC8FF", OL, 8),
          P("M 700 1700 Q 780 1620 860 1700", stroke=OL, sw=6),
          P("M 960 1840 Q 1000 1760 1040 1840 Z", "#FFC7DB", OL, 7)]
    return svg(1080, 1920, b, "beach, beside")


# -------------------------------------------------------------------- ui ----
def coin():
    b = [C(128, 134, 112, GOLD_D, OL, 7),
         C(128, 124, 112, GOLD, OL, 7),
         C(128, 124, 84, "#FFD95E", "#E8A92C", 6),
         paw(128, 126, 0.9, "#E8A92C"),
         P("M 50 92 Q 70 46 120 34", stroke="#FFFFFF", sw=12, op=0.6),
         P(star4(196, 64, 16), "#FFFFFF")]
    return svg(256, 256, b, "coin")


def panel():
    b = [R(10, 30, 492, 474, 52, "#E8C9A0", OL, 10),
         R(10, 8, 492, 470, 52, "#FFF6E6", OL, 10),
         R(34, 32, 444, 422, 34, "none", "#F3DFC2", 6),
         P("M 70 26 L 440 26", stroke="#FFFFFF", sw=8, op=0.8)]
    return svg(512, 512, b, "panel")


def button(face, dark, light, note):
    b = [R(10, 30, 492, 152, 60, dark, OL, 10),
         R(10, 8, 492, 148, 60, face, OL, 10),
         R(44, 24, 424, 40, 20, light, op=0.55)]
    return svg(512, 192, b, note)


def bar_back():
    return svg(512, 64, [R(4, 4, 504, 56, 28, "#5B4762", OL, 6),
                         R(14, 12, 484, 14, 7, "#3E3048", op=0.5)], "bar track")


def bar_fill():
    return svg(512, 64, [R(4, 4, 504, 56, 28, "#6ED36A"),
                         R(12, 34, 488, 22, 11, "#4DB552", op=0.7),
                         R(22, 12, 468, 14, 7, "#C8F5B0", op=0.85)], "bar fill")


def topbar():
    b = [P("M 0 0 L 1080 0 L 1080 170 Q 1080 214 1036 214 L 44 214 Q 0 214 0 170 Z", "#E59A64"),
         P("M 0 0 L 1080 0 L 1080 160 Q 1080 200 1040 200 L 40 200 Q 0 200 0 160 Z", "#FFC78F"),
         P("M 0 160 Q 0 200 40 200 L 1040 200 Q 1080 200 1080 160", stroke=OL, sw=6),
         P("M 0 172 Q 0 214 44 214 L 1036 214 Q 1080 214 1080 172", stroke=OL, sw=6, op=0.6)]
    for (x, y) in [(90, 60), (300, 120), (540, 50), (780, 130), (990, 70)]:
        b.append(paw(x, y, 0.38, "#FFE0BC", op=0.8))
    b.append(P("M 40 14 L 1040 14", stroke="#FFE3C4", sw=8, op=0.7))
    return svg(1080, 220, b, "header strip")


def circle_btn():
    return svg(256, 256, [C(128, 138, 112, "#E8C9A0", OL, 8),
                          C(128, 122, 112, "#FFF6E6", OL, 8),
                          P("M 56 92 Q 80 40 140 30", stroke="#FFFFFF", sw=12, op=0.8)],
               "round button backdrop")


def slash(col="#FF5E6E"):
    return (P("M 52 52 L 204 204", stroke=OL, sw=26) + P("M 52 52 L 204 204", stroke=col, sw=14))


def note_shape(col):
    return [P("M 92 70 L 200 42 L 200 168", stroke=OL, sw=30),
            P("M 92 70 L 92 190", stroke=OL, sw=22),
            P("M 92 70 L 200 42 L 200 168", stroke=col, sw=16),
            P("M 92 70 L 92 190", stroke=col, sw=12),
            E(72, 196, 30, 24, col, OL, 8, rot=-20), E(180, 172, 30, 24, col, OL, 8, rot=-20),
            E(64, 188, 8, 5, "#FFFFFF", op=0.6, rot=-20), E(172, 164, 8, 5, "#FFFFFF", op=0.6, rot=-20)]


def icon_music(on):
    b = note_shape("#B98AF0" if on else "#B8B0C0")
    if not on:
        b.append(slash())
    return svg(256, 256, b, "music " + ("on" if on else "off"))


def speaker(col):
    return [P("M 30 98 L 74 98 L 134 46 L 134 210 L 74 158 L 30 158 Z", col, OL, 9),
            P("M 44 110 L 70 110", stroke="#FFFFFF", sw=6, op=0.6)]


def icon_sound(on):
    b = speaker("#6EC6F0" if on else "#B8B0C0")
    if on:
        b += [P("M 164 96 Q 184 128 164 160", stroke=OL, sw=24), P("M 164 96 Q 184 128 164 160", stroke="#6EC6F0", sw=12),
              P("M 192 66 Q 236 128 192 190", stroke=OL, sw=24), P("M 192 66 Q 236 128 192 190", stroke="#6EC6F0", sw=12)]
    else:
        b += [P("M 166 96 L 226 160 M 226 96 L 166 160", stroke=OL, sw=26),
              P("M 166 96 L 226 160 M 226 96 L 166 160", stroke="#FF5E6E", sw=13)]
    return svg(256, 256, b, "sound " + ("on" if on else "off"))


def bell(col):
    return [P("M 128 28 C 80 28 64 70 64 110 L 64 160 L 40 190 L 216 190 L 192 160 L 192 110 "
              "C 192 70 176 28 128 28 Z", col, OL, 9),
            C(128, 212, 20, col, OL, 9), C(128, 26, 12, col, OL, 8),
            P("M 88 80 Q 92 60 110 52", stroke="#FFFFFF", sw=9, op=0.6),
            P("M 40 190 L 216 190", stroke=OL, sw=9)]


def icon_notification(on):
    b = bell("#FFC94A" if on else "#B8B0C0")
    if on:
        b += [P("M 30 60 Q 20 90 30 118 M 226 60 Q 236 90 226 118", stroke=OL, sw=11)]
    else:
        b.append(slash())
    return svg(256, 256, b, "notifications " + ("on" if on else "off"))


def icon_shop():
    b = [R(40, 110, 176, 118, 12, "#FFF6E6", OL, 9),
         R(96, 150, 64, 78, 8, "#9CCBF4", OL, 8),
         C(146, 190, 5, OL),
         P("M 30 60 L 226 60 L 238 116 Q 238 130 222 130 L 34 130 Q 18 130 18 116 Z", "#FF8FA0", OL, 9)]
    for i, x in enumerate([18, 74, 128, 182]):
        pass
    b += [P("M 74 60 L 70 130 M 128 60 L 128 130 M 182 60 L 186 130", stroke="#FFFFFF", sw=18, cap="butt"),
          P("M 30 60 L 226 60 L 238 116 Q 238 130 222 130 L 34 130 Q 18 130 18 116 Z", stroke=OL, sw=9),
          R(46, 28, 164, 34, 10, "#FFC94A", OL, 9),
          paw(128, 45, 0.2, OL)]
    return svg(256, 256, b, "shop")


def icon_achievements():
    b = [P("M 70 50 C 20 50 24 120 84 124", stroke=OL, sw=26), P("M 70 50 C 20 50 24 120 84 124", stroke=GOLD, sw=12),
         P("M 186 50 C 236 50 232 120 172 124", stroke=OL, sw=26), P("M 186 50 C 236 50 232 120 172 124", stroke=GOLD, sw=12),
         P("M 64 32 L 192 32 L 188 90 C 184 130 160 148 128 150 C 96 148 72 130 68 90 Z", GOLD, OL, 9),
         P("M 112 148 L 144 148 L 150 190 L 106 190 Z", GOLD_D, OL, 8),
         R(70, 186, 116, 40, 10, "#B98AF0", OL, 9),
         P(star5(128, 84, 30), "#FFF0A8", OL, 6),
         P("M 84 48 L 84 94", stroke="#FFFFFF", sw=9, op=0.6)]
    return svg(256, 256, b, "achievements trophy")


def icon_collection():
    b = [P("M 44 40 L 196 40 Q 212 40 212 56 L 212 214 L 60 214 Q 44 214 44 198 Z", "#FF9F6A", OL, 9),
         P("M 60 214 Q 44 214 44 198 Q 44 184 60 184 L 212 184", "#FFF6E6", OL, 8),
         P("M 64 40 L 64 184", stroke="#E07A4A", sw=8),
         paw(140, 118, 0.62, "#FFF6E6"),
         P("M 188 40 L 188 80 L 176 70 L 164 80 L 164 40", "#5CA8EC", OL, 6)]
    return svg(256, 256, b, "collection book")


def icon_autoplay():
    b = [P("M 206 96 A 84 84 0 1 0 212 150", stroke=OL, sw=30),
         P("M 206 96 A 84 84 0 1 0 212 150", stroke="#5CCB6E", sw=16),
         P("M 182 64 L 232 66 L 214 112 Z", "#5CCB6E", OL, 8),
         P("M 104 82 L 170 126 L 104 170 Z", "#5CCB6E", OL, 9)]
    return svg(256, 256, b, "auto play")


def icon_double_speed():
    b = [P("M 22 56 L 128 128 L 22 200 Z", "#FFA54A", OL, 10),
         P("M 124 56 L 230 128 L 124 200 Z", "#FFC94A", OL, 10),
         P("M 40 86 L 40 110", stroke="#FFFFFF", sw=8, op=0.6),
         P("M 142 86 L 142 110", stroke="#FFFFFF", sw=8, op=0.6)]
    return svg(256, 256, b, "double speed")


def icon_share():
    b = [P("M 70 128 L 186 62 M 70 128 L 186 194", stroke=OL, sw=26),
         P("M 70 128 L 186 62 M 70 128 L 186 194", stroke="#5CA8EC", sw=12),
         C(70, 128, 36, "#5CA8EC", OL, 9), C(186, 62, 36, "#5CA8EC", OL, 9),
         C(186, 194, 36, "#5CA8EC", OL, 9),
         C(60, 116, 9, "#FFFFFF", op=0.6), C(176, 50, 9, "#FFFFFF", op=0.6), C(176, 182, 9, "#FFFFFF", op=0.6)]
    return svg(256, 256, b, "share")


def icon_rate():
    b = [P("M 128 224 C 40 166 20 120 28 88 C 38 48 96 38 128 82 C 160 38 218 48 228 88 "
           "C 236 120 216 166 128 224 Z", "#FF6F8E", OL, 9),
         P(star5(128, 126, 44), GOLD, OL, 7),
         P("M 52 92 Q 58 66 84 62", stroke="#FFFFFF", sw=10, op=0.6)]
    return svg(256, 256, b, "rate")


def icon_close():
    b = [P("M 64 64 L 192 192 M 192 64 L 64 192", stroke=OL, sw=50),
         P("M 64 64 L 192 192 M 192 64 L 64 192", stroke="#FF5E6E", sw=32),
         P("M 70 60 L 84 74", stroke="#FFFFFF", sw=9, op=0.6)]
    return svg(256, 256, b, "close")


def icon_settings():
    teeth = []
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 128 + 84 * math.cos(a), 128 + 84 * math.sin(a)
        teeth.append(R(x - 22, y - 22, 44, 44, 10, "#A7B4C8", OL, 9,
                       extra=f' transform="rotate({i * 45} {x:.1f} {y:.1f})"'))
    b = teeth + [C(128, 128, 80, "#A7B4C8", OL, 9)]
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 128 + 84 * math.cos(a), 128 + 84 * math.sin(a)
        b.append(R(x - 13, y - 13, 26, 26, 6, "#A7B4C8",
                   extra=f' transform="rotate({i * 45} {x:.1f} {y:.1f})"'))
    b += [C(128, 128, 72, "#A7B4C8"), C(128, 128, 32, "#FFF6E6", OL, 9),
          P("M 74 98 Q 86 72 112 62", stroke="#FFFFFF", sw=10, op=0.6)]
    return svg(256, 256, b, "settings gear")


def icon_menu():
    b = []
    for y in (64, 128, 192):
        b += [P(f"M 48 {y} L 208 {y}", stroke=OL, sw=40), P(f"M 48 {y} L 208 {y}", stroke="#FF9F43", sw=24)]
    return svg(256, 256, b, "menu")


def icon_gift():
    b = [R(40, 108, 176, 116, 12, "#FF6F8E", OL, 9),
         R(112, 108, 32, 116, 0, "#FFD65A"),
         R(40, 108, 176, 116, 12, "none", OL, 9),
         R(28, 80, 200, 40, 12, "#FF8FA8", OL, 9),
         R(110, 80, 36, 40, 0, "#FFD65A"),
         R(28, 80, 200, 40, 12, "none", OL, 9),
         P("M 128 78 C 96 34 62 44 70 66 C 74 78 100 82 128 78 Z", "#FFD65A", OL, 8),
         P("M 128 78 C 160 34 194 44 186 66 C 182 78 156 82 128 78 Z", "#FFD65A", OL, 8),
         C(128, 76, 12, "#FFC02A", OL, 7)]
    return svg(256, 256, b, "gift")


def icon_lock():
    b = [P("M 78 120 L 78 84 C 78 20 178 20 178 84 L 178 120", stroke=OL, sw=36),
         P("M 78 120 L 78 84 C 78 20 178 20 178 84 L 178 120", stroke="#B8C2D4", sw=20),
         R(40, 110, 176, 126, 26, GOLD, OL, 9),
         C(128, 160, 18, OL), P("M 128 164 L 128 198", stroke=OL, sw=16),
         P("M 62 130 L 62 200", stroke="#FFFFFF", sw=10, op=0.5)]
    return svg(256, 256, b, "lock")


def icon_level():
    b = [P(star5(128, 136, 118, 0.5), GOLD, OL, 10),
         P(star5(128, 136, 70, 0.5), "#FFE27A"),
         P("M 90 100 L 116 58", stroke="#FFFFFF", sw=10, op=0.6)]
    return svg(256, 256, b, "level star")


def icon_tap():
    b = [E(128, 212, 96, 26, "none", "#6EC6F0", 10, op=0.9),
         E(128, 212, 60, 14, "#6EC6F0", op=0.5),
         P("M 40 60 L 60 80 M 216 60 L 196 80 M 128 6 L 128 30", stroke=OL, sw=10),
         G([E(128, 150, 50, 42, "#FFD0DC", OL, 9),
            E(64, 100, 22, 28, "#FFD0DC", OL, 8, rot=-25), E(104, 70, 22, 28, "#FFD0DC", OL, 8, rot=-8),
            E(152, 70, 22, 28, "#FFD0DC", OL, 8, rot=8), E(192, 100, 22, 28, "#FFD0DC", OL, 8, rot=25),
            E(128, 156, 30, 24, "#FF8FB0"), E(64, 102, 11, 14, "#FF8FB0", rot=-25),
            E(104, 72, 11, 14, "#FF8FB0", rot=-8), E(152, 72, 11, 14, "#FF8FB0", rot=8),
            E(192, 102, 11, 14, "#FF8FB0", rot=25)], "translate(0 10)")]
    return svg(256, 256, b, "tap paw")


def hint_hand():
    # A hand pointing up with its index finger, the others curled beside it; the fingertip
    # is at the top, where the first-run hint lays it against its target.
    skin, shade = "#FFE2CC", "#E9A98C"
    b = [G([R(62, 116, 148, 118, 44, skin, OL, 9),
            R(70, 10, 50, 150, 25, skin, OL, 9),
            R(79, 110, 32, 40, 0, skin),
            C(140, 124, 22, skin, OL, 8), C(176, 130, 21, skin, OL, 8),
            R(118, 128, 84, 40, 14, skin),
            P("M 122 150 Q 140 160 158 150 M 158 154 Q 176 164 194 154", stroke=shade, sw=6),
            E(100, 196, 44, 20, skin, OL, 8, rot=-12),
            E(95, 38, 12, 10, "#FFF4EA", op=0.9)], "rotate(-12 128 128)")]
    return svg(256, 256, b, "pointing hand")


def icon_camera():
    b = [R(80, 46, 96, 40, 12, "#8A94A8", OL, 9),
         R(20, 70, 216, 150, 28, "#A7B4C8", OL, 9),
         C(128, 146, 56, "#FFF6E6", OL, 9), C(128, 146, 36, "#4A5A7A", OL, 7),
         C(116, 134, 10, "#FFFFFF", op=0.8),
         R(186, 92, 28, 18, 6, "#FF8FA0", OL, 5)]
    return svg(256, 256, b, "camera")


def icon_video():
    b = [R(16, 68, 160, 124, 24, "#FF8FA0", OL, 9),
         P("M 176 112 L 238 76 L 238 184 L 176 148 Z", "#FF8FA0", OL, 9),
         P("M 76 102 L 122 130 L 76 158 Z", "#FFFFFF", OL, 6),
         P("M 34 90 L 60 90", stroke="#FFFFFF", sw=8, op=0.6)]
    return svg(256, 256, b, "video")


def icon_offline():
    b = [P("M 150 22 C 70 26 24 96 40 158 C 56 220 130 248 188 214 C 132 212 92 168 96 112 "
           "C 100 70 122 38 150 22 Z", "#FFE27A", OL, 9),
         C(174, 170, 56, "#9CCBF4", OL, 9), C(174, 170, 40, "#FFF6E6"),
         P("M 174 142 L 174 172 L 196 184", stroke=OL, sw=10),
         C(174, 172, 5, OL),
         P(star4(210, 50, 18), "#FFFFFF", OL, 5), P(star4(96, 80, 9), "#FFFFFF")]
    return svg(256, 256, b, "offline moon clock")


# ----------------------------------------------------------------- effects ----
def fx_box_puff():
    b = []
    for (x, y, r, o) in [(70, 150, 52, 0.75), (128, 120, 66, 0.85), (188, 150, 52, 0.75),
                         (100, 180, 50, 0.8), (160, 182, 50, 0.8), (128, 160, 50, 0.9)]:
        b.append(C(x, y, r, "#FFFFFF", op=o))
    for (x, y, r) in [(96, 104, 26), (150, 96, 22), (58, 130, 20)]:
        b.append(C(x, y, r, "#FFFFFF", op=0.6))
    for (x, y, r) in [(30, 96, 10), (226, 104, 12), (40, 212, 9), (214, 214, 10), (128, 30, 9)]:
        b.append(C(x, y, r, "#F2DCC0", op=0.8))
    b.append(E(128, 210, 90, 20, "#E8D2B8", op=0.5))
    return svg(256, 256, b, "dust puff")


def fx_merge_burst():
    b = [C(128, 128, 70, "#FFF3A0", op=0.4)]
    for i in range(12):
        a = math.radians(i * 30)
        long = 124 if i % 2 == 0 else 96
        a1, a2 = a - 0.3, a + 0.3
        pts = [(128 + 34 * math.cos(a1), 128 + 34 * math.sin(a1)),
               (128 + long * math.cos(a), 128 + long * math.sin(a)),
               (128 + 34 * math.cos(a2), 128 + 34 * math.sin(a2))]
        d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
        b.append(P(d, "#FFD84A" if i % 2 == 0 else "#FF9FC0", op=0.9))
    b += [P(star5(128, 128, 56, 0.5), "#FFF6C0", op=0.95), C(128, 128, 26, "#FFFFFF", op=0.95)]
    return svg(256, 256, b, "merge burst")


def fx_exp_sparkle():
    b = [C(128, 128, 120, "#8FE8FF", op=0.15), C(128, 128, 92, "#8FE8FF", op=0.22),
         C(128, 128, 64, "#C4F4FF", op=0.4), C(128, 128, 40, "#FFFFFF", op=0.7),
         P(star4(128, 128, 116, 6), "#FFFFFF", op=0.9),
         P(star4(128, 128, 60, 4), "#FFF6A8"),
         G([P(star4(128, 128, 60, 4), "#FFFFFF", op=0.5)], "rotate(45 128 128)")]
    return svg(256, 256, b, "sparkle orb")


def fx_tap_ripple():
    b = [C(128, 128, 108, "none", "#FFFFFF", 22, op=0.35),
         C(128, 128, 108, "none", "#FFFFFF", 10, op=0.85),
         C(128, 128, 80, "none", "#FFF3B0", 6, op=0.5)]
    return svg(256, 256, b, "tap ripple")


def fx_particle():
    b = [C(128, 128, 124, "#FFFFFF", op=0.15), C(128, 128, 96, "#FFFFFF", op=0.25),
         C(128, 128, 66, "#FFFFFF", op=0.45), C(128, 128, 40, "#FFFFFF", op=0.9),
         P(star4(128, 128, 110, 8), "#FFFFFF", op=0.6)]
    return svg(256, 256, b, "particle")


FILES = {
    "board/box.svg": box, "board/surprise_box.svg": surprise_box,
    "board/space_0.svg": lambda: cushion("#FFE3D3", "#F2B29C", "#F5B9A6", "#FF9FB0", False),
    "board/space_0_hint.svg": lambda: cushion("#FFE9DA", "#F2B29C", "#F5B9A6", "#FF9FB0", True),
    "board/space_1.svg": lambda: catbed(False), "board/space_1_hint.svg": lambda: catbed(True),
    "board/base.svg": base,
    "board/deco_plant.svg": deco_plant, "board/deco_yarn.svg": deco_yarn,
    "board/deco_fishbowl.svg": deco_fishbowl, "board/deco_lamp.svg": deco_lamp,
    "bg/bg_0.svg": bg_living, "bg/bg_1.svg": bg_garden, "bg/bg_2.svg": bg_rooftop,
    "bg/bg_3.svg": bg_beach,
    "bg/bg_0_side.svg": side_living, "bg/bg_1_side.svg": side_garden,
    "bg/bg_2_side.svg": side_rooftop, "bg/bg_3_side.svg": side_beach,
    "ui/coin.svg": coin, "ui/panel.svg": panel,
    "ui/button.svg": lambda: button("#FF9F43", "#DD7A22", "#FFD3A0", "orange button"),
    "ui/button_green.svg": lambda: button("#5CCB6E", "#3FA552", "#B8F0C0", "green button"),
    "ui/button_blue.svg": lambda: button("#5AAEF0", "#3B88CF", "#BFE2FF", "blue button"),
    "ui/bar_back.svg": bar_back, "ui/bar_fill.svg": bar_fill, "ui/topbar.svg": topbar,
    "ui/circle.svg": circle_btn,
    "ui/icon_music_on.svg": lambda: icon_music(True), "ui/icon_music_off.svg": lambda: icon_music(False),
    "ui/icon_sound_on.svg": lambda: icon_sound(True), "ui/icon_sound_off.svg": lambda: icon_sound(False),
    "ui/icon_notification_on.svg": lambda: icon_notification(True),
    "ui/icon_notification_off.svg": lambda: icon_notification(False),
    "ui/icon_shop.svg": icon_shop, "ui/icon_achievements.svg": icon_achievements,
    "ui/icon_collection.svg": icon_collection, "ui/icon_autoplay.svg": icon_autoplay,
    "ui/icon_double_speed.svg": icon_double_speed, "ui/icon_share.svg": icon_share,
    "ui/icon_rate.svg": icon_rate, "ui/icon_close.svg": icon_close,
    "ui/icon_settings.svg": icon_settings, "ui/icon_menu.svg": icon_menu,
    "ui/icon_gift.svg": icon_gift, "ui/icon_lock.svg": icon_lock, "ui/icon_level.svg": icon_level,
    "ui/icon_tap.svg": icon_tap, "ui/hint_hand.svg": hint_hand, "ui/icon_camera.svg": icon_camera, "ui/icon_video.svg": icon_video,
    "ui/icon_offline.svg": icon_offline,
    "fx/box_puff.svg": fx_box_puff, "fx/merge_burst.svg": fx_merge_burst,
    "fx/exp_sparkle.svg": fx_exp_sparkle, "fx/tap_ripple.svg": fx_tap_ripple,
    "fx/particle.svg": fx_particle,
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "art")
    for name, fn in FILES.items():
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(fn())
    print(f"wrote {len(FILES)} pictures to {out}")


if __name__ == "__main__":
    main()
