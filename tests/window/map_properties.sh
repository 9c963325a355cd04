#!/bin/bash
# What a desktop sees of the window when it maps, read by a client that
# looks at the MapNotify as a window manager would: the class ("grimewell",
# "Grimewell"), the UTF-8 name, the icon and the process id are all there
# and none of them is set again just after; from the map on no screenshot
# shows a pixel row all black (not at the map, not at the switch to the
# larger game grid); and the size hints agree with the window's size after
# that resize.
. "$(dirname "$0")/lib.bash"
. "$(dirname "$0")/steps.bash"

WATCH="$BUILD_DIR/grimewell-map-watch"
start_xvfb
no_audio_env
start_ready_client "$WORK/watch.out" "$WATCH" --until 880x1050 grimewell
WATCH_PID="$CLIENT_PID"
start_game
wait_for_screen title title_screen
keys space
wait_for_screen switched sound_question
for _ in $(seq 600); do
  kill -0 "$WATCH_PID" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$WATCH_PID" 2>/dev/null && fail "the watching client still runs after 30 s"
wait "$WATCH_PID" || fail "the watching client failed: $(cat "$WORK/watch.err")"
cat "$WORK/watch.out"

seen() { awk -v k="$1" '$1 == k { $1 = ""; sub(/^ /, ""); print; exit }' "$WORK/watch.out"; }
[ "$(seen class)" = "grimewell Grimewell" ] || fail "WM_CLASS at the map: '$(seen class)'"
seen net_wm_name | grep -q '^Grimewell' || fail "_NET_WM_NAME at the map: '$(seen net_wm_name)'"
[ "$(seen icon)" = 32x32 ] || fail "_NET_WM_ICON at the map: '$(seen icon)'"
[ "$(seen pid)" = "$GAME_PID" ] || fail "_NET_WM_PID at the map: '$(seen pid)', the game is $GAME_PID"
[ -z "$(seen changed_after_map)" ] || fail "set again after the map: $(seen changed_after_map)"
[ "$(seen black_frames)" = 0 ] || fail "$(seen black_frames) screenshots of $(seen frames) with a black row"
[ "$(seen size)" = 880x1050 ] || fail "the watch ended at the size $(seen size)"
seen size_hints | grep -q '^OK' || fail "WM_NORMAL_HINTS: $(seen size_hints)"
kill -0 "$GAME_PID" || fail "the game ended"
echo "map properties: OK"
