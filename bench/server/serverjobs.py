#!/usr/bin/env python3
"""The server save as a user runs it, beside COPY of the same rows.

    python3 bench/server/serverjobs.py [--bin DIR] [--rounds N] [SIZE ...]
    python3 bench/server/serverjobs.py --guard DIR [--bin DIR] [SIZE ...]

A throw-away PostgreSQL cluster (initdb in /tmp, fsync off, as the tests
run theirs) holds the LHP schema. On a unit from `gensamples --porostu SIZE`
(default 1000 10000 50000) each round runs, one right after the other:
  - the job: `lhcinfo --uloz-lhp ALIAS --prepis ZDROJ` (load and save);
  - the minus: `lhcinfo ZDROJ` (the load alone);
  - the floor: psql loading the rows the job wrote, dumped once as COPY
    text, into the emptied tables in one transaction.
The ratio per round is (job - minus) / floor; the table gives medians.

With --guard DIR nothing is timed: the unit is saved by the lhcinfo of
--bin and of DIR and the rows of every table (NAHRANO, the day of the
save, left out) are compared.
"""

import argparse
import os
import pwd
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLES = ["lhc", "majetek", "porost", "prekryv", "ps_v_ku", "porost_skup", "etaz", "drevina", "skody",
          "drev_zales", "bezlesi", "jine_poz"]


def run(argv, stdout=subprocess.DEVNULL, user=None):
    start = time.perf_counter()
    if user:
        argv = ["runuser", "-u", user, "--"] + argv
    p = subprocess.run(argv, stdout=stdout, stderr=subprocess.PIPE)
    ms = (time.perf_counter() - start) * 1000
    if p.returncode != 0:
        sys.exit("failed (%d): %s\n%s" % (p.returncode, " ".join(argv), p.stderr.decode(errors="replace")))
    return ms


def pg_bin():
    base = "/usr/lib/postgresql"
    return os.path.join(base, max(os.listdir(base), key=int), "bin")


class Cluster:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vardo-pg-bench-", dir="/tmp")
        self.user = "postgres" if os.geteuid() == 0 else None
        if self.user:
            pw = pwd.getpwnam("postgres")
            os.chown(self.root, pw.pw_uid, pw.pw_gid)
        self.data = os.path.join(self.root, "data")
        b = pg_bin()
        run([os.path.join(b, "initdb"), "-D", self.data, "-U", "postgres", "-E", "UTF8", "--no-locale",
             "--auth=trust", "--no-sync"], user=self.user)
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        self.port = s.getsockname()[1]
        s.close()
        opts = ("-p %d -c listen_addresses=127.0.0.1 -c unix_socket_directories=%s -c fsync=off "
                "-c synchronous_commit=off -c full_page_writes=off" % (self.port, self.data))
        run([os.path.join(b, "pg_ctl"), "-D", self.data, "-l", os.path.join(self.data, "server.log"), "-w",
             "-o", opts, "start"], user=self.user)
        self.psql(["-c", "create database bench"], db="postgres")

    def psql(self, args, db="bench", stdout=subprocess.DEVNULL):
        return run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", str(self.port),
                    "-U", "postgres", "-d", db] + args, stdout=stdout)

    def stop(self):
        subprocess.run(["runuser", "-u", self.user, "--"] * bool(self.user) +
                       [os.path.join(pg_bin(), "pg_ctl"), "-D", self.data, "stop", "-m", "immediate"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.root, ignore_errors=True)


class Unit:
    def __init__(self, work, bindir, stands, cluster):
        self.bindir = bindir
        self.samples = os.path.join(os.path.dirname(bindir), "samples")
        self.dir = os.path.join(work, str(stands))
        os.makedirs(self.dir)
        if stands:
            run([os.path.join(bindir, "gensamples"), "--porostu", str(stands),
                 os.path.join(ROOT, "samples", "sources"), self.dir])
        else:
            shutil.copytree(os.path.join(self.samples, "ZDROJ"), os.path.join(self.dir, "ZDROJ"))
        self.set = os.path.join(self.dir, "ZDROJ")
        for d in ("PRAZDDATA", "PHS"):
            if not os.path.exists(os.path.join(self.dir, d)):
                os.symlink(os.path.join(self.samples, d), os.path.join(self.dir, d))
        self.settings = os.path.join(self.dir, "nastaveni")
        os.makedirs(self.settings)
        with open(os.path.join(self.settings, "aliases.ini"), "w") as f:
            f.write("[LHP]\nDRIVER=POSTGRESQL\nHOST=127.0.0.1\nPORT=%d\nDATABASE=bench\nUSER NAME=postgres\n"
                    % cluster.port)

    def lhcinfo(self, b, *args):
        return [os.path.join(b, "lhcinfo"), "--ciselnik", os.path.join(self.samples, "CISELNIK"),
                "--nastaveni", self.settings, *args]


def save(u, b):
    return u.lhcinfo(b, "--uloz-lhp", "LHP", "--prepis", u.set)


def dump(cluster, into):
    """Every table's rows, sorted, as JSON with the column names, NAHRANO left out."""
    os.makedirs(into, exist_ok=True)
    for t in TABLES:
        path = os.path.join(into, t)
        with open(path, "wb") as f:
            cluster.psql(["-c", "copy (select to_jsonb(r) - 'nahrano' from lhp.%s r) to stdout" % t], stdout=f)
        with open(path, "rb") as f:
            lines = sorted(f.readlines())
        with open(path, "wb") as f:
            f.writelines(lines)


def floor_script(cluster, work):
    """A psql script loading the rows now in the tables again, by COPY."""
    rows = os.path.join(work, "rows")
    os.makedirs(rows, exist_ok=True)
    lines = ["begin;", "truncate %s cascade;" % ", ".join("lhp." + t for t in TABLES)]
    for t in TABLES:
        path = os.path.join(rows, t)
        with open(path, "wb") as f:
            cluster.psql(["-c", "copy lhp.%s to stdout" % t], stdout=f)
        lines.append("\\copy lhp.%s from '%s'" % (t, path))
    lines.append("commit;")
    script = os.path.join(work, "floor.sql")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    return script


def prepare(cluster, u, b):
    cluster.psql(["-c", "drop schema if exists lhp cascade"])
    run(u.lhcinfo(b, "--zaloz-schema", "LHP"))


def bench(args):
    cluster = Cluster()
    try:
        print("| Stands | Job (median) | Minus (median) | COPY floor (median) | Ratio (median of rounds) |")
        print("|---|---|---|---|---|")
        with tempfile.TemporaryDirectory(dir=args.work) as work:
            for stands in args.sizes:
                u = Unit(work, args.bin, stands, cluster)
                prepare(cluster, u, args.bin)
                run(save(u, args.bin))
                script = floor_script(cluster, u.dir)
                ts = []
                for _ in range(args.rounds):
                    t = run(save(u, args.bin))
                    m = run(u.lhcinfo(args.bin, u.set))
                    f = cluster.psql(["-f", script])
                    ts.append((t, m, f))
                print("| %d | %.0f ms | %.0f ms | %.0f ms | %.2f× |" % (
                    stands, statistics.median(t for t, _, _ in ts), statistics.median(m for _, m, _ in ts),
                    statistics.median(f for _, _, f in ts), statistics.median((t - m) / f for t, m, f in ts)))
                sys.stdout.flush()
                shutil.rmtree(u.dir)
    finally:
        cluster.stop()


def guard(args):
    cluster = Cluster()
    failed = False
    try:
        with tempfile.TemporaryDirectory(dir=args.work) as work:
            for stands in [0] + args.sizes:
                u = Unit(work, args.bin, stands, cluster)
                outs = []
                for i, b in enumerate((args.bin, args.guard)):
                    prepare(cluster, u, b)
                    run(save(u, b))
                    outs.append(os.path.join(work, "%d-%d" % (stands, i)))
                    dump(cluster, outs[-1])
                diff = [t for t in TABLES if open(os.path.join(outs[0], t), "rb").read() !=
                        open(os.path.join(outs[1], t), "rb").read()]
                print("%d stands: %s" % (stands, "the same rows" if not diff else "differ in " + ", ".join(diff)))
                failed |= bool(diff)
                shutil.rmtree(u.dir)
    finally:
        cluster.stop()
    return 1 if failed else 0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bin", default=os.path.join(ROOT, "build", "release", "bin"))
    p.add_argument("--guard")
    p.add_argument("--rounds", type=int, default=5)
    p.add_argument("--work", default=None)
    p.add_argument("sizes", nargs="*", type=int, default=[1000, 10000, 50000])
    args = p.parse_args()
    args.bin = os.path.abspath(args.bin)
    if args.guard:
        sys.exit(guard(args))
    bench(args)


if __name__ == "__main__":
    main()
