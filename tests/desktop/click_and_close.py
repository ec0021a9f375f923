#!/usr/bin/env python3
"""Usage, under an X server: click_and_close.py GAME DATA_FOLDER X Y

Opens the game at 640x360, waits for the accent-coloured button at that pixel (from the top left), clicks it, waits for
it to go, and closes the window as a window manager would. Exits with the game's status.
"""
import ctypes as c
import subprocess
import sys
import time

game_path, data_folder, x, y = *sys.argv[1:3], *map(int, sys.argv[3:5])

xlib = c.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = xlib.XGetImage.restype = c.c_void_p
xlib.XInternAtom.restype = xlib.XGetPixel.restype = c.c_ulong
display = c.c_void_p(xlib.XOpenDisplay(None))


class ClientMessage(c.Structure):
    _fields_ = [("type", c.c_int), ("serial", c.c_ulong), ("sent", c.c_int), ("display", c.c_void_p),
                ("window", c.c_ulong), ("kind", c.c_ulong), ("format", c.c_int), ("data", c.c_long * 17)]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], stdout=subprocess.PIPE, text=True).stdout.split()


def wait_for(what, condition):
    give_up = time.monotonic() + 300
    while not (result := condition()):
        if game.poll() is not None or time.monotonic() > give_up:
            sys.exit(f"Waited in vain for {what}")
        time.sleep(0.1)
    return result


def shows_button():
    image = c.c_void_p(xlib.XGetImage(display, c.c_ulong(window), x, y, 1, 1, c.c_ulong(0xFFFFFF), 2))
    red, green, blue = xlib.XGetPixel(image, 0, 0).to_bytes(3, "big")
    return red < 40 and green > 190 and blue > 220


def close_window():
    message = ClientMessage(type=33, window=window, kind=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, c.c_ulong(window), 0, c.c_long(0), c.byref(message))
    xlib.XFlush(display)


def click_took_effect():
    # A click on a card that is still sliding in may miss, so it is repeated.
    xdotool("mousemove", "--window", window, x, y, "click", 1, "sleep", 1)
    return not shows_button()


game = subprocess.Popen([game_path, "--size", "640x360", "--data-dir", data_folder])
try:
    window = int(wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name", "^Tovara$"))[0])
    wait_for("the button", shows_button)
    wait_for("the button to go", click_took_effect)
    close_window()
    sys.exit(game.wait(300))
finally:
    game.kill()
