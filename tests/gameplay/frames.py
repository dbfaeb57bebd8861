#!/usr/bin/env python3
"""Frames drawn by the game against a bare Qt Quick window with one button, in interleaved
rounds under Xvfb 1920x1080 with software OpenGL, so both meet the same load:

- frame_drops: frames dropped while a level's solution runs at normal speed (each LEVEL), and
  by the bare window drawn as long right after it, with when each late frame of the game came;
- idle_frames: frames drawn once each screen has settled, from the menu to the end-of-run
  dialog, and the CPU time from the level's Go to its settled help page.

usage: tests/gameplay/frames.py BUILD_DIR [ROUNDS] [LEVEL_FILE...]
       (default 5 rounds on basic-11.json and basic-416.json)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
XVFB = os.path.join(HERE, "..", "support", "xvfb-test.sh")


def run(command, home):
    env = {"PATH": "/usr/bin:/bin", "QT_QPA_PLATFORM": "xcb", "LIBGL_ALWAYS_SOFTWARE": "1",
           "HOME": home, "XDG_DATA_HOME": home + "/data", "XDG_CONFIG_HOME": home + "/config",
           "XDG_CACHE_HOME": home + "/cache", "XDG_RUNTIME_DIR": home}
    out = subprocess.run([XVFB, "1920x1080x24"] + command, capture_output=True, text=True,
                         env=env, timeout=300).stdout
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def spread(values):
    return f"median {statistics.median(values):g} ({min(values):g}-{max(values):g})"


def main():
    build = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    levels = sys.argv[3:] or ["basic-11.json", "basic-416.json"]
    drops = os.path.join(build, "tests", "gameplay", "frame_drops")
    idle = os.path.join(build, "tests", "gameplay", "idle_frames")
    load_before = os.getloadavg()
    runs = {level: {"game": [], "bare": []} for level in levels}
    screens = {}
    bare_idle = []
    with tempfile.TemporaryDirectory() as home:
        os.chmod(home, 0o700)
        for _ in range(rounds):
            for level in levels:
                game = run([drops, level], home)[0]
                bare = run([drops, "--bare", str(max(game["seconds"], 1.0))], home)[0]
                runs[level]["game"].append(game)
                runs[level]["bare"].append(bare)
            for line in run([idle], home):
                screens.setdefault(line["screen"], []).append(line)
            bare_idle += run([idle, "--bare"], home)
    load_after = os.getloadavg()

    print(f"{rounds} interleaved rounds under Xvfb 1920x1080, software OpenGL; load average "
          f"{load_before[0]:.2f} {load_before[1]:.2f} {load_before[2]:.2f} before, "
          f"{load_after[0]:.2f} {load_after[1]:.2f} {load_after[2]:.2f} after")
    print("run at normal speed: dropped frames (worst frame in ms)")
    for level, r in runs.items():
        outcomes = sorted({g.get("outcome", "") for g in r["game"]})
        print(f"  {level:16s} game {spread([g['droppedFrames'] for g in r['game']])}"
              f" worst {spread([g['worstFrameMs'] for g in r['game']])}; outcome {', '.join(outcomes)}")
        print(f"  {'':16s} bare {spread([b['droppedFrames'] for b in r['bare']])}"
              f" worst {spread([b['worstFrameMs'] for b in r['bare']])}")
        excess = [g["droppedFrames"] - b["droppedFrames"] for g, b in zip(r["game"], r["bare"])]
        print(f"  {'':16s} game less bare, per round: {', '.join(str(e) for e in excess)}")
        for n, g in enumerate(r["game"], 1):
            late = " ".join(f"{at / 1000:.2f}s+{gap:g}ms" for at, gap, _ in g.get("lateFrames", []))
            print(f"  {'':16s} round {n} late frames (since Play): {late or 'none'}")
    print("settled screens: frames from 1 s after the press to 4 s (frames in all, last frame ms)")
    for screen, lines in screens.items():
        print(f"  {screen:16s} {spread([l['framesAfterSettled'] for l in lines])}"
              f"  all {spread([l['frames'] for l in lines])}"
              f"  last at {spread([round(l['lastFrameMs']) for l in lines])} ms")
    if bare_idle:
        print(f"  {'bare button':16s} {spread([l['framesAfterSettled'] for l in bare_idle])}"
              f"  all {spread([l['frames'] for l in bare_idle])}"
              f"  last at {spread([round(l['lastFrameMs']) for l in bare_idle])} ms")
    help_pages = screens.get("levelHelp", [])
    if help_pages:
        print("CPU from the level's Go to the settled help page (ms): "
              + spread([round(l["cpuToQuietMs"]) for l in help_pages]))
        print("CPU over the 4 s after Go (ms): " + spread([round(l["cpuWatchMs"]) for l in help_pages]))


if __name__ == "__main__":
    main()
