#!/usr/bin/env python3
"""The whole-unit jobs as a user runs them, each beside its floor.

    python3 bench/unitjobs/jobs.py [--bin DIR] [--before DIR] [--rounds N]
                                   [--rows ROW,...] [SIZE ...]

Every job is a whole process of a Release build (DIR, default
build/release/bin), timed on the wall clock on a unit from
`gensamples --porostu SIZE` (default 1000 10000 50000). A row is a job,
optionally minus another process that the row names (the load), beside a
floor: a process doing the least work the job could do. The rows are run
in interleaved rounds: in each round every row runs its job, its minus and
its floor one right after the other, so that the machine's load falls on
all of them alike. Per round the ratio (job - minus) / floor is taken; the
table gives the medians of the times and the median of the ratios.

With --before DIR the same rows run in the same rounds also with the
programs of DIR (an earlier build), as rows marked "before".

Build the programs first: `cmake --preset release && cmake --build --preset
release --target bench_unitjobs` (or give another build's bin directory with
--bin DIR; its samples directory must lie beside it). --work DIR is where
the generated units are written (default the system's temporary directory).

With --guard DIR nothing is timed: the load (every element printed), the
whole save, the FST exports 1999 and 2000 and the XML export of the sample
unit and of the generated units run with the programs of --bin and of DIR,
and their outputs are compared byte for byte.
"""

import argparse
import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Unit:
    """A generated unit of about `stands` stands with what the jobs need
    beside it: the empty template set, the same unit in the first
    generation (both written by gensamples), Sorvek's program directory
    with the code lists."""

    def __init__(self, work, bindir, stands):
        self.bindir = bindir
        self.samples = os.path.join(os.path.dirname(bindir), "samples")
        self.codelists = os.path.join(self.samples, "CISELNIK")
        self.dir = os.path.join(work, str(stands))
        os.makedirs(self.dir)
        if stands:
            run([self.bin("gensamples"), "--porostu", str(stands),
                 os.path.join(ROOT, "samples", "sources"), self.dir])
        else:
            shutil.copytree(os.path.join(self.samples, "ZDROJ"), os.path.join(self.dir, "ZDROJ"))
        self.set = os.path.join(self.dir, "ZDROJ")
        for d in ("PRAZDDATA", "PHS", "ZDROJ97"):
            if not os.path.exists(os.path.join(self.dir, d)):
                os.symlink(os.path.join(self.samples, d), os.path.join(self.dir, d))
        self.program = os.path.join(self.dir, "program")
        os.makedirs(self.program)
        os.symlink(self.codelists, os.path.join(self.program, "CISELNIK"))
        self.set97 = os.path.join(self.dir, "ZDROJ97")
        self.scratch = os.path.join(self.dir, "scratch")

    def bin(self, name, bindir=None):
        return os.path.join(bindir or self.bindir, name)

    def clean(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        os.makedirs(self.scratch)
        for d in (os.path.join(self.set, "PLAVA"), os.path.join(self.set, "vypocty")):
            shutil.rmtree(d, ignore_errors=True)
        # Galvet's error table, which it writes beside the unit's tables.
        for n in os.listdir(self.set):
            if n.upper() == "TB_CHYBY.DBF":
                os.remove(os.path.join(self.set, n))

    def out(self, name):
        return os.path.join(self.scratch, name)


def run(argv, stdout=subprocess.DEVNULL):
    """Runs a process; its wall time in ms. A failure stops the runner."""
    start = time.perf_counter()
    p = subprocess.run(argv, stdout=stdout, stderr=subprocess.PIPE)
    ms = (time.perf_counter() - start) * 1000
    if p.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (p.returncode, " ".join(argv), p.stderr.decode(errors="replace")))
    return ms


def lhcinfo(u, b, *args):
    return [u.bin("lhcinfo", b), "--ciselnik", u.codelists, "--nastaveni", u.samples, *args]


def load(u, b):
    return lhcinfo(u, b, u.set)


def walk97(u, b):
    return lhcinfo(u, b, u.set97)


def ostrapa(u, b, *args):
    return [u.bin("ostrapa", b), "--batch", args[0], "--ciselnik", u.codelists, *args[1:]]


def galvet(u, b):
    """Galvet's run with every check, the GIS step over an empty directory."""
    brenk = u.out("BRENK")
    os.makedirs(brenk, exist_ok=True)
    return [u.bin("galvet", b), "--batch", "--nastaveni", u.program, "--ciselnik", u.codelists, "--brenk", brenk, u.set]


# Brandul's printing jobs: the whole management book and every area table
# into a PDF, each as (name, form and items of `brandul --batch`).
BRANDUL_PRINTS = {
    "kniha": ["FVybTisk", "ComboBox1=0", "Edit1=1", "ButVse"],
    "tabulky": ["FVybPT", "ButTiskVse"],
}


def brandul(name):
    def job(u, b):
        return [u.bin("brandul", b), "--batch", "--data", u.set, "--pdf", u.out(name + ".pdf"), *BRANDUL_PRINTS[name]]
    return job


def brandul_floor(name):
    """Qt alone drawing what the job draws: the job's pages, texts, lines
    and fills recorded once per unit (untimed, by the programs of --bin),
    then replayed into a PDF."""
    def replay(u, b):
        recording = os.path.join(u.dir, name + ".rec")
        if not os.path.exists(recording):
            run([u.bin("bench_brandul_floor", b), "record", recording, *brandul(name)(u, b)[1:]])
        return [u.bin("bench_brandul_floor", b), "replay", recording, u.out("FLOOR.pdf")]
    return replay


def floor(*args):
    return lambda u, b: [u.bin("bench_floors"), *[a(u) if callable(a) else a for a in args]]


# Each row: (name, job, minus or None, floor, what its floor is). A job,
# minus or floor is a function of the unit and the directory of the
# programs (the floors always come from --bin).
ROWS = [
    ("load", load, None, floor("read", lambda u: u.set), "plain C reader, every field"),
    ("save", lambda u, b: lhcinfo(u, b, "--uloz", u.out("CIL"), u.set), load,
     floor("write", lambda u: u.out("CIL"), lambda u: u.out("FLOOR")), "same bytes + fsync a file"),
    ("fst1999", lambda u, b: lhcinfo(u, b, "--fst", "1999", u.set), load,
     floor("write", lambda u: os.path.join(u.set, "PLAVA"), lambda u: u.out("FLOOR")), "same bytes + fsync a file"),
    ("fst2000", lambda u, b: lhcinfo(u, b, "--fst", "2000", u.set), load,
     floor("write", lambda u: os.path.join(u.set, "PLAVA"), lambda u: u.out("FLOOR")), "same bytes + fsync a file"),
    ("xml", lambda u, b: [u.bin("quindar", b), "--export-xml", u.set, u.out("XML"), "--ciselnik", u.codelists],
     load, floor("xml", lambda u: xml_file(u), lambda u: u.out("FLOOR.xml")), "libxml2 parsing and writing it"),
    ("sorvek", lambda u, b: [u.bin("sorvek", b), "--batch", u.set, "--program", u.program, "--vypocet",
                             "--bez-xls", "--bez-rtf"], None, load, "the walk (lhcinfo)"),
    ("vypocty", lambda u, b: lhcinfo(u, b, "--vypocty", u.set), None, load, "the walk (lhcinfo)"),
    ("galvet", galvet, None, load, "the walk (lhcinfo)"),
    ("znovu", lambda u, b: ostrapa(u, b, "znovu", u.set, u.out("CIL")), None, load, "the walk (lhcinfo)"),
    ("98do97", lambda u, b: ostrapa(u, b, "98do97", u.set, u.out("CIL")), None, load, "the walk (lhcinfo)"),
    ("97do98", lambda u, b: ostrapa(u, b, "97do98", u.set97, u.out("CIL"), "--odpoved",
                                    "Dotaz na kůru v datech 97=Ne"), None, walk97, "the walk of the first generation"),
    ("brandul-kniha", brandul("kniha"), None, brandul_floor("kniha"), "Qt alone drawing the same into a PDF"),
    ("brandul-tabulky", brandul("tabulky"), None, brandul_floor("tabulky"), "Qt alone drawing the same into a PDF"),
]


def xml_file(u):
    d = os.path.join(u.out("XML"), "PLAVAXML")
    return os.path.join(d, next(n for n in sorted(os.listdir(d)) if n.endswith(".xml")))


def measure_row(u, row, b, floor_bin):
    name, job, minus, flr, _ = row
    u.clean()
    t = run(job(u, b))
    m = run(minus(u, b)) if minus else 0.0
    f = run(flr(u, floor_bin))
    return t, m, f


def bench(args):
    rows = [r for r in ROWS if not args.rows or r[0] in args.rows.split(",")]
    print("| Stands | Job | Job (median) | Minus (median) | Floor (median) | Ratio (median of rounds) | Floor |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory(dir=args.work) as work:
        for stands in args.sizes:
            u = Unit(work, args.bin, stands)
            builds = [("", args.bin)] + ([(" (before)", args.before)] if args.before else [])
            times = {}
            for _ in range(args.rounds):
                for row in rows:
                    for mark, b in builds:
                        times.setdefault(row[0] + mark, []).append(measure_row(u, row, b, args.bin))
            for row in rows:
                for mark, _ in builds:
                    ts = times[row[0] + mark]
                    ratio = statistics.median((t - m) / f for t, m, f in ts)
                    print("| %d | %s%s | %.0f ms | %s | %.0f ms | %.2f× | %s |" % (
                        stands, row[0], mark, statistics.median(t for t, _, _ in ts),
                        "%.0f ms" % statistics.median(m for _, m, _ in ts) if row[2] else "—",
                        statistics.median(f for _, _, f in ts), ratio, row[4]))
            sys.stdout.flush()
            shutil.rmtree(u.dir)
    print("load average: %.1f %.1f %.1f" % os.getloadavg())


def outputs(u, b, into):
    """The outputs of one build on one unit, copied into `into`."""
    u.clean()
    with open(os.path.join(into, "strom.txt"), "wb") as f:
        run(lhcinfo(u, b, "--strom", u.set), stdout=f)
    run(lhcinfo(u, b, "--uloz", u.out("CIL"), u.set))
    shutil.copytree(u.out("CIL"), os.path.join(into, "save"))
    for version in ("1999", "2000"):
        run(lhcinfo(u, b, "--fst", version, u.set))
        shutil.copytree(os.path.join(u.set, "PLAVA"), os.path.join(into, "fst" + version))
        shutil.rmtree(os.path.join(u.set, "PLAVA"))
    run([u.bin("quindar", b), "--export-xml", u.set, u.out("XML"), "--ciselnik", u.codelists])
    shutil.copytree(u.out("XML"), os.path.join(into, "xml"))
    with open(os.path.join(into, "galvet.txt"), "wb") as f:
        run(galvet(u, b), stdout=f)
    shutil.copy(os.path.join(u.set, "TB_CHyby.DBF"), os.path.join(into, "TB_CHyby.DBF"))
    u.clean()


def differences(a, b, at=""):
    c = filecmp.dircmp(a, b)
    found = [os.path.join(at, n) for n in c.left_only + c.right_only + c.funny_files]
    found += [os.path.join(at, n) for n in c.common_files if not filecmp.cmp(os.path.join(a, n), os.path.join(b, n), False)]
    for d in c.common_dirs:
        found += differences(os.path.join(a, d), os.path.join(b, d), os.path.join(at, d))
    return found


def guard(args):
    failed = False
    with tempfile.TemporaryDirectory(dir=args.work) as work:
        for stands in [0] + args.sizes:
            u = Unit(work, args.bin, stands)
            now, before = os.path.join(u.dir, "now"), os.path.join(u.dir, "before")
            for d, b in ((now, args.bin), (before, args.guard)):
                os.makedirs(d)
                outputs(u, b, d)
            diff = differences(before, now)
            files = sum(len(f) for _, _, f in os.walk(now))
            print("%s: %d files, %s" % (stands or "sample", files, "same bytes" if not diff else "DIFFERENT: " + ", ".join(diff)))
            failed |= bool(diff)
            shutil.rmtree(u.dir)
    return 1 if failed else 0


# What the runner starts from a build's bin directory, and what it takes
# from the build's samples directory beside it.
PROGRAMS = ("lhcinfo", "sorvek", "ostrapa", "quindar", "brandul", "gensamples")
FLOORS = ("bench_floors", "bench_brandul_floor")
SAMPLES = ("ZDROJ", "ZDROJ97", "PRAZDDATA", "PHS", "CISELNIK")
BUILD_HINT = ("build them with `cmake --preset release && cmake --build --preset release --target bench_unitjobs`, "
              "or name the bin directory of a build that has them with --bin DIR")


def missing(bindir, programs):
    """What a build's bin directory lacks of `programs` and of the samples
    beside it, as one message; empty when it has everything."""
    lacks = [n for n in programs if not os.access(os.path.join(bindir, n), os.X_OK)]
    samples = os.path.join(os.path.dirname(bindir), "samples")
    lacks += [os.path.join("..", "samples", n) for n in SAMPLES if not os.path.isdir(os.path.join(samples, n))]
    return "%s lacks %s" % (bindir, ", ".join(lacks)) if lacks else ""


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", default=os.path.join(ROOT, "build", "release", "bin"), metavar="DIR",
                   help="bin directory of the build whose programs are timed, with its samples directory beside it "
                        "(default build/release/bin; build it with the target bench_unitjobs)")
    p.add_argument("--before", metavar="DIR", help="bin directory of an earlier build, timed in the same rounds")
    p.add_argument("--guard", metavar="DIR", help="compare the outputs with those of the bin directory DIR")
    p.add_argument("--rounds", type=int, default=5)
    p.add_argument("--rows")
    p.add_argument("--work", metavar="DIR",
                   help="directory the generated units are written into (default the system's temporary "
                        "directory)")
    p.add_argument("sizes", type=int, nargs="*")
    args = p.parse_args()
    args.bin = os.path.abspath(args.bin)
    args.sizes = args.sizes or [1000, 10000, 50000]
    others = [os.path.abspath(d) for d in (args.before, args.guard) if d]
    lacks = [m for m in [missing(args.bin, PROGRAMS + FLOORS)] + [missing(d, PROGRAMS) for d in others] if m]
    if lacks:
        sys.exit("jobs.py: %s: %s" % ("; ".join(lacks), BUILD_HINT))
    if args.work and not os.path.isdir(args.work):
        sys.exit("jobs.py: --work %s is not a directory" % args.work)
    if args.guard:
        args.guard = os.path.abspath(args.guard)
        return guard(args)
    if args.before:
        args.before = os.path.abspath(args.before)
    bench(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
