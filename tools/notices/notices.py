#!/usr/bin/env python3
"""The third-party notices of Railring's builds.

  write   makes THIRD_PARTY_NOTICES from components.json and the copyright files the Debian
          packages install (/usr/share/doc/<package>/copyright); with --check it only says
          whether the file in the repository is what it would write.
  check   reads what a build really compiled in and linked (ninja's inputs of the shipped
          targets and the headers its dependency log recorded for their objects), finds the
          Debian package of every file, and fails when one has no section for that build, or
          when a section names that build but the build uses none of its packages.
  credits writes the rows of the credits screen (name, version, licence) for one build, as
          C++ initialisers, from the notices file.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RULE = "=" * 78
DOC = "/usr/share/doc"

# Debian's short licence names, as a player knows them.
LICENCE_NAMES = {
    "Expat": "MIT",
    "Expat with embedded exception": "MIT",
    "public-domain": "public domain",
    "zlib/libpng": "zlib",
    "BSD-3-clause": "BSD-3-Clause",
    "BSD-C3": "BSD-3-Clause",
    "Apache-2.0": "Apache-2.0",
    "NCSA~Mozilla": "NCSA",
}

# Files of the source tree that no binary package carries: the packaging itself, tests and
# documentation. Their paragraphs are left out of a notice.
UNSHIPPED_PREFIXES = ("debian/", "test/", "tests/", "doc/", "docs/")


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def load_components(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def installed_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                            capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout:
        fail(f"the Debian package {package} is not installed: run make deps")
    return result.stdout.strip()


def upstream_version(debian_version):
    """The upstream part of a Debian version: no epoch, no Debian revision, no repack tag."""
    v = re.sub(r"^\d+:", "", debian_version)
    v = re.sub(r"-[^-]*$", "", v)
    return re.sub(r"[+~](ds|dfsg)\d*.*$", "", v)


def paragraphs(text):
    return [p for p in re.split(r"\n[ \t]*\n", text.strip("\n")) if p.strip()]


def field(paragraph, name):
    """The value of a field of a DEP-5 paragraph, continuation lines joined by newlines."""
    m = re.search(rf"^{name}:[ \t]*(.*(?:\n[ \t].*)*)", paragraph, re.M | re.I)
    return m.group(1).strip() if m else None


def licence_parts(expression):
    first_line = expression.split("\n")[0]
    return [p for p in re.split(r"\s*(?:,|\bor\b|\band\b)\s*", first_line) if p]


def licence_name(expression):
    first_line = expression.split("\n")[0].strip()
    if first_line in LICENCE_NAMES:
        return LICENCE_NAMES[first_line]
    words = re.split(r"(\s*(?:,|\bor\b|\band\b)\s*)", first_line)
    return "".join(LICENCE_NAMES.get(w, w) for w in words)


def keeps_files(patterns, prefixes):
    if all(p.startswith(UNSHIPPED_PREFIXES) for p in patterns):
        return False
    if not prefixes:
        return True
    return any(p == pre or (pre != "*" and p.startswith(pre)) for p in patterns for pre in prefixes)


def notice_of(package, prefixes=None):
    """The parts of a package's copyright file that cover what it ships, and the licence of
    its main files (those of "Files: *", else of the first paragraph kept)."""
    path = os.path.join(DOC, package, "copyright")
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        fail(f"{path} is missing: run make deps")
    kept, wanted, main_licence = [], set(), None
    standalone = []
    for i, p in enumerate(paragraphs(text)):
        if i == 0 and re.search(r"^Format:", p, re.M):
            # The header without the machine-readable format's own fields.
            lines, skip = [], False
            for line in p.split("\n"):
                if line[:1] in (" ", "\t"):
                    if not skip:
                        lines.append(line)
                    continue
                skip = re.match(r"(Format|Files-Excluded):", line) is not None
                if not skip:
                    lines.append(line)
            kept.append("\n".join(lines))
            continue
        files = field(p, "Files")
        licence = field(p, "License")
        if files is None:
            if licence is not None:
                standalone.append((licence.split("\n")[0].strip(), p))
            continue
        patterns = files.split()
        if not keeps_files(patterns, prefixes):
            continue
        kept.append(p)
        if licence:
            wanted.add(licence.split("\n")[0].strip())
            wanted.update(licence_parts(licence))
            if main_licence is None or patterns == ["*"]:
                main_licence = licence
    for name, p in standalone:
        if name in wanted:
            kept.append(p)
    return "\n\n".join(kept), main_licence or "see below", path


def npm_package(name):
    with open(os.path.join(ROOT, "package-lock.json"), encoding="utf-8") as f:
        lock = json.load(f)
    entry = lock.get("packages", {}).get(f"node_modules/{name}")
    if not entry:
        fail(f"package-lock.json does not hold {name}")
    return entry["version"], entry.get("license", "unknown")


def shipped_sections(components):
    sections = []
    for c in components["shipped"]:
        main = c["packages"][0]
        text, licence, source = notice_of(main, c.get("files"))
        sections.append({
            "name": c["name"],
            "version": upstream_version(installed_version(main)),
            "licence": c.get("licence") or licence_name(licence),
            "builds": c["builds"],
            "use": c["use"],
            "packages": c["packages"],
            "source": source,
            "text": text,
        })
    return sections


def tool_rows(components):
    rows = []
    for t in components["tools"]:
        if "npm" in t:
            version, licence = npm_package(t["npm"])
            source = "package-lock.json"
        else:
            main = t["packages"][0]
            version = upstream_version(installed_version(main))
            licence = t.get("licence") or licence_name(notice_of(main)[1])
            source = f"Debian package {main}"
        rows.append((t["name"], version, licence, t["use"], source))
    return rows


def render(components):
    sections = shipped_sections(components)
    out = [
        "Third-party notices of Railring",
        "",
        "Railring's builds carry the work of the people named below. Each section gives a",
        "component compiled into, linked by or baked into a build, the version it was built",
        "with, its licence and its notice as its Debian package states it. This file is",
        "written by tools/notices/notices.py (make notices); edit tools/notices/components.json,",
        "not this file.",
        "",
        "In the builds:",
    ]
    for s in sections:
        out.append(f"  {s['name']} {s['version']}: {s['licence']} ({', '.join(s['builds'])})")
    out += ["", "Used to build and test only, not shipped in any build:"]
    for name, version, licence, use, source in tool_rows(components):
        out.append(f"  {name} {version}: {licence}; {use} ({source})")
    out += ["", f"Not listed: {components['system']['why']}."]
    for s in sections:
        out += [
            "",
            RULE,
            s["name"],
            f"  Version: {s['version']}",
            f"  Licence: {s['licence']}",
            f"  Builds: {', '.join(s['builds'])}",
            f"  Use: {s['use']}",
            f"  Debian packages: {', '.join(s['packages'])}",
            f"  Notice from: {s['source']}",
            RULE,
            "",
            s["text"],
        ]
    return "\n".join(out).rstrip("\n") + "\n"


SECTION = re.compile(rf"^{RULE}\n(?P<name>[^\n]+)\n(?P<fields>(?:  [^\n]*\n)+){RULE}$", re.M)


def read_sections(path):
    """The sections of a notices file: name, and its fields by name."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        fail(f"{path} is missing")
    sections = []
    for m in SECTION.finditer(text):
        fields = {}
        for line in m.group("fields").splitlines():
            key, _, value = line.strip().partition(": ")
            fields[key] = value
        sections.append({
            "name": m.group("name"),
            "version": fields.get("Version", ""),
            "licence": fields.get("Licence", ""),
            "builds": [b.strip() for b in fields.get("Builds", "").split(",") if b.strip()],
            "packages": [p.strip() for p in fields.get("Debian packages", "").split(",")
                         if p.strip()],
        })
    return sections


def ninja(build_dir, *args):
    result = subprocess.run(["ninja", "-C", build_dir, *args], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"ninja {' '.join(args[:2])} failed in {build_dir}:\n{result.stderr}")
    return result.stdout


def cmake_cache(build_dir, key):
    try:
        with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return None


def build_files(build_dir, targets):
    """Every file outside the source and build trees that the targets are made from: ninja's
    inputs, the headers the dependency log holds for their objects, and the libraries their
    link lines name with -l."""
    inputs = [i for i in ninja(build_dir, "-t", "inputs", *targets).splitlines() if i]
    objects = [i for i in inputs if i.endswith(".o")]
    if not objects:
        fail(f"{build_dir} holds no objects of {' '.join(targets)}: build them first")
    files = {i for i in inputs if os.path.isabs(i)}
    headers = 0
    for line in ninja(build_dir, "-t", "deps", *objects).splitlines():
        if line[:1] in (" ", "\t") and os.path.isabs(line.strip()):
            files.add(line.strip())
            headers += 1
    if headers == 0:
        fail(f"ninja's dependency log of {build_dir} is empty: build {' '.join(targets)} first")
    compiler = cmake_cache(build_dir, "CMAKE_CXX_COMPILER") or "c++"
    for command in ninja(build_dir, "-t", "commands", *targets).splitlines():
        for word in shlex.split(command):
            if word.startswith("-l") and len(word) > 2:
                files.add(library_file(compiler, word[2:]))
    source_dir = cmake_cache(build_dir, "CMAKE_HOME_DIRECTORY") or ROOT
    inside = (os.path.realpath(build_dir) + os.sep, os.path.realpath(source_dir) + os.sep)
    return sorted(f for f in files if not os.path.realpath(f).startswith(inside))


def library_file(compiler, name):
    for suffix in (".so", ".a"):
        result = subprocess.run([compiler, f"-print-file-name=lib{name}{suffix}"],
                                capture_output=True, text=True)
        path = result.stdout.strip()
        if result.returncode == 0 and os.path.isabs(path) and os.path.exists(path):
            return os.path.normpath(path)
    fail(f"cannot find the file of -l{name}, so cannot tell which package it comes from")


def owners(files):
    """The Debian packages of the files, each with one file as an example; files of no
    package are listed apart."""
    found, unowned = {}, set(files)
    result = subprocess.run(["dpkg", "-S", *files], capture_output=True, text=True)
    for line in result.stdout.splitlines():
        if line.startswith("diversion ") or ": " not in line:
            continue
        packages, path = line.rsplit(": ", 1)
        unowned.discard(path)
        for package in packages.split(", "):
            found.setdefault(package.split(":")[0], path)
    # dpkg answers for the path as the package installed it; a file reached through a link
    # may need its real path.
    for path in sorted(unowned):
        real = os.path.realpath(path)
        if real != path:
            result = subprocess.run(["dpkg", "-S", real], capture_output=True, text=True)
            if result.returncode == 0:
                packages = result.stdout.splitlines()[0].rsplit(": ", 1)[0]
                for package in packages.split(", "):
                    found.setdefault(package.split(":")[0], path)
                unowned.discard(path)
    return found, sorted(unowned)


def check(args):
    components = load_components(args.components)
    system = [re.compile(p) for p in components["system"]["packages"]]
    sections = read_sections(args.notices)
    files = build_files(args.build_dir, args.target)
    used, unowned = owners(files)
    problems = []
    for path in unowned:
        problems.append(f"{path} goes into the {args.kind} build but belongs to no Debian "
                        "package, so no notice can be made for it")
    by_package = {p: s for s in sections for p in s["packages"]}
    for package, example in sorted(used.items()):
        if any(p.fullmatch(package) for p in system):
            continue
        section = by_package.get(package)
        if section is None:
            problems.append(f"the {args.kind} build uses {package} ({example}), but "
                            f"{args.notices} has no section for it")
        elif args.kind not in section["builds"]:
            problems.append(f"the {args.kind} build uses {package} ({example}), but the "
                            f"section {section['name']} does not list the {args.kind} build")
    for s in sections:
        if args.kind in s["builds"] and not any(p in used for p in s["packages"]):
            problems.append(f"the section {s['name']} lists the {args.kind} build, which uses "
                            f"none of its packages ({', '.join(s['packages'])})")
        elif s["packages"]:
            built = upstream_version(installed_version(s["packages"][0]))
            if s["version"] != built:
                problems.append(f"the section {s['name']} says version {s['version']}, but "
                                f"{s['packages'][0]} {built} is installed: run make notices")
    if problems:
        fail("Third-party notices do not match the build:\n  " + "\n  ".join(problems))
    shipped = sorted({by_package[p]["name"] for p in used if p in by_package})
    print(f"{args.kind} build: {len(files)} files from {len(used)} Debian packages; "
          f"sections: {', '.join(shipped)}")


def write(args):
    text = render(load_components(args.components))
    if args.check:
        try:
            with open(args.notices, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = ""
        if current != text:
            old, new = current.splitlines(), text.splitlines()
            first = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b),
                         min(len(old), len(new)))
            fail(f"{args.notices} is not what tools/notices/notices.py writes from the "
                 f"installed packages (first difference at line {first + 1}: "
                 f"{old[first] if first < len(old) else '<end>'!r} against "
                 f"{new[first] if first < len(new) else '<end>'!r}): run make notices")
        print(f"{args.notices} is up to date")
        return
    with open(args.notices, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {args.notices}")


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def credits(args):
    rows = []
    for s in read_sections(args.notices):
        if args.kind in s["builds"]:
            rows.append(f"{{{cpp_string(s['name'])}, {cpp_string(s['version'])}, "
                        f"{cpp_string(s['licence'])}}},")
    if not rows:
        fail(f"{args.notices} has no section for the {args.kind} build")
    text = "// Written by tools/notices/notices.py from THIRD_PARTY_NOTICES.\n" + "\n".join(rows) + "\n"
    try:
        with open(args.out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--components", default=os.path.join(HERE, "components.json"))
    parser.add_argument("--notices", default=os.path.join(ROOT, "THIRD_PARTY_NOTICES"))
    sub = parser.add_subparsers(dest="command", required=True)
    w = sub.add_parser("write")
    w.add_argument("--check", action="store_true")
    c = sub.add_parser("check")
    c.add_argument("--build-dir", required=True)
    c.add_argument("--kind", required=True, choices=["desktop", "web"])
    c.add_argument("--target", action="append", required=True)
    r = sub.add_parser("credits")
    r.add_argument("--kind", required=True, choices=["desktop", "web"])
    r.add_argument("--out", required=True)
    args = parser.parse_args()
    {"write": write, "check": check, "credits": credits}[args.command](args)


if __name__ == "__main__":
    main()
