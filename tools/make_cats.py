#!/usr/bin/env python3
"""Compose the 24 cat kinds of Purrmerge from shared parts.

Every cat shares one body, head, ear, eye and face layout; each kind gets its
own palette, fur pattern and accessory layers, growing grander with the kind.
Output: assets/art/cats/cat_00.svg ... cat_23.svg (plain SVG shapes only, so
the nanosvg loader inside SDL2_image renders them faithfully).

Usage: python3 tools/make_cats.py [output_dir]
"""
import math
import os
import sys

W = 256
OUT_DEF = "#3E3048"  # soft dark plum outline shared by all cats
SW = 5  # outline width

HEAD = ("M 128 42 C 176 42 206 66 208 104 C 210 140 178 166 128 166 "
        "C 78 166 46 140 48 104 C 50 66 80 42 128 42 Z")
BODY = ("M 80 236 C 64 236 60 212 66 190 C 72 164 94 146 128 146 "
        "C 162 146 184 164 190 190 C 196 212 192 236 176 236 Z")
TAIL = "M 176 226 C 216 232 238 206 229 180 C 222 160 206 156 212 138"
EAR = "M 50 96 L 58 34 Q 60 20 73 27 L 114 52 Z"
EAR_IN = "M 64 80 L 67 44 Q 68 37 75 41 L 101 56 Z"

EYE_L = (98, 108)
EYE_R = (158, 108)


def mirror(inner):
    return f'<g transform="translate({W} 0) scale(-1 1)">{inner}</g>'


def both(inner):
    """A left-side part plus its mirror image on the right."""
    return inner + mirror(inner)


def fillpath(d, fill, stroke=None, sw=SW, op=None, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + f"{extra}/>"


def strokepath(d, stroke, sw, op=None, cap="round", extra=""):
    s = (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{sw}" '
         f'stroke-linecap="{cap}" stroke-linejoin="round"')
    if op is not None:
        s += f' opacity="{op}"'
    return s + f"{extra}/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=SW, op=None, rot=None):
    s = f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' opacity="{op}"'
    if rot is not None:
        s += f' transform="rotate({rot} {cx:.1f} {cy:.1f})"'
    return s + "/>"


def circle(cx, cy, r, fill, stroke=None, sw=SW, op=None):
    s = f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + "/>"


def star4(cx, cy, r, fill, op=None, stroke=None, sw=3):
    d = (f"M {cx} {cy - r} Q {cx} {cy} {cx + r} {cy} Q {cx} {cy} {cx} {cy + r} "
         f"Q {cx} {cy} {cx - r} {cy} Q {cx} {cy} {cx} {cy - r} Z")
    return fillpath(d, fill, stroke, sw, op)


def star5_d(cx, cy, r, inner=0.45, rot=0.0):
    pts = []
    for i in range(10):
        a = math.radians(-90 + rot + i * 36)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M " + " L ".join(pts) + " Z"


def leaf_d(x, y, length, width, angle):
    """A pointed leaf/feather from (x, y) in direction angle (degrees)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tx, ty = x + ux * length, y + uy * length
    mx, my = x + ux * length * 0.5, y + uy * length * 0.5
    c1 = (mx + px * width, my + py * width)
    c2 = (mx - px * width, my - py * width)
    return (f"M {x:.1f} {y:.1f} Q {c1[0]:.1f} {c1[1]:.1f} {tx:.1f} {ty:.1f} "
            f"Q {c2[0]:.1f} {c2[1]:.1f} {x:.1f} {y:.1f} Z")


def quad_points(p0, p1, p2, ts):
    out = []
    for t in ts:
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        out.append((x, y))
    return out


# ---------------------------------------------------------------- kinds ----
# fur, shade (stripes/marks), light (chest, muzzle), ear (inner ear),
# eyes (iris; a pair for odd eyes), paws (toe colour), pattern, accessories.
KINDS = [
    dict(name="Grey Tabby", fur="#B8BECB", shade="#7F8797", light="#E8EBF1",
         ear="#F4B6C4", eyes="#F2B84B", pattern="tabby"),
    dict(name="Ginger", fur="#F7A65C", shade="#D9772F", light="#FFE2C2",
         ear="#FFB7B0", eyes="#86C95F", pattern="tabby"),
    dict(name="Tuxedo", fur="#3F3D4E", shade="#2B2936", light="#FFFFFF",
         ear="#F29DB0", eyes="#F4D64E", pattern="tuxedo", outline="#1F1D29"),
    dict(name="Snowball", fur="#FFFDF8", shade="#EDE6DD", light="#FFFFFF",
         ear="#FFB3C6", eyes=("#7EC8F2", "#F2C14E"), pattern="none"),
    dict(name="Calico", fur="#FFF8EE", shade="#F4A35A", light="#FFFFFF",
         ear="#FFB3C0", eyes="#86C95F", pattern="calico"),
    dict(name="Siamese", fur="#F6EAD6", shade="#7A5646", light="#FFF7EA",
         ear="#7A5646", eyes="#5EB4F0", pattern="points"),
    dict(name="Blue Bow", fur="#93A8CA", shade="#7388AC", light="#D3DDEE",
         ear="#F4B6C8", eyes="#92D27E", pattern="none", acc=["bow"]),
    dict(name="Bell Tabby", fur="#C6966C", shade="#7F5638", light="#F2DCC2",
         ear="#F7B4AA", eyes="#A5D05A", pattern="tabby", acc=["collar"]),
    dict(name="Cosy Cream", fur="#FAE1B4", shade="#E6BF84", light="#FFF6E4",
         ear="#FFB8B0", eyes="#6FB2EA", pattern="softstripes", acc=["scarf"]),
    dict(name="Spotty Scholar", fur="#F4CD60", shade="#A8733A", light="#FFF1C8",
         ear="#FFB2A0", eyes="#7FC66A", pattern="spots", acc=["glasses"]),
    dict(name="Lavender Bloom", fur="#C9B4EA", shade="#A892D6", light="#EFE6FB",
         ear="#FFB8D8", eyes="#F2BF45", pattern="none", acc=["flowercrown"]),
    dict(name="Mint DJ", fur="#A2DEC8", shade="#79C3AA", light="#E0F7EF",
         ear="#FFB5BE", eyes="#F2A64B", pattern="socks", acc=["headphones"]),
    dict(name="Peach Hero", fur="#FFC3A4", shade="#FF8698", light="#FFECE2",
         ear="#FF9AAE", eyes="#5CA8EC", pattern="hearts", acc=["herocape"]),
    dict(name="Party Cloud", fur="#A9D4F6", shade="#FFFFFF", light="#E8F5FF",
         ear="#FFB7CF", eyes="#F2BF45", pattern="clouds", acc=["partyhat"]),
    dict(name="Princess", fur="#F7A9C9", shade="#EE86B0", light="#FDE4EF",
         ear="#FFD6E6", eyes="#8B6BD8", pattern="none", acc=["pearls", "tiara"]),
    dict(name="Gentleman", fur="#8E5F48", shade="#6C4434", light="#DDBBA0",
         ear="#E9A59A", eyes="#F4C84B", pattern="tuxchest", acc=["bowtie", "monocle", "tophat"],
         outline="#33202A"),
    dict(name="King", fur="#F7D98D", shade="#E2B55A", light="#FFF4D4",
         ear="#FFB6A6", eyes="#5CA8EC", pattern="none",
         acc=["glow:#FFD75E", "royalcape", "crown"]),
    dict(name="Wizard", fur="#8079D6", shade="#5F58B8", light="#C3BFF2",
         ear="#F8B2D8", eyes="#F8D65A", pattern="none",
         acc=["glow:#A98BFF", "wizardhat", "magicsparks"]),
    dict(name="Angel", fur="#FFE6EE", shade="#FFC9D9", light="#FFFFFF",
         ear="#FFB3C8", eyes="#6DC0F0", pattern="none",
         acc=["glow:#FFF0A0", "angelwings", "halo"]),
    dict(name="Phoenix", fur="#F47A55", shade="#FFC44F", light="#FFD59A",
         ear="#FFD08A", eyes="#FFE26A", pattern="flames",
         acc=["glow:#FF9A4A", "firewings", "flamecrest"]),
    dict(name="Frost", fur="#CDEEFF", shade="#FFFFFF", light="#F2FBFF",
         ear="#B9D8FF", eyes="#4FA8EE", pattern="snow",
         acc=["glow:#8FE0FF", "icecrown", "frostsparks"]),
    dict(name="Fairy", fur="#A9DC8C", shade="#6DB556", light="#E4F7D8",
         ear="#FFB8D0", eyes="#F27DB4", pattern="leaves",
         acc=["glow:#C8FFA0", "butterfly", "earflower", "fairydust"]),
    dict(name="Unicorn", fur="#F3EEFF", shade="#D9CCF8", light="#FFFFFF",
         ear="#FFB8DC", eyes="#9A6BE0", pattern="rainbowtail",
         acc=["glow:#FFB8E8", "mane", "horn", "staraura"]),
    dict(name="Galaxy", fur="#2F2C76", shade="#8D5BD8", light="#4B3F9E",
         ear="#D98BE0", eyes="#FFD54F", pattern="galaxy", outline="#16143A",
         acc=["glow:#B08CFF", "rays", "planet", "starcrown", "staraura"]),
]


# ------------------------------------------------------------- patterns ----
def head_pattern(k):
    p, sh, o = k["pattern"], k["shade"], k["outline"]
    out = []
    if p in ("tabby", "softstripes"):
        w = 7 if p == "tabby" else 6
        out.append(strokepath("M 128 47 L 128 66", sh, w))
        out.append(strokepath("M 111 51 Q 112 60 116 66", sh, w))
        out.append(strokepath("M 145 51 Q 144 60 140 66", sh, w))
        out.append(both(strokepath("M 48 102 L 64 104", sh, w) +
                        strokepath("M 50 115 L 64 115", sh, w)))
    elif p == "tuxedo":
        pass  # muzzle handled in face
    elif p == "calico":
        out.append(fillpath("M 54 86 C 52 64 78 46 104 46 C 112 60 108 84 92 92 "
                            "C 78 98 60 98 54 86 Z", "#4A4553"))
        out.append(fillpath("M 150 46 C 180 48 204 68 206 96 C 190 102 170 96 160 84 "
                            "C 150 72 146 56 150 46 Z", k["shade"]))
    elif p == "points":
        out.append(ellipse(128, 130, 34, 26, sh, op=0.85))
    elif p == "spots":
        for (x, y, r) in [(116, 56, 5), (140, 56, 5), (128, 70, 4), (62, 94, 5),
                          (194, 94, 5), (58, 116, 4), (198, 116, 4)]:
            out.append(circle(x, y, r, sh))
    elif p == "hearts":
        out.append(fillpath(heart_d(128, 58, 11), sh))
    elif p == "clouds":
        out.append(cloud(72, 74, 0.9, sh))
    elif p == "flames":
        out.append(fillpath("M 128 44 C 140 56 146 66 140 78 C 136 86 120 86 116 78 "
                            "C 112 68 118 60 122 56 C 124 62 128 62 128 56 Z", sh))
        out.append(both(fillpath(leaf_d(50, 110, 20, 5, 10), sh)))
    elif p == "snow":
        out.append(snowflake(128, 62, 10, "#FFFFFF"))
        out.append(snowflake(64, 118, 6, "#FFFFFF"))
        out.append(snowflake(192, 118, 6, "#FFFFFF"))
    elif p == "leaves":
        out.append(fillpath(leaf_d(128, 70, 22, 7, -90), sh))
        out.append(fillpath(leaf_d(124, 70, 16, 5, -140), sh))
        out.append(fillpath(leaf_d(132, 70, 16, 5, -40), sh))
    elif p == "galaxy":
        out.append(ellipse(90, 74, 30, 18, "#8D5BD8", op=0.55, rot=-20))
        out.append(ellipse(170, 80, 28, 16, "#E07BC8", op=0.45, rot=25))
        out.append(ellipse(150, 52, 20, 8, "#4FC3E8", op=0.4, rot=10))
        for (x, y, r) in [(72, 88, 2.5), (112, 58, 2), (150, 64, 3), (186, 96, 2),
                          (66, 130, 2), (196, 132, 2.5), (140, 154, 2)]:
            out.append(circle(x, y, r, "#FFFFFF"))
        out.append(star4(104, 72, 7, "#FFFFFF"))
        out.append(star4(176, 70, 6, "#FFF3B0"))
    return "".join(out)


def body_pattern(k):
    p, sh = k["pattern"], k["shade"]
    out = []
    if p in ("tabby", "softstripes"):
        w = 7 if p == "tabby" else 6
        out.append(both(strokepath("M 66 184 Q 78 186 88 176", sh, w) +
                        strokepath("M 64 202 Q 78 204 90 194", sh, w)))
    elif p == "calico":
        out.append(fillpath("M 150 152 C 172 154 188 172 190 196 C 176 202 160 194 154 180 "
                            "C 150 170 146 160 150 152 Z", "#4A4553"))
        out.append(fillpath("M 68 196 C 70 176 84 160 100 156 C 106 170 100 190 88 198 "
                            "C 80 204 70 204 68 196 Z", k["shade"]))
    elif p == "spots":
        for (x, y, r) in [(80, 182, 5), (74, 202, 4), (176, 182, 5), (182, 202, 4),
                          (94, 166, 4), (162, 166, 4)]:
            out.append(circle(x, y, r, sh))
    elif p == "hearts":
        out.append(fillpath(heart_d(82, 186, 8), sh))
        out.append(fillpath(heart_d(174, 190, 7), sh))
    elif p == "clouds":
        out.append(cloud(176, 180, 0.6, sh))
    elif p == "flames":
        out.append(fillpath("M 128 226 C 108 224 104 204 112 190 C 116 198 120 198 120 190 "
                            "C 120 180 126 172 132 168 C 130 180 140 184 142 192 "
                            "C 148 204 146 224 128 226 Z", sh, op=0.9))
    elif p == "snow":
        out.append(snowflake(82, 190, 6, "#FFFFFF"))
        out.append(snowflake(174, 190, 6, "#FFFFFF"))
    elif p == "leaves":
        out.append(fillpath(leaf_d(72, 196, 18, 6, -60), sh))
        out.append(fillpath(leaf_d(184, 196, 18, 6, -120), sh))
    elif p == "galaxy":
        out.append(ellipse(94, 196, 22, 30, "#8D5BD8", op=0.5, rot=20))
        out.append(ellipse(166, 190, 20, 26, "#E07BC8", op=0.4, rot=-20))
        for (x, y, r) in [(84, 176, 2.5), (170, 172, 2), (112, 214, 2), (178, 212, 2.5),
                          (74, 210, 2)]:
            out.append(circle(x, y, r, "#FFFFFF"))
        out.append(star4(150, 206, 7, "#FFFFFF"))
    return "".join(out)


def heart_d(cx, cy, s):
    return (f"M {cx} {cy + s} C {cx - s * 1.6} {cy - s * 0.1} {cx - s * 0.9} {cy - s * 1.3} "
            f"{cx} {cy - s * 0.45} C {cx + s * 0.9} {cy - s * 1.3} {cx + s * 1.6} {cy - s * 0.1} "
            f"{cx} {cy + s} Z")


def cloud(x, y, s, fill):
    parts = [circle(x - 10 * s, y + 2 * s, 9 * s, fill), circle(x, y - 4 * s, 12 * s, fill),
             circle(x + 12 * s, y + 2 * s, 9 * s, fill),
             ellipse(x, y + 6 * s, 20 * s, 6 * s, fill)]
    return "".join(parts)


def snowflake(cx, cy, r, col):
    d = []
    for i in range(3):
        a = math.radians(90 + i * 60)
        dx, dy = r * math.cos(a), r * math.sin(a)
        d.append(f"M {cx - dx:.1f} {cy - dy:.1f} L {cx + dx:.1f} {cy + dy:.1f}")
    return strokepath(" ".join(d), col, max(2.5, r * 0.35))


# ----------------------------------------------------------- accessories ----
GOLD, GOLD_D, GOLD_L = "#F9C53C", "#E09A22", "#FFF0A8"


def acc_back(k, name):
    """Layers drawn behind the cat."""
    o = k["outline"]
    if name.startswith("glow:"):
        c = name.split(":")[1]
        return (circle(128, 140, 124, c, op=0.14) + circle(128, 140, 104, c, op=0.18) +
                circle(128, 140, 84, c, op=0.22))
    if name == "rays":
        out = []
        for i in range(12):
            a = math.radians(i * 30 + 15)
            a1, a2 = a - 0.11, a + 0.11
            x1, y1 = 128 + 124 * math.cos(a1), 136 + 124 * math.sin(a1)
            x2, y2 = 128 + 124 * math.cos(a2), 136 + 124 * math.sin(a2)
            out.append(fillpath(f"M 128 136 L {x1:.1f} {y1:.1f} L {x2:.1f} {y2:.1f} Z",
                                "#FFE9A0", op=0.35))
        return "".join(out)
    if name == "herocape":
        return (fillpath("M 88 150 C 50 162 30 204 22 238 Q 128 248 234 238 "
                         "C 226 204 206 162 168 150 Z", "#5B7BE0", o) +
                both(strokepath("M 70 166 C 52 182 42 206 38 230", "#7D98EC", 5)))
    if name == "royalcape":
        ermine = ""
        for x in (50, 70, 186, 206):
            ermine += fillpath(f"M {x} 226 L {x - 3} 234 L {x + 3} 234 Z", "#2E2A36")
        side = ("M 84 150 C 46 160 24 204 16 238 L 34 240 C 40 206 58 174 90 160 Z")
        dots = "".join(circle(x, y, 2.6, "#2E2A36") for (x, y) in [(30, 214), (44, 186), (62, 166)])
        return (fillpath("M 86 148 C 48 160 26 204 18 238 Q 128 250 238 238 "
                         "C 230 204 208 160 170 148 Z", "#D8404E", o) +
                both(fillpath(side, "#FFFFFF", o, 4) + dots) +
                both(strokepath("M 76 172 C 62 188 54 208 50 230", "#B02E3E", 5)))
    if name == "angelwings":
        wing = fillpath("M 86 176 C 72 128 40 92 6 76 C 4 96 10 112 22 122 "
                        "C 10 128 8 140 14 148 C 24 152 34 152 42 150 C 34 158 34 168 42 174 "
                        "C 56 180 72 180 86 176 Z", "#FFFFFF", o, 5)
        wing += strokepath("M 30 120 C 46 124 58 132 66 142 M 44 150 C 56 152 66 156 72 162",
                           "#D6E6FA", 4.5)
        return both(wing)
    if name == "firewings":
        wing = ""
        for (x, y, l, w, a, c) in [(90, 160, 88, 16, -150, "#FF7A3D"), (90, 164, 82, 15, -168, "#FF9A3D"),
                                   (92, 170, 72, 13, 174, "#FFC04A"), (94, 176, 58, 11, 160, "#FFDD66")]:
            wing += fillpath(leaf_d(x, y, l, w, a), c, o, 4.5)
        return both(wing)
    if name == "butterfly":
        wing = (ellipse(56, 120, 44, 30, "#FFB3DA", o, 4.5, op=0.95, rot=-30) +
                ellipse(66, 176, 28, 22, "#B9A6F5", o, 4.5, op=0.95, rot=20) +
                circle(44, 112, 10, "#FFFFFF", op=0.7) + circle(62, 178, 7, "#FFFFFF", op=0.7) +
                circle(66, 128, 6, "#FFE36E"))
        return both(wing)
    if name == "planet":
        return (circle(34, 44, 18, "#FFB870", o, 4) +
                ellipse(34, 44, 30, 8, "none", "#FFE8B0", 4, rot=-20) +
                circle(28, 38, 5, "#FFD6A0"))
    return ""


def acc_neck(k, name):
    """Layers between body and head (under the chin)."""
    o = k["outline"]
    if name == "collar":
        return (strokepath("M 80 152 Q 128 192 176 152", o, 20) +
                strokepath("M 80 152 Q 128 192 176 152", "#E6484F", 11))
    if name == "scarf":
        band = "M 76 150 Q 128 198 180 150"
        end = "M 146 168 L 178 164 L 184 214 Q 172 220 160 216 Z"
        return (fillpath(end, "#E8545B", o) +
                strokepath("M 152 190 L 180 186 M 156 204 L 182 200", "#FFFFFF", 5, cap="butt") +
                strokepath(band, o, 32) + strokepath(band, "#E8545B", 22) +
                strokepath(band, "#FFFFFF", 22, cap="butt", extra=' stroke-dasharray="7 11"'))
    if name == "herocape":
        return (strokepath("M 86 156 Q 128 190 170 156", o, 18) +
                strokepath("M 86 156 Q 128 190 170 156", "#5B7BE0", 9))
    if name == "royalcape":
        return (strokepath("M 82 152 Q 128 194 174 152", o, 24) +
                strokepath("M 82 152 Q 128 194 174 152", "#FFFFFF", 15) +
                circle(104, 172, 2.5, "#2E2A36") + circle(152, 172, 2.5, "#2E2A36"))
    return ""


def acc_front(k, name):
    """Layers drawn over the finished cat."""
    o = k["outline"]
    if name == "collar":
        return (circle(128, 183, 12, GOLD, o, 4.5) +
                strokepath("M 119 184 L 137 184", o, 3) + circle(128, 189, 2.5, o) +
                circle(123, 178, 3, "#FFFFFF", op=0.8))
    if name == "bow":
        return '<g transform="translate(172 58) scale(1.2) translate(-172 -58)">' + (fillpath("M 172 58 L 146 44 Q 138 40 138 50 L 138 66 Q 138 76 146 72 Z", "#FF86AE", o) +
                fillpath("M 172 58 L 198 44 Q 206 40 206 50 L 206 66 Q 206 76 198 72 Z", "#FF86AE", o) +
                circle(172, 58, 9, "#F0608F", o, 4.5) + circle(147, 52, 3, "#FFFFFF", op=0.7)) + "</g>"
    if name == "glasses":
        lens = circle(EYE_L[0], EYE_L[1] - 1, 23, "#FFFFFF", op=0.25)
        lens2 = circle(EYE_R[0], EYE_R[1] - 1, 23, "#FFFFFF", op=0.25)
        return (lens + lens2 + circle(EYE_L[0], EYE_L[1] - 1, 23, "none", "#6B4A3C", 5.5) +
                circle(EYE_R[0], EYE_R[1] - 1, 23, "none", "#6B4A3C", 5.5) +
                strokepath("M 120 102 Q 128 95 136 102", "#6B4A3C", 5) +
                strokepath("M 75 102 L 52 96 M 181 102 L 204 96", "#6B4A3C", 5))
    if name == "flowercrown":
        out = [strokepath("M 62 78 Q 128 20 194 78", "#6DB55A", 6)]
        for (x, y) in [(62, 78), (194, 78)]:
            out.append(fillpath(leaf_d(x, y, 16, 5, 100 if x < 128 else 80), "#7CC464", o, 3))
        cols = ["#FF8FB8", "#FFFFFF", "#FFD65A", "#8FC8FF", "#FF8FB8", "#FFFFFF", "#FFD65A"]
        pts = quad_points((62, 78), (128, 20), (194, 78), [0.06, 0.2, 0.35, 0.5, 0.65, 0.8, 0.94])
        for (x, y), c in zip(pts, cols):
            out.append(flower(x, y, 7.5 if c != "#FFFFFF" else 6.5, c, o))
        return "".join(out)
    if name == "headphones":
        band = "M 52 106 C 44 28 212 28 204 106"
        cup = ("M 36 92 Q 36 84 46 84 L 58 84 Q 66 84 66 92 L 66 124 Q 66 132 58 132 "
               "L 46 132 Q 36 132 36 124 Z")
        return (strokepath(band, o, 16) + strokepath(band, "#FF8A7A", 8) +
                both(fillpath(cup, "#FF8A7A", o) + fillpath("M 58 90 L 58 126", "none", "#FFFFFF", 4, op=0.6)
                     + ellipse(64, 108, 4, 16, "#E0645A")))
    if name == "partyhat":
        g = (fillpath("M 100 56 L 138 2 L 160 52 Q 130 62 100 56 Z", "#FFD65A", o) +
             strokepath("M 120 28 L 146 24 M 108 44 L 154 38", "#FF7FA8", 7, cap="butt") +
             circle(126, 48, 3, "#6EC6FF") + circle(146, 46, 3, "#6EC6FF") +
             circle(136, 32, 2.5, "#6EC6FF") +
             circle(138, 6, 9, "#FF7FA8", o, 4.5))
        return g
    if name == "pearls":
        out = []
        for (x, y) in quad_points((88, 160), (128, 198), (168, 160),
                                  [0.12 + i * 0.0845 for i in range(10)]):
            out.append(circle(x, y, 5.5, "#FFFFFF", o, 3))
        out.append(fillpath("M 128 176 L 136 186 L 128 198 L 120 186 Z", "#FF6FA8", o, 3.5))
        return "".join(out)
    if name == "tiara":
        d = ("M 88 62 Q 128 44 168 62 L 166 50 L 152 46 L 146 32 L 136 40 L 128 18 "
             "L 120 40 L 110 32 L 104 46 L 90 50 Z")
        g = (fillpath(d, "#E4EAF5", o, 4) + fillpath(star5_d(128, 40, 7), "#FF6FA8") +
             circle(108, 50, 4, "#7EC8F2") + circle(148, 50, 4, "#7EC8F2") +
             circle(128, 18, 4, "#FFFFFF", o, 3))
        return f'<g transform="translate(128 60) scale(1.3) translate(-128 -60)">{g}</g>'

    if name == "bowtie":
        return (fillpath("M 128 172 L 104 160 Q 98 158 98 164 L 98 182 Q 98 188 104 186 Z", "#E5484D", o) +
                fillpath("M 128 172 L 152 160 Q 158 158 158 164 L 158 182 Q 158 188 152 186 Z", "#E5484D", o) +
                ellipse(128, 172, 8, 9, "#B8323A", o, 4))
    if name == "monocle":
        return (strokepath("M 176 122 Q 194 146 184 170", GOLD_D, 3) +
                circle(EYE_R[0], EYE_R[1], 22, "#FFFFFF", op=0.25) +
                circle(EYE_R[0], EYE_R[1], 22, "none", o, 9) +
                circle(EYE_R[0], EYE_R[1], 22, "none", GOLD, 5))
    if name == "tophat":
        g = (ellipse(136, 52, 40, 9, "#34303F", o) +
             fillpath("M 112 50 L 114 8 Q 136 2 158 8 L 160 50 Q 136 56 112 50 Z", "#34303F", o) +
             fillpath("M 113 38 Q 136 44 159 38 L 159.5 48 Q 136 54 112.5 48 Z", "#E5484D") +
             ellipse(122, 24, 3, 10, "#FFFFFF", op=0.25))
        return f'<g transform="rotate(10 136 52)">{g}</g>'
    if name == "crown":
        return crown(k, 128, 1.0, GOLD)
    if name == "starcrown":
        return crown(k, 128, 0.9, GOLD, star=True)
    if name == "wizardhat":
        cone = "M 84 56 L 116 12 Q 134 -4 166 6 Q 142 12 142 26 L 172 56 Q 128 68 84 56 Z"
        return (ellipse(128, 56, 70, 13, "#3E4AA8", o) +
                fillpath(cone, "#4A57BC", o) +
                strokepath("M 90 52 Q 128 63 166 52", "#FFD65A", 6) +
                fillpath(star5_d(130, 34, 9), "#FFD65A") + fillpath(star5_d(148, 17, 5), "#FFD65A") +
                fillpath("M 110 26 A 9 9 0 1 0 114 40 A 7 7 0 1 1 110 26 Z", "#FFE9A0") +
                circle(166, 6, 6, "#FFD65A", o, 3.5))
    if name == "magicsparks":
        return (star4(30, 70, 14, "#FFE36E") + star4(228, 48, 11, "#FFFFFF") +
                star4(222, 150, 9, "#FFE36E") + star4(26, 170, 8, "#FFFFFF", op=0.9))
    if name == "halo":
        return (ellipse(128, 16, 44, 11, "none", "#FFF3A0", 16, op=0.5) +
                ellipse(128, 16, 42, 10, "none", o, 12) +
                ellipse(128, 16, 42, 10, "none", GOLD, 6))
    if name == "flamecrest":
        return (fillpath("M 128 50 C 104 46 100 26 112 8 C 114 20 120 24 124 22 "
                         "C 120 12 128 4 136 0 C 134 14 146 18 146 30 C 150 26 152 20 150 14 "
                         "C 162 26 156 48 128 50 Z", "#FFB23F", o) +
                fillpath("M 128 46 C 116 44 114 32 120 22 C 124 30 130 28 130 20 "
                         "C 138 26 144 40 128 46 Z", "#FFE26A"))
    if name == "icecrown":
        out = []
        for (x, h, w) in [(96, 30, 9), (112, 44, 10), (128, 56, 12), (144, 44, 10), (160, 30, 9)]:
            base = 58
            d = f"M {x - w} {base} L {x} {base - h} L {x + w} {base} L {x} {base + 6} Z"
            out.append(fillpath(d, "#A6E2FB", o, 4.5))
            out.append(fillpath(f"M {x} {base - h + 6} L {x + w * 0.45:.1f} {base - 4} L {x} {base} Z",
                                "#FFFFFF", op=0.8))
        return "".join(out)
    if name == "frostsparks":
        return (snowflake(30, 64, 12, "#FFFFFF") + star4(226, 52, 12, "#E6FAFF") +
                snowflake(228, 156, 9, "#FFFFFF") + star4(28, 160, 9, "#E6FAFF"))
    if name == "earflower":
        return flower(184, 56, 13, "#FF8FC0", o) + fillpath(leaf_d(168, 64, 20, 6, 160), "#6DB556", o, 3.5)
    if name == "fairydust":
        return (star4(28, 70, 12, "#FFFFFF") + circle(42, 92, 3, "#FFF3A0") +
                star4(230, 60, 10, "#FFF3A0") + circle(218, 84, 3, "#FFFFFF") +
                star4(230, 200, 8, "#FFFFFF", op=0.9))
    if name == "mane":
        cols = ["#FF8FB0", "#FFC46E", "#FFEB7A", "#8EE59A", "#7FC8FF", "#B99AFF"]
        out = []
        for i, c in enumerate(cols):
            x = 92 + i * 14.5
            out.append(ellipse(x, 50 - 6 * math.sin(math.pi * (i + 0.5) / 6), 11, 14, c, o, 4, rot=-20 + i * 8))
        return "".join(out)
    if name == "horn":
        d = "M 116 52 L 128 4 L 140 52 Q 128 58 116 52 Z"
        return (fillpath(d, GOLD, o, 4.5) +
                strokepath("M 120 42 L 137 36 M 123 28 L 134 24", GOLD_D, 3.5) +
                fillpath("M 124 44 L 128 14 L 128 46 Z", "#FFFFFF", op=0.5))
    if name == "staraura":
        return (star4(26, 96, 15, "#FFE36E") + star4(232, 92, 13, "#FFFFFF") +
                star4(20, 186, 10, "#FFFFFF") + star4(236, 178, 11, "#FFE36E") +
                circle(48, 64, 3.5, "#FFF3B0") + circle(214, 44, 3, "#FFFFFF"))
    return ""


def flower(x, y, r, col, o):
    petals = ""
    for i in range(5):
        a = math.radians(-90 + i * 72)
        petals += circle(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.62, col, o, 2.5)
    for i in range(5):  # repaint petal centres to hide inner outlines
        a = math.radians(-90 + i * 72)
        petals += circle(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.4, col)
    return petals + circle(x, y, r * 0.42, "#FFC94A", o, 2)


def crown(k, cx, s, col, star=False):
    o = k["outline"]
    def X(v):
        return cx + (v - 128) * s
    def Y(v):
        return 60 - (60 - v) * s
    d = (f"M {X(88)} {Y(60)} L {X(82)} {Y(22)} L {X(106)} {Y(40)} L {X(128)} {Y(12)} "
         f"L {X(150)} {Y(40)} L {X(174)} {Y(22)} L {X(168)} {Y(60)} Q {X(128)} {Y(66)} {X(88)} {Y(60)} Z")
    out = fillpath(d, col, o, 5)
    out += fillpath(f"M {X(90)} {Y(48)} Q {X(128)} {Y(54)} {X(166)} {Y(48)} L {X(167)} {Y(58)} "
                    f"Q {X(128)} {Y(64)} {X(89)} {Y(58)} Z", GOLD_D)
    out += circle(X(128), Y(46), 7 * s, "#E5484D", o, 3)
    out += circle(X(106), Y(50), 4.5 * s, "#5CA8EC", o, 2.5)
    out += circle(X(150), Y(50), 4.5 * s, "#5CA8EC", o, 2.5)
    out += fillpath(f"M {X(96)} {Y(44)} L {X(92)} {Y(30)} L {X(102)} {Y(40)} Z", "#FFFFFF", op=0.5)
    if star:
        out += fillpath(star5_d(X(128), Y(8), 13), "#FFF06A", o, 3.5)
    else:
        out += circle(X(82), Y(22), 5, col, o, 3) + circle(X(174), Y(22), 5, col, o, 3)
        out += circle(X(128), Y(12), 5.5, col, o, 3)
    return out


# ------------------------------------------------------------------ cat ----
def eye(cx, cy, iris, o, style):
    if style == "closed":
        return strokepath(f"M {cx - 13} {cy + 2} Q {cx} {cy - 12} {cx + 13} {cy + 2}", o, 5.5)
    return (ellipse(cx, cy, 15.5, 18.5, iris, o, 4.5) +
            ellipse(cx, cy + 1, 9, 13.5, "#2A2233") +
            circle(cx - 5, cy - 7, 5.2, "#FFFFFF") +
            circle(cx + 5, cy + 7, 2.6, "#FFFFFF"))


def tail_layer(k):
    o, fur = k["outline"], k["fur"]
    out = strokepath(TAIL, o, 25) + strokepath(TAIL, fur, 15)
    p = k["pattern"]
    if p in ("tabby", "softstripes"):
        out += strokepath(TAIL, k["shade"], 15, cap="butt", extra=' stroke-dasharray="7 12"')
    elif p == "points":
        out += strokepath("M 229 180 C 222 160 206 156 212 138", k["shade"], 15)
    elif p in ("tuxedo", "socks"):
        out += strokepath("M 216 152 C 208 146 210 142 212 138", k["light"], 15)
    elif p == "rainbowtail":
        for w, c in [(15, "#FF8FB0"), (12, "#FFC46E"), (9, "#FFEB7A"), (6, "#8EE59A"), (3, "#7FC8FF")]:
            out += strokepath(TAIL, c, w)
    elif p == "galaxy":
        out += strokepath(TAIL, "#8D5BD8", 7, op=0.6)
        out += circle(226, 186, 2.5, "#FFFFFF") + circle(200, 222, 2, "#FFFFFF")
    elif p == "flames":
        out += strokepath("M 229 180 C 222 160 206 156 212 138", k["shade"], 15)
    return out


def make_cat(i, k):
    k.setdefault("outline", OUT_DEF)
    k.setdefault("acc", [])
    o, fur, light = k["outline"], k["fur"], k["light"]
    p = k["pattern"]
    eyes = k["eyes"] if isinstance(k["eyes"], tuple) else (k["eyes"], k["eyes"])
    L = []
    # shadow
    L.append(ellipse(128, 240, 80, 9, "#3E3048", op=0.16))
    for a in k["acc"]:
        L.append(acc_back(k, a))
    L.append(tail_layer(k))
    # body
    L.append(fillpath(BODY, fur))
    chest = light
    if p == "points":
        chest = k["light"]
    if p not in ("galaxy",):
        L.append(ellipse(128, 198, 30, 34, chest))
    if p == "tuxchest":
        L.append(ellipse(128, 196, 26, 32, "#FFF4EA"))
    if p == "rainbowtail":
        for j, c in enumerate(["#FF8FB0", "#FFC46E", "#FFEB7A", "#8EE59A", "#7FC8FF"]):
            L.append(strokepath(f"M {104 + j * 2} {190 + j * 7} Q 128 {204 + j * 7} {152 - j * 2} {190 + j * 7}",
                                c, 5, op=0.9))
    L.append(body_pattern(k))
    L.append(fillpath(BODY, "none", o))
    # haunches and paws
    paw = fur
    if p in ("tuxedo", "socks", "tuxchest"):
        paw = light if p != "tuxchest" else fur
    if p == "points":
        paw = k["shade"]
    L.append(both(ellipse(84, 220, 24, 17, fur, o)))
    L.append(both(ellipse(107, 232, 18, 11, paw, o) +
                  strokepath("M 101 227 L 101 233 M 113 227 L 113 233", o, 3)))
    # under the chin
    for a in k["acc"]:
        L.append(acc_neck(k, a))
    # ears
    ear_fill = fur if p != "points" else k["shade"]
    ear_l = fillpath(EAR, ear_fill, o) + fillpath(EAR_IN, k["ear"] if p != "points" else "#C49A88")
    if p == "calico":
        L.append(fillpath(EAR, "#4A4553", o) + fillpath(EAR_IN, k["ear"]))
        L.append(mirror(fillpath(EAR, k["shade"], o) + fillpath(EAR_IN, k["ear"])))
    elif p == "galaxy":
        L.append(both(fillpath(EAR, fur, o) + fillpath(EAR_IN, k["ear"], op=0.8) +
                      circle(66, 60, 2, "#FFFFFF")))
    else:
        L.append(both(ear_l))
    # head
    L.append(fillpath(HEAD, fur))
    if p == "tuxedo":
        L.append(fillpath("M 128 92 C 140 92 146 106 150 116 C 170 118 182 130 176 146 "
                          "C 168 162 148 166 128 166 C 108 166 88 162 80 146 C 74 130 86 118 106 116 "
                          "C 110 106 116 92 128 92 Z", light))
    L.append(head_pattern(k))
    if p not in ("tuxedo", "points", "galaxy"):
        L.append(ellipse(128, 138, 26, 16, light, op=0.9))
    L.append(ellipse(84, 66, 16, 9, "#FFFFFF", op=0.25, rot=-30))
    L.append(fillpath(HEAD, "none", o))
    # face
    style = k.get("eyestyle", "open")
    L.append(eye(EYE_L[0], EYE_L[1], eyes[0], o, style))
    L.append(eye(EYE_R[0], EYE_R[1], eyes[1], o, style))
    L.append(both(ellipse(76, 134, 13, 7.5, "#FF7F9E", op=0.4)))
    L.append(both(strokepath("M 68 124 L 38 118 M 68 132 L 38 136", o, 3, op=0.55)))
    L.append(fillpath("M 119 124 Q 128 121 137 124 Q 134 131 128 133 Q 122 131 119 124 Z",
                      "#FF8FA8" if p not in ("points",) else "#4A3028", o, 3))
    mouth_col = o if p not in ("points", "galaxy") else ("#3A2520" if p == "points" else "#FFFFFF")
    L.append(strokepath("M 128 133 L 128 138 M 117 137 Q 122.5 145 128 138 Q 133.5 145 139 137",
                        mouth_col, 3.5))
    for a in k["acc"]:
        L.append(acc_front(k, a))
    body = "\n  ".join(x for x in L if x)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
            f'viewBox="0 0 256 256">\n  <!-- Purrmerge cat kind {i}: {k["name"]} -->\n  {body}\n</svg>\n')


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "art", "cats")
    os.makedirs(out, exist_ok=True)
    assert len(KINDS) == 24
    for i, k in enumerate(KINDS):
        with open(os.path.join(out, f"cat_{i:02d}.svg"), "w") as f:
            f.write(make_cat(i, dict(k)))
    print(f"wrote {len(KINDS)} cats to {out}")


if __name__ == "__main__":
    main()
