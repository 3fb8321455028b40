# Sourced by the real-X checks: a first start's two questions answered with
# the real mouse as a new user answers them. The licence window (titled
# "Zembrio" like the main window, which stays hidden until the questions are
# answered): "Agree", its right button, 100 x 24 with 10 pixels to the
# window's right and bottom edges. Then "Audio Setup": "Continue", 126 x 22
# at 393, 404. Under openbox xdotool reports a window's top 20 pixels
# below its content's top (the main window's clicks in these checks allow
# for it too: its menu bar at Y - 14). Needs $program running; answers 1 when a window did not come
# within the seconds given.
answer_first_start() {
  for title in Zembrio "Audio Setup"; do
    asked=
    waited=0
    while [ $waited -lt "$1" ]; do
      sleep 1; waited=$((waited + 1))
      kill -0 "$program" 2>/dev/null || return 1
      asked=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
      [ -n "$asked" ] && break
    done
    [ -n "$asked" ] || { echo "FAIL: no \"$title\" window at the first start within $1 s"; return 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$asked")"
    if [ "$title" = Zembrio ]; then
      xdotool mousemove $((X + WIDTH - 60)) $((Y - 20 + HEIGHT - 22)) click 1
    else
      xdotool mousemove $((X + 456)) $((Y - 20 + 415)) click 1
    fi
  done
  sleep 1
  return 0
}
