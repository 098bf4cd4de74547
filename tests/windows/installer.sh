#!/usr/bin/env bash
# The Windows installer under Wine, as a teacher uses it for a classroom: installed silently
# (/S) for the user alone, without an administrator, into the user's own programs folder,
# with a Start-menu entry and an entry in the user's Apps list; the program started as that
# entry starts it finds its lesson texts and draws the course's picture pixel for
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
winepath_of() { "$wine_run" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

(cd "$TEXTS" && "$wine_run" "$picture_tool" "$WORK/reference.png") >/dev/null 2>&1 ||
  fail "the course picture was not written"

"$wine_run" "$setup" /S
[[ -f "$programs/kresleni-grafu.exe" ]] || fail "the program is not in $programs"
[[ -f "$programs/t1_1.txt" && -f "$programs/napoveda.html" &&
  -f "$programs/plugins/platforms/qwindows.dll" ]] ||
  fail "the lesson texts, the guide or the platform plugin are not beside the program"
[[ -f $shortcut ]] || fail "no Start-menu entry: $shortcut"
# reg prints in the console's code page: the key is read from an export (UTF-16) instead.
"$wine_run" reg export "$apps_key" "$(winepath_of "$WORK/apps.reg")" /y >/dev/null 2>&1 ||
  fail "no entry in the user's Apps list ($apps_key)"
iconv -f UTF-16 -t UTF-8 "$WORK/apps.reg" | grep -q '"DisplayName"="Kreslení grafů"' ||
  fail "the Apps list's entry is not named 'Kreslení grafů': $(iconv -f UTF-16 -t UTF-8 "$WORK/apps.reg")"

# The Start-menu entry points at the installed program; it is started as the entry starts
# it, in its own folder. (Wine 8 does not open a .lnk through ShellExecute here: "File not
# found"; Windows does.)
strings -el "$shortcut" | grep -qx 'kresleni-grafu.exe' || fail "the Start-menu entry does not name kresleni-grafu.exe"
(cd "$programs" && exec "$wine_run" kresleni-grafu.exe) >/dev/null 2>&1 &
WIN=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kreslení grafů$' | head -1) ||
  fail "the installed program showed no window within 60 s"
APP_PID=$(xdotool getwindowpid "$WIN")
measure
xdotool windowactivate --sync "$WIN" 2>/dev/null || true
finish_lessons_at_once 1 2 3 4 5 6
steady_surface "$WORK/surface.png"
convert "$WORK/reference.png" -crop 424x457+0+0 +repage "$WORK/reference-cropped.png"
same_pictures "$WORK/surface.png" "$WORK/reference-cropped.png" ||
  fail "installed, the program's surface differs from the course's picture"
kill "$APP_PID"
# Windows deletes no file of a running program: its end is waited for before the uninstall
# (a process that has ended but is not yet reaped counts as ended).
app_ended() { ! ps -p "$APP_PID" -o stat= | grep -qv Z; }
poll 60 app_ended || fail "the program did not end within 60 s of being told to"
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
echo "installer: installed per user without an administrator, with its Start-menu and Apps entries; started in its folder it drew the course's picture pixel for pixel; uninstalled, it left only the learner's code"
