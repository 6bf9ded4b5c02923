#!/bin/sh
# Builds what the Windows program links against, for x86_64-w64-mingw32:
# a static Qt (Core, Gui, Widgets and the "windows" platform plugin) from
# Debian's qt6-base source package with Debian's security fixes, and giflib
# and libjpeg from their Debian source packages. Everything goes into one
# cache folder outside the work tree, named by a hash of the recipe (this
# script, the toolchain file, the compilers' and host Qt's versions):
#
#   ${LAB7_CACHE_DIR:-/var/cache/lab7}/mingw-qt-HASH
#
# The folder is built under a temporary name and renamed when complete, so a
# half-built one is never used; when it exists it is reused at once. The
# machine's apt configuration is left as it was: the source packages are
# fetched through a private source list and state folder.
#
# Prints the folder's path on its last line of stdout.
# LAB7_JOBS: parallel jobs (default: every core).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
cache=${LAB7_CACHE_DIR:-/var/cache/lab7}
jobs=${LAB7_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32

say() { echo "windows-qt: $*" >&2; }
die() { say "$*"; exit 1; }

# --- packages the recipe needs ------------------------------------------------
pkgs="cmake ninja-build dpkg-dev patch qt6-base-dev qt6-base-dev-tools
      g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64"
missing=""
for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    [ "$(id -u)" -eq 0 ] || die "missing packages:$missing (run as root)"
    say "installing$missing"
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends $missing >&2
fi

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$({
    cat "$0" "$toolchain"
    $triple-g++-posix --version
    $triple-gcc-posix --version
    $triple-ld --version | head -n 1
    echo "qt6-base $qt_version"
} | sha256sum | cut -c1-16)
final=$cache/mingw-qt-$key

if [ -f "$final/.complete" ]; then
    echo "$final"
    exit 0
fi

mkdir -p "$cache"
# One build per recipe at a time; a second caller waits and then reuses it.
exec 9>"$cache/mingw-qt-$key.lock"
flock 9
if [ -f "$final/.complete" ]; then
    echo "$final"
    exit 0
fi

work=$cache/mingw-qt-$key.build
prefix=$cache/mingw-qt-$key.partial
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
start=$(date +%s)

# --- the source packages, through a private apt configuration -------------------
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
# The machine's Debian entries, as source entries.
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q 'debian-archive-keyring' "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)/deb-src \1/p' "$f" >>"$apt_dir/sources.list"
done
[ -n "$(ls "$apt_dir/parts")" ] || [ -s "$apt_dir/sources.list" ] ||
    die "no Debian source entry found in the machine's apt configuration"
chown -R _apt "$apt_dir" 2>/dev/null || true
apt_private() {
    apt-get -o Dir::Etc::sourcelist="$apt_dir/sources.list" \
        -o Dir::Etc::sourceparts="$apt_dir/parts" \
        -o Dir::State::Lists="$apt_dir/lists" \
        -o Dir::Cache="$apt_dir/cache" \
        -o Debug::NoLocking=1 "$@"
}
say "fetching the source packages"
apt_private update -qq >&2
src=$work/src
mkdir -p "$src"
(
    cd "$src"
    apt_private source --download-only -qq "qt6-base=$qt_version" giflib libjpeg-turbo >&2
)

# Unpacks a source package; applies the Debian patches named by the pattern
# (all of them when it is empty).
unpack() { # NAME PATTERN
    dsc=$(ls "$src/$1"_*.dsc | head -n 1)
    dir=$src/$1
    dpkg-source --skip-patches -x "$dsc" "$dir" >/dev/null
    if [ -f "$dir/debian/patches/series" ]; then
        grep -v '^[[:space:]]*#' "$dir/debian/patches/series" | awk 'NF {print $1}' |
            grep -i -- "${2:-.}" | while read -r p; do
            say "$1: applying $p"
            patch -d "$dir" -p1 -s <"$dir/debian/patches/$p" >&2
        done
    fi
}

export LAB7_WINDOWS_PREFIX="$prefix"

# --- giflib: a few C files, compiled as a static library --------------------
unpack giflib ''
(
    cd "$src/giflib"
    objs=""
    for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        [ -f "$c.c" ] || continue
        $triple-gcc-posix -O2 -c "$c.c" -o "$c.o"
        objs="$objs $c.o"
    done
    mkdir -p "$prefix/lib" "$prefix/include"
    rm -f "$prefix/lib/libgif.a"
    # shellcheck disable=SC2086
    $triple-gcc-ar-posix rcs "$prefix/lib/libgif.a" $objs
    cp gif_lib.h "$prefix/include/"
) >&2

# --- libjpeg (libjpeg-turbo), static, without the SIMD parts ------------------
unpack libjpeg-turbo ''
cmake -S "$src/libjpeg-turbo" -B "$work/jpeg" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JPEG8=OFF >&2
cmake --build "$work/jpeg" -j "$jobs" --target jpeg-static >&2
# Only the library and its headers: the command-line tools are not needed.
cp "$work/jpeg/libjpeg.a" "$prefix/lib/"
cp "$src/libjpeg-turbo/jpeglib.h" "$src/libjpeg-turbo/jmorecfg.h" \
    "$src/libjpeg-turbo/jerror.h" "$work/jpeg/jconfig.h" "$prefix/include/"

# --- Qt: qtbase with Debian's security fixes, static, Widgets only -----------
# Only what the program uses is built: the program is one window of plain
# widgets (labels, line edits with their context menu, buttons it paints
# itself) drawn with QPainter, in the Vista style, with its own fonts
# through the system's (GDI) font database, read by screen readers through
# UI Automation. Its pictures are decoded by giflib and libjpeg, not by Qt.
unpack qt6-base 'CVE'
# Parts that the build would make although nothing here uses them: the
# "minimal" platform plugin, the framebuffer and device-discovery helpers of
# the embedded-Linux plugins, and HarfBuzz's font subsetter (HarfBuzz's
# separate subsetting library; only shaping is used, by Qt's text layout).
sed -i '/add_subdirectory(minimal)/d' "$src/qt6-base/src/plugins/platforms/CMakeLists.txt"
sed -i '/add_subdirectory(devicediscovery)/d; /add_subdirectory(fbconvenience)/d' \
    "$src/qt6-base/src/platformsupport/CMakeLists.txt"
sed -i '/src\/hb-subset/d' "$src/qt6-base/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
# The styles' private header uses QHash without including it (headers of
# the features turned off below brought it in).
sed -i 's|^#include "qstyleoption.h"|&\n#include <QtCore/qhash.h>|' \
    "$src/qt6-base/src/widgets/styles/qcommonstyle_p.h"
# Features turned off, each unused by the program and by the parts of Qt it
# uses (the windows platform plugin, the Vista style, QLineEdit and QMenu):
# - modules and back ends: OpenGL, Vulkan, SQL, network, XML, print
#   support, testlib, concurrent, D-Bus, ICU; FreeType (the windows plugin
#   uses it only when asked to with "-platform windows:fontengine=freetype";
#   it also takes the offscreen plugin with it); the Direct2D platform
#   plugin (direct2d1_1; "direct2d" itself stays: the DirectWrite font
#   database is compiled only with it); the tablet support (its source is
#   not in Debian's tarball);
# - image formats other than BMP, PNG and XPM (drag and drop needs XPM);
#   QMovie, QPicture, PDF, the ODF and Markdown text formats;
# - models and views, the file system model and watcher, MIME database,
#   XML and command-line parsing, time zones, QProcess, extra calendars,
#   the undo framework, session management, the tray icon, "What's this";
# - the widgets and dialogs the program has none of, the Fusion style and
#   style sheets (the program sets none). Those that Qt 6.4's Vista style
#   or its accessibility code for widgets cannot be compiled without stay:
#   item views, combo and spin boxes, tabs, the main window with its tool,
#   menu and dock bars, text edits, input dialogs and message boxes.
# Animation stays (the Vista style needs it; the program turns it off per
# window), so do accessibility, drag and drop, the clipboard and rich text.
mkdir -p "$work/qt"
(
    cd "$work/qt"
    "$src/qt6-base/configure" -prefix "$prefix" \
        -static -static-runtime -release \
        -qt-host-path /usr -nomake examples -nomake tests \
        -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion \
        -no-freetype -no-libjpeg -no-gif -no-icu -no-dbus -no-opengl \
        -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-xml \
        -no-feature-printsupport -no-feature-testlib -no-feature-concurrent \
        -no-feature-tabletevent -no-feature-direct2d1_1 \
        -no-feature-ico -no-feature-imageformat_ppm -no-feature-imageformat_xbm \
        -no-feature-movie -no-feature-picture -no-feature-pdf \
        -no-feature-textodfwriter -no-feature-textmarkdownreader \
        -no-feature-textmarkdownwriter \
        -no-feature-sortfilterproxymodel -no-feature-identityproxymodel \
        -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel \
        -no-feature-stringlistmodel -no-feature-filesystemmodel \
        -no-feature-filesystemwatcher \
        -no-feature-mimetype -no-feature-xmlstream -no-feature-commandlineparser \
        -no-feature-timezone -no-feature-process -no-feature-jalalicalendar \
        -no-feature-hijricalendar -no-feature-islamiccivilcalendar \
        -no-feature-undocommand -no-feature-undostack -no-feature-undogroup \
        -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-whatsthis \
        -no-feature-graphicsview -no-feature-graphicseffect -no-feature-mdiarea \
        -no-feature-statusbar -no-feature-calendarwidget -no-feature-datetimeedit \
        -no-feature-textbrowser -no-feature-splashscreen -no-feature-lcdnumber \
        -no-feature-dial -no-feature-keysequenceedit -no-feature-toolbox \
        -no-feature-splitter -no-feature-scroller -no-feature-syntaxhighlighter \
        -no-feature-fontcombobox -no-feature-undoview -no-feature-colordialog \
        -no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog \
        -no-feature-errormessage -no-feature-wizard \
        -no-feature-style-fusion -no-feature-style-stylesheet \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
) >&2
cmake --build "$work/qt" -j "$jobs" >&2
cmake --install "$work/qt" >&2

# A record of what was built, then the folder under its own name.
{
    echo "qt6-base $qt_version"
    ls "$src"/*.dsc | xargs -n 1 basename
    echo "built in $(($(date +%s) - start)) s"
} >"$prefix/recipe.txt"
touch "$prefix/.complete"
rm -rf "$final"
mv "$prefix" "$final"
rm -rf "$work"
say "built $final in $(($(date +%s) - start)) s"
echo "$final"
