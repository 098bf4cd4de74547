#!/usr/bin/env bash
# The Windows installer under Wine, as a teacher uses it for a classroom: installed silently
# (/S) for the user alone, without an administrator, into the user's own programs folder,
# with a Start-menu entry and an entry in the user's Apps list; the program started from that
# entry finds its lesson texts and draws the course's picture pixel for pixel (the picture
# that the build's kg_course_picture leaves); uninstalled silently, it leaves no file behind
# but the learner's own kept code. Run under Czech settings (see the Start-menu entry below):
#   tests/in-locale.sh cs_CZ.UTF-8 installer.sh <wine-run.sh> <lesson texts> <setup.exe> \
#     <kg_course_picture.exe>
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

# The program started from its Start-menu entry, as Explorer starts it: the shortcut opened
# through the shell (start.exe: ShellExecuteEx, which reads the .lnk's target and working
# folder). Wine writes a shortcut's target in the ANSI code page alone, and starts it from
# that: a Czech system's code page 1250 holds every letter of "Kreslení grafů", an English
# one's 1252 no "ů". When the target is not found, start.exe shows a message box and waits:
# the timeout is a hang guard only.
timeout 120 "$wine_run" start /unix "$shortcut" >"$WORK/start.log" 2>&1 ||
  fail "the Start-menu entry did not start the program: $(cat "$WORK/start.log")"
WIN=$(find_window 60 '^Kreslení grafů$') ||
  fail "the program started from its Start-menu entry showed no window within 60 s"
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
echo "installer: installed per user without an administrator, with its Start-menu and Apps entries; started from its Start-menu entry it drew the course's picture pixel for pixel; uninstalled, it left only the learner's code"
