#!/usr/bin/env python3
"""Start-up of the game against a bare Qt Quick window with one button, both started the same
way under Xvfb: exec to the first frame and to the main menu on the screen, and peak memory;
the bare window twice, drawn by the renderer the game chooses (the game's own cost) and by
Qt's default renderer (what any Qt Quick program costs without choosing);
the game with a kept state of 100,000 finished levels (its first frame and menu against those
with the 212 levels it makes of them and with an empty state); then the game's longest frame
gap in the two seconds after the level list is opened from the menu; then, in the same rounds,
the game walked as a child goes through it (menu, level list, level 0, and a late level on the
largest board) with its resident memory once each settled and its peak, against the bare
window's peak; and the QML documents the game had asked for by its first frame and by its menu.

Each start gets a fresh Xvfb server and a fresh home folder, made before the clock starts. The
clock is the monotonic one, read by this script in the child process right before it executes
the probe, which reads the same clock when its frames are swapped. Bare and game starts take
turns (the first of each round alternating), so both meet the same load; the load average is
printed with the medians.

usage: tools/startup/run.py BUILD_DIR [ROUNDS] [LATE_LEVEL]
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = "1920x1080x24"


def start_server(work):
    """Starts Xvfb on a display it chooses itself; returns the process and the display name."""
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out, open(os.path.join(work, "xvfb.log"), "w") as log:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", SCREEN,
                                   "-nolisten", "tcp"], pass_fds=(out.fileno(),), stderr=log)
    for _ in range(100):
        with open(display_file) as f:
            number = f.read().strip()
        if number:
            return server, ":" + number
        if server.poll() is not None:
            break
        time.sleep(0.1)
    server.kill()
    raise RuntimeError("Xvfb did not start: " + open(os.path.join(work, "xvfb.log")).read())


def note_exec_time():
    # Runs in the child right before it executes the probe: the start of every figure.
    os.write(1, f"exec-ns {time.clock_gettime_ns(time.CLOCK_MONOTONIC)}\n".encode())


# A kept state whose finished levels are 100,000 entries: every level many times over, and as
# many numbers of no level; and the state the game makes of it, the levels of the 422 it names
# each once (212), so that the two starts differ only in the list's length (the menu shows the
# same progress).
BIG_STATE_NAME = "game, 100,000"
BIG_STATE = {"showFirstStep": False, "showAppDownload": True, "coinsEarned": 12,
             "doneLevelsArray": [n % 422 if n % 2 else n * 7919 % 2147483647 for n in range(100000)]}
MENDED_STATE_NAME = "game, 212"
MENDED_STATE = dict(BIG_STATE, doneLevelsArray=list(dict.fromkeys(n for n in BIG_STATE["doneLevelsArray"] if n < 422)))
STATES = {BIG_STATE_NAME: BIG_STATE, MENDED_STATE_NAME: MENDED_STATE}

# A late level on the largest board of the shipped levels (18x9).
LATE_LEVEL = 416
WALK_STAGES = ("menu", "level-list", "level-0", "late-level")


def probe_output(probe, option, stages=None, extra_env=None, state=None):
    """Runs the probe once, with `state` (a record) as the game's kept state when given; returns
    its "name value" lines as a dictionary of integers."""
    work = tempfile.mkdtemp(prefix="plunio-startup-")
    server = None
    try:
        server, display = start_server(work)
        home = os.path.join(work, "home")
        env = {"QT_QPA_PLATFORM": "xcb", "PATH": "/usr/bin:/bin", "DISPLAY": display, "HOME": home,
               "XDG_CONFIG_HOME": home + "/config", "XDG_DATA_HOME": home + "/data",
               "XDG_CACHE_HOME": home + "/cache", "XDG_RUNTIME_DIR": work}
        env.update(extra_env or {})
        os.makedirs(home)
        if state is not None:
            # Where the game keeps its progress: its application name's folder of the data home.
            os.makedirs(home + "/data/plunio")
            with open(home + "/data/plunio/state.json", "w") as out:
                json.dump(state, out)
        args = [probe] + (option.split() if option else [])
        run = subprocess.run(args, capture_output=True, text=True, env=env, timeout=120,
                             preexec_fn=note_exec_time, close_fds=False)
        values = {}
        for line in run.stdout.splitlines():
            parts = line.split()
            if len(parts) == 2:
                values[parts[0]] = int(parts[1])
            elif stages is not None and len(parts) >= 3 and parts[0].startswith("stage-") and parts[1] == "rss":
                stages[parts[0][len("stage-"):]] = int(parts[2])
        if run.returncode != 0 or "exec-ns" not in values:
            raise RuntimeError(f"{' '.join(args)} ended with {run.returncode}: {run.stderr[-2000:]}")
        return values
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


BARE = {"bare window": "--bare", "bare, Qt default": "--bare-qt-default", "game": None,
        MENDED_STATE_NAME: None, BIG_STATE_NAME: None}


def one_start(probe, name):
    values = probe_output(probe, BARE[name], state=STATES.get(name))
    start = values["exec-ns"]
    return {
        "first-frame": (values["first-frame"] - start) / 1e6,
        "menu": (values["menu"] - start) / 1e6,
        "peak-kb": values.get("peak-kb", 0),
    }


def load_average():
    return " ".join(f"{v:.2f}" for v in os.getloadavg())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    late = int(sys.argv[3]) if len(sys.argv) > 3 else LATE_LEVEL
    probe = os.path.join(build, "tools/startup/plunio-startup")
    load_before = load_average()
    samples = {name: [] for name in BARE}
    walks = []
    for n in range(rounds):
        order = ("bare window", "bare, Qt default", "game", MENDED_STATE_NAME, BIG_STATE_NAME, "walk")
        for name in order if n % 2 == 0 else reversed(order):
            if name == "walk":
                stages = {}
                values = probe_output(probe, f"--levels {late}", stages)
                stages["peak"] = values["peak-kb"]
                walks.append(stages)
            else:
                samples[name].append(one_start(probe, name))
    gaps = [probe_output(probe, "--level-list")["level-list-worst-frame-ms"] for _ in range(rounds)]
    # Once more, outside the timed starts, with the engine's documents counted.
    documents = probe_output(probe, None, extra_env={"PLUNIO_PROBE_DOCUMENTS": "1"})
    load_after = load_average()

    medians = {name: {key: statistics.median(s[key] for s in runs) for key in runs[0]}
               for name, runs in samples.items()}
    print(f"medians of {rounds} interleaved rounds under Xvfb {SCREEN}, from exec (monotonic clock)")
    print(f"load average (1, 5, 15 min) before {load_before}, after {load_after}, "
          f"{os.cpu_count()} cores")
    for name, r in medians.items():
        print(f"{name:16s} first frame {r['first-frame']:7.0f} ms   menu {r['menu']:7.0f} ms"
              f"   peak memory {r['peak-kb'] / 1024:6.1f} MiB")
    game = medians["game"]
    big, mended = medians[BIG_STATE_NAME], medians[MENDED_STATE_NAME]
    for name, other in (("the same 212 levels", mended), ("an empty state", game)):
        print(f"ratio 100,000 finished levels kept/{name}: first frame {big['first-frame'] / other['first-frame']:.2f}, "
              f"menu {big['menu'] / other['menu']:.2f}")
    walk = {key: statistics.median(w[key] for w in walks) for key in WALK_STAGES + ("peak",)}
    for name in ("bare window", "bare, Qt default"):
        bare = medians[name]
        print(f"ratio game/{name}: first frame {game['first-frame'] / bare['first-frame']:.2f}, "
              f"menu {game['menu'] / bare['menu']:.2f}, peak memory {game['peak-kb'] / bare['peak-kb']:.2f}, "
              f"peak through a level {walk['peak'] / bare['peak-kb']:.2f}")
    print(f"memory through a level (median resident MiB once settled):")
    print("  " + "   ".join(f"{key} {walk[key] / 1024:.1f}" for key in WALK_STAGES)
          + f"   level {late} is the late one")
    print(f"  peak {walk['peak'] / 1024:.1f} MiB "
          "(runs " + ", ".join(f"{w['peak'] / 1024:.0f}" for w in walks) + ")")
    print(f"QML documents asked for by the first frame {documents.get('documents-first-frame', 0)}, "
          f"by the menu {documents.get('documents-menu', 0)} "
          "(PLUNIO_PROBE_DOCUMENTS=list names them)")
    print(f"level list opened: longest frame gap {statistics.median(gaps):.0f} ms "
          f"(median; runs {', '.join(str(g) for g in gaps)})")


if __name__ == "__main__":
    main()
