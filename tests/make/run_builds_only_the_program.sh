#!/bin/sh
# Reads what `make run` does (make -n) on a build folder not yet made, carries out its
# configure step, and asks Ninja what each of its build steps would build there: the
# program and its two modules must be among them, and nothing of the tests or the
# benchmarks.
#   run_builds_only_the_program.sh SOURCE_FOLDER WORK_FOLDER
set -eu
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fresh=$work/build

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

make -n --no-print-directory -C "$source" run BUILD="$fresh" >"$work/commands.txt" ||
  fail "make -n run failed"
: >"$work/built.txt"
steps=0
while IFS= read -r line; do
  case "$line" in
    "cmake --build "*)
      # The folder and the targets named after --target (or -t); none names them all.
      set -- $line
      shift 2
      folder=$1
      targets=
      while [ $# -gt 0 ]; do
        case $1 in
          --target|-t)
            shift
            while [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; do
              targets="$targets $1"
              shift
            done ;;
          --) break ;;
          *) shift ;;
        esac
      done
      # shellcheck disable=SC2086
      ninja -C "$folder" -t commands $targets | sed -n 's/.* -o \([^ ]*\).*/\1/p' >>"$work/built.txt"
      steps=$((steps + 1)) ;;
    "cmake "*)
      (cd "$source" && eval "$line") >"$work/configure.txt" 2>&1 ||
        fail "the configure step failed: $line (see $work/configure.txt)" ;;
  esac
done <"$work/commands.txt"

[ $steps -gt 0 ] || fail "no build step of make run was found in: $(cat "$work/commands.txt")"
for needed in geomirra geoframework-speech.so geoframework-sound.so; do
  grep -qx "$needed" "$work/built.txt" || fail "make run does not build $needed"
done
# Their linked programs and libraries, named in the failure (objects left out).
others=$(grep -E '^(tests|bench)/' "$work/built.txt" | grep -vE '\.o$' | tr '\n' ' ' || true)
if grep -qE '^(tests|bench)/' "$work/built.txt"; then
  fail "make run builds tests or benchmarks: $others"
fi
rm -rf "$work"
