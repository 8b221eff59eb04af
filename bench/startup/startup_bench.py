#!/usr/bin/env python3
"""Start-up benchmark: the planner against a minimal Qt Widgets program.

Each run starts a program, which shows its main window, lets the event loop
run once and quits ("vema --self-test" on the shipped data; minimal_window
with one empty main window). The two are started in turn (A B A B ...) after
a few warm-up runs, each timed as a whole process (wall clock, from start to
exit), and the script prints each one's median and the ratio of the medians.

The planner runs as a returning user: the warm-up runs give it its per-user
folder and registry store (a temporary folder, removed at the end).

    bench/startup/startup_bench.py --build build [--runs 40] [--platform offscreen|xvfb]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    """A private X server on a free display; returns (process, display)."""
    for number in range(90, 140):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        display = ":%d" % number
        server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return server, display
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    sys.exit("startup_bench: no X server could be started (is xvfb installed?)")


def timed(command, env):
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("startup_bench: %s ended with %d\n%s" % (command[0], done.returncode,
                                                         done.stderr.decode(errors="replace")))
    return elapsed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--vema", help="the planner (default: <build>/bin/vema)")
    parser.add_argument("--minimal", help="the minimal program (default: <build>/bench/startup/minimal_window)")
    parser.add_argument("--runs", type=int, default=40, help="counted runs of each program (default 40)")
    parser.add_argument("--warmup", type=int, default=3, help="runs of each program not counted (default 3)")
    parser.add_argument("--platform", choices=["offscreen", "xvfb"], default="offscreen",
                        help="Qt's offscreen platform (default) or an X server of its own (Xvfb)")
    args = parser.parse_args()
    vema = args.vema or os.path.join(args.build, "bin", "vema")
    minimal = args.minimal or os.path.join(args.build, "bench", "startup", "minimal_window")
    for program in (vema, minimal):
        if not os.access(program, os.X_OK):
            sys.exit("startup_bench: %s is not built" % program)

    work = tempfile.mkdtemp(prefix="startup-bench-")
    env = dict(os.environ)
    env["VEMA_USER_DIR"] = os.path.join(work, "user")
    env["CORVANE_REGISTRY"] = os.path.join(work, "registry.ini")
    server = None
    if args.platform == "xvfb":
        server, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
    try:
        a_command = [vema, "--self-test"]
        b_command = [minimal]
        for _ in range(args.warmup):
            timed(a_command, env)
            timed(b_command, env)
        a_times, b_times = [], []
        for _ in range(args.runs):
            a_times.append(timed(a_command, env))
            b_times.append(timed(b_command, env))
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)

    def row(name, times):
        return "%-10s median %7.1f ms   min %7.1f ms   max %7.1f ms" % (
            name, 1000 * statistics.median(times), 1000 * min(times), 1000 * max(times))

    print("platform %s, %d runs each after %d warm-up runs" % (args.platform, args.runs, args.warmup))
    print(row("vema", a_times))
    print(row("minimal", b_times))
    pairs = [a / b for a, b in zip(a_times, b_times)]
    print("ratio of medians %.2f (pair by pair: median %.2f, min %.2f, max %.2f)" % (
        statistics.median(a_times) / statistics.median(b_times), statistics.median(pairs), min(pairs), max(pairs)))


if __name__ == "__main__":
    main()
