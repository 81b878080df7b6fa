#!/usr/bin/env python3
"""Reads the benchmarks' outputs that bench/check.sh collected and checks their checksums.

A checksum comes from a printed line ("checksum NAME SET fast F literal L", or "... checksum ...: V")
or from a benchmark's "checksum" counter in its JSON output. A fast form must equal its literal twin
(the printed pair, or benchmark "X/args" against "XLiteral/args"), and every checksum must equal the
reference file's. A checksum the reference lacks is named but does not fail; one it has that no
benchmark printed fails.
"""
import json
import pathlib
import re
import sys

PAIR = re.compile(r"checksum\s+(\S+)\s+(\S+)\s+fast\s+(\S+)\s+literal\s+(\S+)")


def collect(out_dir):
    found, problems = {}, []
    for text in sorted(out_dir.glob("bench_*.txt")):
        bench = text.stem
        for line in text.read_text(errors="replace").splitlines():
            pair = PAIR.match(line)
            if pair:
                name, fast, literal = f"{pair[1]}/{pair[2]}", pair[3], pair[4]
                found[f"{bench} {name}"] = fast
                if fast != literal:
                    problems.append(f"{bench} {name}: fast {fast}, literal {literal}")
            elif "checksum" in line and "checksum=" not in line and ":" in line:
                key, value = line.split(":", 1)
                found[f"{bench} {key.strip()}"] = value.strip()
        report = text.with_suffix(".json")
        if not report.exists():
            continue
        runs = {b["name"]: b["checksum"] for b in json.loads(report.read_text()).get("benchmarks", [])
                if "checksum" in b and b.get("run_type") == "iteration"}
        for name, value in runs.items():
            found[f"{bench} {name}"] = f"{value:.0f}"
            family, _, args = name.partition("/")
            twin = f"{family}Literal/{args}" if args else f"{family}Literal"
            if twin in runs and runs[twin] != value:
                problems.append(f"{bench} {name}: fast {value:.0f}, literal {runs[twin]:.0f}")
    return found, problems


def main():
    out_dir, reference = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    found, problems = collect(out_dir)
    if "--update" in sys.argv[3:]:
        header = "# The benchmarks' result checksums, checked by bench/check.sh (--update writes this file).\n"
        reference.write_text(header + "".join(f"{key} = {found[key]}\n" for key in sorted(found)))
        print(f"{reference}: {len(found)} checksums written")
        return 1 if problems else 0
    expected = {}
    for line in reference.read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            key, _, value = line.partition(" = ")
            expected[key] = value
    for key, value in sorted(expected.items()):
        if key not in found:
            problems.append(f"{key}: no longer printed (reference {value})")
        elif found[key] != value:
            problems.append(f"{key}: {found[key]}, reference {value}")
    for key in sorted(set(found) - set(expected)):
        print(f"note: {key} = {found[key]} is not in {reference.name} (bench/check.sh BUILD_DIR --update)")
    for problem in problems:
        print(f"checksum differs: {problem}")
    print(f"benchmark checksums: {len(found)} read, {len(problems)} different")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
