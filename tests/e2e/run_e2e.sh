#!/usr/bin/env bash
# Plays the built game as a player would, on a real X server with a window manager:
#   run_e2e.sh BUILD_DIR FIXTURE_TOOL
# Run 1: splash away, German chosen, the first board solved by mouse, the solution stored,
# the game closed and the collection saved; then the bytes of zorp.dat and the settings.
# Run 2: without b1.bmp the game shows its message and ends with status 0, writing nothing.
set -euo pipefail
build=$(cd "$1" && pwd)
fixture_tool=$2

work=$(mktemp -d)
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && tail -20 "$work/game.log"; exit 1; }

# A display of our own, with a window manager so activation and frames behave as on a desktop.
for n in $(seq 57 99); do [ -e /tmp/.X11-unix/X$n ] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "no X server"
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5

unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
app=$work/game
mkdir -p "$app"
cp "$build/zorbelpegs" "$build/b1.bmp" "$build/b2.bmp" "$build/zorp.chm" "$app/"
"$fixture_tool" "$app/zorp.dat"
cp "$app/zorp.dat" "$work/zorp.before"

# Waits for a visible window whose name matches, prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits for a visible window of a name and a client width, prints its id.
wait_window_width() {
  local id w
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      w=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
      [ "$w" = "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Clicks at (x, y) of a window's client area.
click() {
  xdotool mousemove --window "$1" "$2" "$3" && sleep 0.15 && xdotool click 1 && sleep 0.3
}
# Drags from one point of the window to another with the left button.
drag() {
  xdotool mousemove --window "$1" "$2" "$3" && sleep 0.1
  xdotool mousedown 1 && sleep 0.15
  xdotool mousemove --window "$1" $(( ($2 + $4) / 2 )) $(( ($3 + $5) / 2 )) && sleep 0.1
  xdotool mousemove --window "$1" "$4" "$5" && sleep 0.1
  xdotool mouseup 1 && sleep 0.8
}

# --- Run 1 -------------------------------------------------------------------------------------
"$app/zorbelpegs" >"$work/game.log" 2>&1 &
game_pid=$!
splash=$(wait_window '^Splash$') || fail "no splash"
click "$splash" 100 75
tongue=$(wait_window_width '^Zorbel Pegs V1.2$' 320) || fail "no language choice"
click "$tongue" 190 61   # "Ich spreche deutsch."
main=$(wait_window '^Zorbel Pegs 1 - Line$') || fail "no main window: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
sleep 0.3
# Board 1 is 5 x 5: cell (0, c) has its hole at x 32c + 64 + 30, y 64 + 30, 35 px under the
# tool bar's top; the centre of a pick-up box is 8 px in.
cx() { echo $(( 32 * $1 + 64 + 38 )); }
cy=$(( 35 + 64 + 38 ))
drag "$main" "$(cx 0)" "$cy" "$(cx 2)" "$cy"
drag "$main" "$(cx 2)" "$cy" "$(cx 4)" "$cy"
question=$(wait_window '^Zorbel Pegs$') || fail "no question to store the solution"
click "$question" 140 125   # Ja
sleep 0.3
click "$main" 146 17         # the door: end the game
question=$(wait_window '^Zorbel Pegs$') || fail "no question to end"
click "$question" 140 125   # Ja, beenden
sleep 0.3
question=$(wait_window '^Zorbel Pegs$') || fail "no question to save"
click "$question" 140 125   # Ja, speichern
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
wait "$game_pid" || fail "exit status $?"
game_pid=

# The first record: Solved 1 (offset 638), SolMoves 1 (633), jumps 0 -> 2, 2 -> 4; nothing else.
expected=$(printf '%s\n' "474 0 2" "553 0 2" "554 0 4" "634 0 1" "639 0 1")
actual=$(cmp -l "$work/zorp.before" "$app/zorp.dat" | awk '{print $1, $2+0, $3+0}' || true)
# cmp -l prints octal bytes; 0..4 read the same in octal.
[ "$actual" = "$expected" ] || fail "zorp.dat changed as: $actual"
[ "$(stat -c %s "$app/zorp.dat")" = 1464 ] || fail "zorp.dat size"

conf=$XDG_CONFIG_HOME/ZorbelGames/ZorbelPegs.conf
[ -f "$conf" ] || fail "no settings file"
for kv in 'common\\tongue=1' 'common\\sound=1' 'common\\level=1' 'common\\back=0' 'common\\fig1=1' 'common\\fig2=2'; do
  grep -qx "$kv" "$conf" || fail "settings lack $kv: $(cat "$conf")"
done
grep -q '^common\\MainForm="\?200,' "$conf" || fail "no window position"
echo "run 1: solved, stored, saved"

# --- Run 2: no wooden sheet -----------------------------------------------------------------------
rm -rf "$XDG_CONFIG_HOME"
rm "$app/b1.bmp"
cp "$work/zorp.before" "$app/zorp.dat"
"$app/zorbelpegs" >"$work/game.log" 2>&1 &
game_pid=$!
splash=$(wait_window '^Splash$') || fail "no splash in run 2"
click "$splash" 100 75
box=$(wait_window '^zorbelpegs$') || fail "no message box"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
sleep 0.2
xdotool key Return
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the message"
wait "$game_pid" || fail "exit status $? after the message"
game_pid=
[ ! -e "$XDG_CONFIG_HOME" ] || [ -z "$(find "$XDG_CONFIG_HOME" -type f)" ] || fail "settings written"
cmp -s "$work/zorp.before" "$app/zorp.dat" || fail "zorp.dat touched"
echo "run 2: message, exit 0, nothing written"
echo "1 passed, 0 failed"
