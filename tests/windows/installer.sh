#!/usr/bin/env bash
# The Windows installer under Wine, as a teacher uses it for a classroom: installed silently
# (/S) for the user alone, without an administrator, into the user's own programs folder,
# with a Start-menu entry and an entry in the user's Apps list; the program started from
# that Start-menu entry finds its lesson texts and draws the course's picture pixel for
# pixel (the picture that the build's kg_course_picture leaves); uninstalled silently, it
# leaves no file behind but the learner's own kept code.
#   installer.sh <wine-run.sh> <lesson texts> <setup.exe> <kg_course_picture.exe>
source "$(dirname "$0")/../e2e/lib.sh"
wine_run=$APP setup=$3 picture_tool=$4
export WINEPREFIX=${KG_WINEPREFIX:-$(dirname "$wine_run")/wine}
"$wine_run" cmd /c exit 0 # makes the prefix on a first run
user_dir=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
programs="$user_dir/AppData/Local/Programs/Kreslení grafů"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kreslení grafů.lnk"
apps_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KresleniGrafu'
kept="$user_dir/AppData/Roaming/kresleni-grafu/vlastni-kod.cpp"

(cd "$TEXTS" && "$wine_run" "$picture_tool" "$WORK/reference.png") >/dev/null 2>&1 ||
  fail "the course picture was not written"

"$wine_run" "$setup" /S
[[ -f "$programs/kresleni-grafu.exe" ]] || fail "the program is not in $programs"
[[ -f "$programs/t1_1.txt" && -f "$programs/plugins/platforms/qwindows.dll" ]] ||
  fail "the lesson texts or the platform plugin are not beside the program"
[[ -f $shortcut ]] || fail "no Start-menu entry: $shortcut"
"$wine_run" reg query "$apps_key" /v DisplayName 2>/dev/null | grep -q 'Kreslení grafů' ||
  fail "no entry in the user's Apps list ($apps_key)"

# Started from the Start-menu entry, as a learner starts it.
"$wine_run" start "$("$wine_run" winepath -w "$shortcut" 2>/dev/null | tr -d '\r')"
WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kreslení grafů$' | head -1) ||
  fail "the Start-menu entry started no window within 60 s"
APP_PID=$(xdotool getwindowpid "$WIN")
measure
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
finish_lessons_at_once 1 2 3 4 5 6
steady_surface "$WORK/surface.png"
convert "$WORK/reference.png" -crop 424x457+0+0 +repage "$WORK/reference-cropped.png"
same_pictures "$WORK/surface.png" "$WORK/reference-cropped.png" ||
  fail "started from the Start menu, the program's surface differs from the course's picture"
kill "$APP_PID"
APP_PID=

# The learner's kept code stays; everything installed goes.
mkdir -p "$(dirname "$kept")"
echo '// moje' >"$kept"
"$wine_run" "$programs/Odinstalovat.exe" /S
gone() { [[ ! -e $programs ]]; }
poll 60 gone || fail "the uninstaller left $(find "$programs" | head -5)"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start-menu entry"
! "$wine_run" reg query "$apps_key" >/dev/null 2>&1 || fail "the uninstaller left the Apps entry"
[[ -f $kept ]] || fail "the uninstaller removed the learner's kept code"
echo "installer: installed per user without an administrator, started from the Start menu it drew the course's picture pixel for pixel; uninstalled, it left only the learner's code"
