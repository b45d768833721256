#!/usr/bin/python3
"""A day of play: 24 game-hours of a returning player's busy restaurant, headless, hour by hour.

    /usr/bin/python3 bench/day_of_play.py [--build build] [--hours 24]

The restaurant is at its last level with every staff member hired and every slot furnished; nobody touches
it, so the inspector's fines and the visitors come and go on their own. After every game-hour the script
prints the live scene objects (the QA row `objects`) and the game's CPU seconds for that hour. CPU seconds
move with the machine's load (other processes on the cores, clock speed), so a second process beside it
plays the first hour again and again from fresh starts: each hour of the day is also given as a ratio to the
first hour that ran beside it. The last line compares hour N with hour 1: objects and that ratio should stay
within 10 %.
"""
import argparse
import os
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
STAFF = ["fwy_xm", "fwy_dz", "fwy_tt", "fwy_al", "fwy_ll", "fwy_qq", "fwy_lw", "fwy_zs", "fwy_yb", "fwy_hh",
         "fwy_lz", "fwy_dc", "fwy_xw"]
GUIDES = ["Rubbish", "checker", "Backyard", "OutDoor", "Level"]


def opening():
    lines = ["pref set-int GuideIsComplte 1", "pref set-int isFirstLog 0", "pref set-int Restaurant 19"]
    lines += ["pref set-int Staff_Level%s 0" % s for s in STAFF]
    lines += ["pref set-int Guide_Pass%s 1" % g for g in GUIDES]
    return lines


def start():
    return ["restart", "wait 4", "furnish", "room HouseIn", "camera -1620", "print objects"]


def day(hours):
    lines = opening() + start()
    for _ in range(hours):
        lines += ["wait 3600", "print objects"]
    return "\n".join(lines) + "\n"


def first_hours(count):
    """The reference: the first hour again and again, each from a fresh start."""
    lines = opening()
    for _ in range(count):
        lines += start() + ["wait 3600", "print objects"]
    return "\n".join(lines) + "\n"


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def launch(game, tmp, name, text):
    path = os.path.join(tmp, name + ".qa")
    with open(path, "w") as f:
        f.write(text)
    cmd = [game, "--headless", "--seed", "5", "--profile", os.path.join(tmp, name), "--clock", "2025-03-05T10:00:00",
           "--scene-settings", os.path.join(ROOT, "tests/scripts/gates_off.json"), "--script", path]
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def marks(p, out):
    """(wall seconds, objects, cpu seconds so far) at every printed count, until the process ends."""
    for line in p.stdout:
        line = line.strip()
        if line.isdigit():
            out.append((time.monotonic(), int(line), cpu_seconds(p.pid)))
    p.wait()


def hours_of(ms):
    """(end wall time, objects, cpu seconds) of every hour between two counts."""
    return [(ms[i][0], ms[i][1], ms[i][2] - ms[i - 1][2]) for i in range(1, len(ms))]


def main():
    import threading
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--hours", type=int, default=24)
    args = ap.parse_args()
    game = os.path.join(args.build, "app", "lantern-kitchen")
    with tempfile.TemporaryDirectory() as tmp:
        main_marks, ref_marks = [], []
        runs = [(launch(game, tmp, "day", day(args.hours)), main_marks),
                (launch(game, tmp, "reference", first_hours(args.hours * 2)), ref_marks)]
        readers = [threading.Thread(target=marks, args=r) for r in runs]
        for t in readers:
            t.start()
        readers[0].join()
        runs[1][0].kill()
        readers[1].join()
    hours = hours_of(main_marks)
    # The reference's hours: each fresh start's count, then its hour's count.
    ref = [(ref_marks[i][0], ref_marks[i][2] - ref_marks[i - 1][2]) for i in range(1, len(ref_marks), 2)]
    print("start    objects %5d" % main_marks[0][1])
    rows = []
    for n, (end, objects, cpu) in enumerate(hours, 1):
        # A first hour of the reference that ended nearest to this hour's end saw the same machine.
        near = min(ref, key=lambda r: abs(r[0] - end))[1] if ref else float("nan")
        rows.append((n, objects, cpu, near, cpu / near if near else float("nan")))
        print("hour %2d  objects %5d  cpu %6.2f s  a first hour meanwhile %6.2f s  ratio %.3f" % rows[-1])
    if len(rows) >= 2:
        first, end = rows[0], rows[-1]
        print("hour %d / hour 1: objects %.3f, cpu %.3f, cpu against the first hours beside it %.3f" % (
            end[0], end[1] / first[1], end[2] / first[2], end[4] / first[4]))


if __name__ == "__main__":
    main()
