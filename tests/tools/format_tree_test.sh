#!/usr/bin/env bash
# tools/format-tree on a small repository of its own: the check names a file laid out otherwise and
# a "// clang-format off" left open (which would exempt the rest of its file), keeps a table between
# the markers as it stands, and stays silent until .git-blame-ignore-revs lists the formatting
# commit that --commit makes.
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
tree=$(mktemp -d); trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools" "$tree/app"
cp "$src/tools/format-tree" "$tree/tools/"
cp "$src/.clang-format" "$tree/"
cd "$tree"
git init -q && git config user.email t@t && git config user.name t

cat >app/gut.cpp <<'CPP'
int Summe(int a, int b) { return a + b; }
CPP
# A table between the markers keeps its columns; the function below it is laid out otherwise.
cat >app/tabelle.cpp <<'CPP'
// clang-format off
const int kTabelle[][2] = {
    {1,   10}, {2,  200},
    {30, 3},   {4,  4},
};
// clang-format on
int   Doppelt( int x ) {return 2*x;}
CPP
cat >app/offen.h <<'CPP'
#pragma once
// clang-format off
inline int Drei() { return 3; }
CPP
git add -A && git commit -q -m start

# Before the formatting commit the check that tools/test runs checks nothing.
tools/format-tree --if-formatted || fail "--if-formatted checked before the tree was formatted"

out=$(tools/format-tree --check 2>&1) && fail "--check passed an unformatted tree"
grep -q 'app/tabelle.cpp' <<<"$out" || fail "the unformatted file is not named: $out"
grep -q 'app/offen.h: "// clang-format off" at line 2 is not closed' <<<"$out" || fail "the open marker is not named: $out"
grep -q 'app/gut.cpp' <<<"$out" && fail "a formatted file is named: $out"

# Formatting changes the function, not the table between the markers.
printf '// clang-format on\n' >>app/offen.h
git commit -q -am "marker closed"
tools/format-tree
grep -q '^int Doppelt(int x) { return 2 \* x; }$' app/tabelle.cpp || fail "the function is not formatted: $(cat app/tabelle.cpp)"
grep -qF '    {1,   10}, {2,  200},' app/tabelle.cpp || fail "the table lost its layout: $(cat app/tabelle.cpp)"
tools/format-tree --check || fail "--check fails on the formatted tree"

# --commit: the formatting in a commit of its own, listed in .git-blame-ignore-revs by a second one.
git checkout -q -- app
tools/format-tree --commit >/dev/null
[ "$(git log --format=%s -1)" = "List the formatting commit in .git-blame-ignore-revs; tools/test checks the format from now on" ] ||
  fail "no commit listing the formatting commit"
formatiert=$(git rev-parse HEAD~1)
grep -qx "$formatiert" .git-blame-ignore-revs || fail ".git-blame-ignore-revs does not list $formatiert"
grep -q "^# Commits that only reformat" .git-blame-ignore-revs || fail ".git-blame-ignore-revs does not say what it holds"
[ "$(git diff --name-only HEAD~2 HEAD~1 | sort | tr '\n' ' ')" = "app/tabelle.cpp " ] ||
  fail "the formatting commit holds other files: $(git diff --name-only HEAD~2 HEAD~1)"
git blame --ignore-revs-file .git-blame-ignore-revs app/tabelle.cpp >/dev/null || fail "git blame does not read the list"

# From now on the check that tools/test runs is on.
tools/format-tree --if-formatted || fail "--if-formatted fails on the formatted tree"
printf 'int  Neu( ) {return 1;}\n' >>app/gut.cpp
out=$(tools/format-tree --if-formatted 2>&1) && fail "--if-formatted passed a file laid out otherwise after the formatting commit"
grep -q 'app/gut.cpp' <<<"$out" || fail "the file is not named: $out"
echo "format-tree: ok"
