#!/usr/bin/env python3
"""Set the simulator's players side by side: the balance targets and the charts.

Reads DIR/runs.json of each `purrmerge simulate --out DIR` run given, prints a Markdown table
of every target (median, 10th and 90th percentile over the runs, whether every run met it)
and the kinds reached by calendar time, and writes two charts into CHARTS:
balance-kinds.svg (highest kind by time of play) and balance-calendar.svg (by calendar day).
Each player who keeps the game open is held against itself in sessions when that is given
(`simulate --player idle --sessions 42 ...`), else against the session player.

    tools/balance_report.py --charts docs OUT/greedy OUT/session OUT/idle OUT/auto
"""

import argparse
import json
import math
import os
import sys

COLOURS = {"greedy": "#2a6fdb", "session": "#e8871e", "idle": "#2e9e4f", "auto": "#8a3fc7"}


def percentile(values, share, runs):
    """Nearest rank over the runs that got there; none when fewer than half did."""
    values = sorted(v for v in values if v is not None)
    if not values or len(values) * 2 < runs:
        return None
    rank = min(max(math.ceil(share * len(values)), 1), len(values))
    return values[rank - 1]


def play_time(seconds):
    if seconds is None:
        return "-"
    total = round(seconds)
    return f"{total // 3600}:{total // 60 % 60:02d}:{total % 60:02d}"


def calendar(options, play):
    """Seconds of the device clock at a moment of play: sessions add their time away."""
    if options["sessions"] <= 0:
        return play
    session = options["sessionMinutes"] * 60
    index = min(math.floor(play / session), options["sessions"] - 1)
    return play + index * options["awayHours"] * 3600


def longest_wait(run):
    """The longest play without a new kind or level, up to the last kind (or to the end)."""
    kinds, levels = run["kinds"], run["levels"]
    last = kinds[-1]
    moments = [0.0]
    for reached in (kinds[1:], levels[1:]):
        moments += [t for t in reached if t is not None and (last is None or t <= last)]
    if last is None:
        moments.append(run["samples"][-1][0])
    moments.sort()
    return max(b - a for a, b in zip(moments, moments[1:]))


class Player:
    def __init__(self, folder):
        with open(os.path.join(folder, "runs.json")) as f:
            data = json.load(f)
        self.options = data["options"]
        self.runs = data["runs"]
        self.player = self.options["player"]
        # Another player than the session one may play in sessions too, beside itself kept open.
        in_sessions = self.options["sessions"] > 0 and self.player != "session"
        self.name = self.player + (" in sessions" if in_sessions else "")

    def column(self, pick):
        return [pick(run) for run in self.runs]

    def day(self, play):
        return None if play is None else math.floor(calendar(self.options, play) / 86400) + 1


TARGETS = [
    ("first merge", lambda r: r["firstMerge"], 60, "< 1 min"),
    ("fifth kind (kind 4)", lambda r: r["kinds"][4], 600, "< 10 min"),
    ("whole board open", lambda r: r["boardOpen"], 4 * 3600, "< 4 h"),
    ("longest wait before the last kind", longest_wait, 30 * 60 + 1, "<= 30 min"),
]


def cell(times, runs, show=play_time):
    med, p10, p90 = (percentile(times, s, runs) for s in (0.5, 0.1, 0.9))
    return f"{show(med)} ({show(p10)} – {show(p90)})"


def targets_table(players):
    head = "| target | aim | " + " | ".join(p.name for p in players) + " |"
    lines = [head, "|---|---|" + "---|" * len(players)]
    for name, pick, limit, aim in TARGETS:
        row = f"| {name} | {aim} |"
        for p in players:
            times = p.column(pick)
            met = all(t is not None and t < limit for t in times)
            row += f" {cell(times, len(p.runs))} {'met' if met else '**not met**'} |"
        lines.append(row)
    row = "| last kind, time of play | |"
    for p in players:
        row += f" {cell(p.column(lambda r: r['kinds'][-1]), len(p.runs))} |"
    lines.append(row)
    row = "| last kind, calendar day | day 5 to 14 (session) |"
    for p in players:
        days = [p.day(t) for t in p.column(lambda r: r["kinds"][-1])]
        text = cell(days, len(p.runs), lambda d: "-" if d is None else f"day {d}")
        if p.player == "session":
            met = all(d is not None and 5 <= d <= 14 for d in days)
            text += " met" if met else " **not met**"
        row += f" {text} |"
    lines.append(row)
    return "\n".join(lines)


def median_calendar(player, kind):
    times = [None if t is None else calendar(player.options, t) for t in
             player.column(lambda r: r["kinds"][kind])]
    return percentile(times, 0.5, len(player.runs))


def calendar_table(players):
    """Kind by kind, the calendar time each player reaches it (medians)."""
    kinds = len(players[0].runs[0]["kinds"])
    lines = ["| kind | " + " | ".join(p.name for p in players) + " |",
             "|---|" + "---|" * len(players)]
    for kind in range(1, kinds):
        cells = []
        for p in players:
            t = median_calendar(p, kind)
            cells.append("-" if t is None else f"{t / 86400:.2f} d" if t >= 86400
                         else play_time(t))
        lines.append(f"| {kind} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def counterpart(player, players):
    """Whom a player who keeps the game open is held against: itself in sessions, if given,
    else the session player."""
    if player.options["sessions"] > 0:
        return None
    sessions = [p for p in players if p.options["sessions"] > 0]
    same = [p for p in sessions if p.player == player.player]
    others = [p for p in sessions if p.player == "session"]
    return (same or others or [None])[0]


def later_than_sessions(player, sessions):
    """The kinds that a player who keeps the game open reaches later than `sessions`."""
    found = []
    for kind in range(1, len(player.runs[0]["kinds"])):
        mine, theirs = median_calendar(player, kind), median_calendar(sessions, kind)
        if theirs is not None and (mine is None or mine > theirs):
            found.append(kind)
    return found


def steps(player, run, x_of):
    """The highest kind of one run as (x, kind) corners of a step line."""
    points = []
    for kind, t in enumerate(run["kinds"]):
        if t is None:
            break
        x = x_of(player, t)
        if points:
            points.append((x, points[-1][1]))
        points.append((x, kind))
    return points


def chart(path, players, title, x_of, x_max, x_label, x_step):
    width, height, left, top, plot_w, plot_h = 900, 420, 60, 40, 700, 320
    kinds = len(players[0].runs[0]["kinds"]) - 1
    out = [f'<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{left}" y="{top - 14}">{title}</text>',
           f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="none" '
           f'stroke="#999"/>']

    def X(x):
        return left + plot_w * min(x, x_max) / x_max

    def Y(kind):
        return top + plot_h - plot_h * kind / kinds

    for kind in range(0, kinds + 1, 5):
        out.append(f'<text x="{left - 6}" y="{Y(kind) + 4:.1f}" text-anchor="end">{kind}</text>')
    tick = 0
    while tick <= x_max + 1e-9:
        out.append(f'<text x="{X(tick):.1f}" y="{top + plot_h + 16}" '
                   f'text-anchor="middle">{x_label(tick)}</text>')
        tick += x_step
    for index, p in enumerate(players):
        colour = COLOURS.get(p.player, "#444")
        for run in p.runs:
            pts = " ".join(f"{X(x):.1f},{Y(k):.1f}" for x, k in steps(p, run, x_of))
            out.append(f'<polyline fill="none" stroke="{colour}" stroke-opacity="0.6" '
                       f'stroke-width="1.5" points="{pts}"/>')
        y = top + 20 + 18 * index
        out.append(f'<line x1="{left + plot_w + 14}" y1="{y - 4}" x2="{left + plot_w + 34}" '
                   f'y2="{y - 4}" stroke="{colour}" stroke-width="3"/>')
        out.append(f'<text x="{left + plot_w + 40}" y="{y}">{p.name}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 10}" text-anchor="middle">'
               f'highest cat kind reached, each run one line</text>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--charts", help="folder for balance-kinds.svg and balance-calendar.svg")
    parser.add_argument("folders", nargs="+", help="the --out folders of purrmerge simulate")
    args = parser.parse_args()
    players = [Player(folder) for folder in args.folders]
    print(targets_table(players))
    print()
    print(calendar_table(players))
    print()
    for p in players:
        other = counterpart(p, players)
        if not other:
            continue
        kinds = later_than_sessions(p, other)
        if kinds:
            print(f"- {p.name}, the game kept open: later in calendar time than the {other.name} "
                  f"player at kind{'s' if len(kinds) > 1 else ''} "
                  + ", ".join(str(k) for k in kinds))
        else:
            print(f"- {p.name}, the game kept open: every kind no later in calendar time than "
                  f"the {other.name} player")
    if args.charts:
        end = max(r["samples"][-1][0] for p in players for r in p.runs if p.options["sessions"] == 0)
        hours = math.ceil(end / 3600)
        chart(os.path.join(args.charts, "balance-kinds.svg"), players,
              "Highest kind by hours of play", lambda p, t: t / 3600, hours,
              lambda h: f"{h:g} h", max(1, hours // 12))
        days = max(math.ceil(calendar(p.options, r["samples"][-1][0]) / 86400)
                   for p in players for r in p.runs)
        chart(os.path.join(args.charts, "balance-calendar.svg"), players,
              "Highest kind by calendar day (sessions: three of 20 minutes a day)",
              lambda p, t: calendar(p.options, t) / 86400, days, lambda d: f"day {d + 1:g}", 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
