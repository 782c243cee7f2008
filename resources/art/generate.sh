#!/bin/sh
# Regenerates every picture and sound of the resource folder (the map
# pictures under resources/maps/ excepted). See README.md.
set -eu

here=$(cd "$(dirname "$0")" && pwd)

# The machine's first "convert" may be a stand-in; use ImageMagick's own.
CONVERT=${CONVERT:-/usr/bin/convert}
PYTHON=${PYTHON:-/usr/bin/python3}
export CONVERT

missing=""
for tool in rsvg-convert sox "$CONVERT" "$PYTHON"; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
for path in /usr/share/icons/Tango/32x32 \
            /usr/share/openclipart/svg/signs_and_symbols/flags \
            /usr/share/marble/data/maps/earth/bluemarble/bluemarble.jpg \
            /usr/share/stellarium/textures/mars.png; do
    [ -e "$path" ] || missing="$missing $path"
done
if [ -n "$missing" ]; then
    echo "generate.sh: missing:$missing" >&2
    echo "install: apt-get install librsvg2-bin imagemagick sox libsox-fmt-base" \
         "tango-icon-theme openclipart-svg marble-qt-data stellarium-data" \
         "python3-numpy python3-pil fonts-dejavu-core" >&2
    exit 1
fi
if [ ! -d "$here/node_modules/svg-country-flags" ]; then
    echo "generate.sh: run 'npm ci --ignore-scripts' in $here first" >&2
    exit 1
fi

exec "$PYTHON" "$here/generate.py"
