#!/usr/bin/python3
"""Start-up, memory and idle cost of the game next to the floor (bench/floor/floor_sdl.cpp), in one run.

    xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 bench/startup.py [--build build] [--runs 5]

Prints a table for docs/performance.md: start to first frame (windowed and headless), resident memory per
screen (peak, from /usr/bin/time -v), and CPU per minute of a static screen and of the busy hall in a window. Game and floor runs
are interleaved so that both see the same machine load.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FIRST = re.compile(r"first frame presented at monotonic ([0-9.]+) ms")
RSS = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")
CLOCK = "2025-03-05T10:00:00"


def run_first_frame(cmd, env=None):
    """Milliseconds from spawning `cmd` to its first presented frame."""
    start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3
    out = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=120)
    m = FIRST.search(out.stdout + out.stderr)
    if not m:
        raise RuntimeError("no first frame from %s:\n%s" % (cmd[0], out.stdout[-2000:] + out.stderr[-2000:]))
    return float(m.group(1)) - start


def peak_rss_mb(cmd, env=None):
    out = subprocess.run(["/usr/bin/time", "-v"] + cmd, capture_output=True, text=True, env=env, timeout=300)
    m = RSS.search(out.stderr)
    if not m:
        raise RuntimeError("no memory figure for %s:\n%s" % (cmd, out.stderr[-2000:]))
    return int(m.group(1)) / 1024.0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cpu_per_minute(cmd, settle, measure, env=None):
    """CPU seconds a process spends per minute once it has settled for `settle` seconds."""
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    try:
        time.sleep(settle)
        c0, t0 = cpu_seconds(p.pid), time.monotonic()
        time.sleep(measure)
        c1, t1 = cpu_seconds(p.pid), time.monotonic()
    finally:
        p.kill()
        p.wait()
    return (c1 - c0) / (t1 - t0) * 60


def median(xs):
    return statistics.median(xs)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--idle-seconds", type=float, default=20)
    args = ap.parse_args()
    game = os.path.join(args.build, "app", "lantern-kitchen")
    floor = os.path.join(args.build, "bench", "lk-floor")
    res = os.path.join(args.build, "res")
    font = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"], capture_output=True,
                          text=True).stdout.strip()
    pages = os.path.join(res, "Image")
    work = tempfile.mkdtemp(prefix="lk-bench-")
    gates = os.path.join(ROOT, "tests", "scripts", "gates_off.json")
    rows = []
    try:
        # --- start to first frame, interleaved
        win_game, win_floor, head_game, head_floor = [], [], [], []
        for i in range(args.runs):
            prof = os.path.join(work, "p%d" % i)
            win_game.append(run_first_frame([game, "--seconds", "1", "--profile", prof, "--clock", CLOCK,
                                             "--scene-settings", gates]))
            win_floor.append(run_first_frame([floor]))
            head_game.append(run_first_frame([game, "--headless", "--frames", "1", "--clock", CLOCK,
                                              "--scene-settings", gates]))
            head_floor.append(run_first_frame([floor, "--software"]))
        rows.append(("start to first frame, window", median(win_game), median(win_floor), "ms"))
        rows.append(("start to first frame, headless", median(head_game), median(head_floor), "ms"))

        # --- launch-bar frames (the game logs the longest)
        out = subprocess.run([game, "--seconds", "4", "--profile", os.path.join(work, "lb"), "--clock", CLOCK,
                              "--scene-settings", gates], capture_output=True, text=True, timeout=60)
        m = re.search(r"launch bar: (\d+) frames, longest ([0-9.]+) ms", out.stdout + out.stderr)
        launch = (int(m.group(1)), float(m.group(2))) if m else None

        # --- resident memory per screen (software path: headless screenshots), and in a window
        shots = {
            "launch screen": "wait 1\nscreenshot {d}/a.png\n",
            "opening story": "wait 3.5\nwait 30\nscreenshot {d}/b.png\n",
            "street after the story": "wait 3.5\ntap PanelOpen\ntap PanelOpen\nwait 3\nscreenshot {d}/c.png\n",
            "settings window": "wait 3.5\nclose PanelOpen\nopen PanelSetting\nframes 30\nscreenshot {d}/d.png\n",
            "busy overlay": "wait 3.5\nclose PanelOpen\nopen PanelLoading\nframes 30\nscreenshot {d}/e.png\n",
        }
        # A returning player's screens: the rooms with the home screen over them, and the windows it opens.
        returning = ("pref set-int isFirstLog 0\npref set-int GuideIsComplte 1\npref set-int Guide_PassRubbish 1\n"
                     "pref set-int Guide_Passchecker 1\nrestart\nwait 20\n")
        for name, step in [("hall with the home screen", ""), ("street with the home screen", "room OutDoor\nwait 3\n"),
                           ("kitchen", "room kitchen\nwait 3\n"), ("backyard", "room Backyard\nwait 3\n"),
                           ("staff window", "tap PanelHome/Staff\nwait 2\n"), ("recipe shop", "tap PanelHome/Shop\nwait 2\n"),
                           ("renovation", "tap PanelHome/Renovation\nwait 2\n"), ("sign-in", "open PanelSignIn\nwait 2\n"),
                           ("online award", "open PanelOnLine\nwait 2\n"), ("maze ball", "open PanelMaze\nwait 2\n"),
                           ("balloon darts", "open PanelBallon\nwait 2\n"), ("seed store", "open PanelSeedStore\nwait 2\n")]:
            shots[name] = returning + step + "screenshot {d}/r.png\n"
        # One run through all of them, 11 s apart (long enough for the last screen's pages to be let go).
        tour = returning + "screenshot {d}/t.png\n"
        for step in ["room OutDoor", "room kitchen", "room Backyard", "room HouseIn\nopen PanelStaff",
                     "close PanelStaff\nopen PanelRenovation", "close PanelRenovation\nopen PanelMaze",
                     "close PanelMaze\nopen PanelSignIn", "close PanelSignIn\nopen PanelOnLine"]:
            tour += step + "\nwait 11\nscreenshot {d}/t.png\n"
        shots["tour of the rooms and windows in one run"] = tour
        floor_soft = peak_rss_mb([floor, "--software", "--pages", pages, "--font", font, "--audio"])
        for name, body in shots.items():
            script = os.path.join(work, "shot.qa")
            with open(script, "w") as f:
                f.write(body.format(d=work))
            mb = peak_rss_mb([game, "--headless", "--clock", CLOCK, "--scene-settings", gates, "--script", script,
                              "--profile", tempfile.mkdtemp(dir=work)])
            rows.append(("peak resident, %s (software)" % name, mb, floor_soft, "MB"))
        win_mb = peak_rss_mb([game, "--seconds", "6", "--profile", os.path.join(work, "wm"), "--clock", CLOCK,
                              "--scene-settings", gates])
        floor_win = peak_rss_mb([floor, "--pages", pages, "--font", font, "--audio", "--hold", "2"])
        rows.append(("peak resident, window (first 6 s)", win_mb, floor_win, "MB"))

        # --- idle: the opening story once its text is typed (a fresh start), in a window
        idle_story = idle_cpu_per_minute([game, "--profile", os.path.join(work, "story"), "--scene-settings", gates],
                                         28, args.idle_seconds)
        # --- busy: a returning player's hall with guests walking, in a window
        prof = os.path.join(work, "idle")
        setup = os.path.join(work, "returning.qa")
        with open(setup, "w") as f:
            f.write("pref set-int GuideIsComplte 1\npref set-int isFirstLog 0\nquit\n")
        subprocess.run([game, "--headless", "--profile", prof, "--clock", CLOCK, "--scene-settings", gates,
                        "--script", setup], capture_output=True, timeout=60)
        idle_game = idle_cpu_per_minute([game, "--profile", prof, "--scene-settings", gates], 6, args.idle_seconds)
        idle_floor = idle_cpu_per_minute([floor, "--hold", str(args.idle_seconds + 10)], 2, args.idle_seconds)
        rows.append(("CPU of a static screen (typed opening story), window", idle_story, idle_floor, "s per min"))
        rows.append(("CPU of the busy hall (returning player), window", idle_game, idle_floor, "s per min"))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print("| measure | game | floor | ratio |")
    print("|---|---|---|---|")
    for name, g, f, unit in rows:
        ratio = "%.2fx" % (g / f) if f > 0 else "-"
        print("| %s | %.1f %s | %.1f %s | %s |" % (name, g, unit, f, unit, ratio))
    if launch:
        print("\nlaunch bar: %d frames, longest %.1f ms" % launch)


if __name__ == "__main__":
    main()
