#!/usr/bin/env python3
"""Start-up of the game against a bare Qt Quick window with one button, both started the same
way under Xvfb: process start to the first frame and to the main menu, and peak memory; then
the game's longest frame gap in the two seconds after the level list is opened from the menu.

usage: tools/startup/run.py BUILD_DIR [RUNS]
"""
import statistics
import subprocess
import sys


def probe_output(probe, option):
    args = ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", probe] + ([option] if option else [])
    env = {"QT_QPA_PLATFORM": "xcb", "PATH": "/usr/bin:/bin"}
    out = subprocess.run(args, capture_output=True, text=True, env=env, timeout=120).stdout
    return dict(line.split() for line in out.splitlines() if len(line.split()) == 2)


def one_run(probe, bare):
    values = probe_output(probe, "--bare" if bare else None)
    # Measured from the probe's own process start (the kernel's record), not xvfb-run's.
    start = int(values["process-start"])
    return {
        "first-frame": int(values["first-frame"]) - start,
        "menu": int(values["menu"]) - start,
        "peak-kb": int(values.get("peak-kb", 0)),
    }


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    probe = build + "/tools/startup/plunio-startup"
    results = {}
    for name, bare in (("bare window", True), ("game", False)):
        samples = [one_run(probe, bare) for _ in range(runs)]
        results[name] = {key: statistics.median(s[key] for s in samples) for key in samples[0]}
    print(f"medians of {runs} runs under Xvfb 1920x1080, from process start (10 ms resolution)")
    for name, r in results.items():
        print(f"{name:12s} first frame {r['first-frame']:7.0f} ms   menu {r['menu']:7.0f} ms"
              f"   peak memory {r['peak-kb'] / 1024:6.1f} MiB")
    bare, game = results["bare window"], results["game"]
    print(f"ratio game/bare: first frame {game['first-frame'] / bare['first-frame']:.2f}, "
          f"peak memory {game['peak-kb'] / bare['peak-kb']:.2f}")
    gaps = [int(probe_output(probe, "--level-list")["level-list-worst-frame-ms"]) for _ in range(runs)]
    print(f"level list opened: longest frame gap {statistics.median(gaps):.0f} ms "
          f"(median; runs {', '.join(str(g) for g in gaps)})")


if __name__ == "__main__":
    main()
