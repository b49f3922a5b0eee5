#!/usr/bin/env bash
# The korvalink wheel as a Python developer gets it: installed alone, with
# pip and no index, into a fresh virtual environment (which sees Debian's
# pytest), then the package's own tests and the Python example's tests run
# there through the plugin its entry point registers, against the korva-sim
# and the libkorvalink.so.1 of the build.
# Usage: wheel_test.sh PYTHON WHEEL BUILD_DIR SOURCE_DIR
set -euo pipefail
python=$1 wheel=$2 build=$3 src=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's pip installs into it (--python), which spares the environment a
# pip of its own.
"$python" -m venv --system-site-packages --without-pip "$work/venv"
"$python" -m pip --python "$work/venv/bin/python" install -q --no-index --no-deps "$wheel"
cd "$work"
# The package comes from the environment, never from the source tree.
where=$("$work/venv/bin/python" -c 'import korvalink; print(korvalink.__file__)')
[[ $where == "$work/venv/"* ]] || { echo "korvalink se importa de $where" >&2; exit 1; }
# No bytecode is written beside the tests: the source tree stays as it is.
PATH="$build:$PATH" KORVALINK_LIBRARY="$build/lib/libkorvalink.so.1" PYTHONDONTWRITEBYTECODE=1 \
  "$work/venv/bin/python" -m pytest -q -p no:cacheprovider "$src/bindings/python/tests" "$src/examples/python"
