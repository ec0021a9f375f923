# Usage: sh lose_display.sh GAME DATA_FOLDER
# Ends the X server under the running game. Exits with the game's status.
Xvfb -displayfd 3 -screen 0 800x600x24 3>"$2/display" &
server=$!
while [ ! -s "$2/display" ] && kill -0 $server; do sleep 0.1; done
DISPLAY=:$(cat "$2/display") "$1" --size 640x360 --data-dir "$2/data" &
game=$!
# The game makes its data folder when its window is up.
while [ ! -d "$2/data" ] && kill -0 $game; do sleep 0.1; done
kill $server
wait $game
