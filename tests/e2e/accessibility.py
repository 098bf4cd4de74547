"""The AT-SPI client of screen-reader-and-picture.sh: it clicks through the course with
xdotool as a learner would and reads the program's accessibility tree as a screen reader
does. Arguments: the window's left and top on the screen, the scenario's work folder (its
home/Pictures is the program's pictures folder) and, optionally, where to save a picture of
the open menu."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WX, WY = int(sys.argv[1]), int(sys.argv[2])
WORK = sys.argv[3]
MENU_SHOT = sys.argv[4] if len(sys.argv) > 4 else ""

WHITE = "Bílá plocha s černým rámečkem"
AXES = WHITE + "; osa x a osa y"
SCALES = AXES + "; stupnice osy x od 0 do 360; stupnice osy y od −1 do 1"
SINE = SCALES + "; červená sinusoida celá, všech 359 bodů"
# What the surface tells after each lesson, and how many times it told something new.
LESSONS = [
    ("Bílá plocha s černým rámečkem.", 2),
    (AXES + ".", 2),
    (AXES + "; stupnice osy x od 0 do 360.", 2),
    (SCALES + ".", 2),
    (SINE + ".", 5),
    (SINE + "; modrá kosinusoida celá, všech 359 bodů.", 5),
]
LIMITS = [10, 25, 12, 12, 15, 15]  # seconds each lesson may take, far above their length

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


# Events reach the client through GLib's main loop, which runs only while pumped.
context = GLib.MainContext.default()


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = condition()
        if value:
            return value
    failures.append(what)
    print("FAIL: " + what, file=sys.stderr)
    return None


descriptions = []  # the surface's announced descriptions
told_messages = []  # what labels that announce their caption told
notices = []  # the labels' announced descriptions: the strip's lesson, pause and notices
menus = []  # popup menus as they were shown


def on_event(event):
    source = event.source
    if event.type.startswith("object:property-change:accessible-description"):
        if source.getRoleName() == "image":
            descriptions.append(source.description)
        elif source.getRoleName() == "label":
            notices.append(source.description)
            if source.description:
                told_messages.append(source.description)
    elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
        if source.getRoleName() == "popup menu":
            menus.append(source)


pyatspi.Registry.registerEventListener(
    on_event, "object:property-change:accessible-description", "object:state-changed:showing")


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "kresleni-grafu":
            return app
    return None


app = wait_for(program, 10, "the program is not on the accessibility bus")
if app is None:
    sys.exit(1)
frame = app.getChildAtIndex(0)
# The first widget of each role, in the window's order: the lesson button comes before
# the control strip's buttons.
widgets = {}
for i in range(frame.childCount):
    widgets.setdefault(frame.getChildAtIndex(i).getRoleName(), frame.getChildAtIndex(i))
strip = {frame.getChildAtIndex(i).name for i in range(frame.childCount)}
surface, text, button = widgets.get("image"), widgets.get("text"), widgets.get("push button")
if not (surface and text and button):
    print("FAIL: the window's widgets are " + ", ".join(widgets), file=sys.stderr)
    sys.exit(1)


def told(accessible):
    return (accessible.getRoleName(), accessible.getLocalizedRoleName(), accessible.name)


check(told(frame) == ("frame", "Rámeček", "Kreslení grafů"), "the window is %r" % (told(frame),))
check(told(surface) == ("image", "Grafika", "Kreslicí plocha"),
      "the surface is %r" % (told(surface),))
check(told(text) == ("text", "Text", "Výklad lekce"), "the text box is %r" % (told(text),))
check(told(button) == ("push button", "Tlačítko", "Spuštění výuky - kreslení grafů"),
      "the button is %r" % (told(button),))
for name in ("Pauza", "Krok lekce", "Zpět na začátek lekce", "Dokončit lekci", "Průběh výuky"):
    check(name in strip, "the control strip has no control named %r" % name)
# A combo box is named on Linux by the label it is labelled by; its own name is its value.
speed = widgets.get("combo box")
speed_labels = [r.getTarget(0).name for r in (speed.getRelationSet() if speed else [])
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
check(speed_labels == ["Rychlost:"], "the speed box is labelled by %r" % speed_labels)
check(surface.description == "Prázdná plocha, zatím bez obrázku.",
      "before the course the surface tells %r" % surface.description)


def menu_items(menu):
    return [(menu.getChildAtIndex(i).name,
             menu.getChildAtIndex(i).getState().contains(pyatspi.STATE_SENSITIVE))
            for i in range(menu.childCount)]


def open_menu(keys=None):
    """Opens the surface's menu with a right click, or with `keys` while the surface has the
    focus; returns the menu as the screen reader learns of it."""
    shown = len(menus)
    if keys:
        xdotool("key", keys)
    else:
        xdotool("mousemove", str(WX + 200), str(WY + 150), "click", "3")
    if not wait_for(lambda: len(menus) > shown, 5, "no menu for %s" % (keys or "a right click")):
        return None
    return menus[-1]


menu = open_menu()
if menu:
    check(menu_items(menu) == [("Uložit obrázek…", False), ("Kopírovat obrázek", False),
                               ("Vyzkoušet vlastní kód…", True)],
          "before lesson 1 the menu offers %r" % menu_items(menu))
xdotool("key", "Escape")


def button_enabled():
    return button.getState().contains(pyatspi.STATE_SENSITIVE)


# The course at 4×: what is read here is what the lessons draw and tell, not their pace.
xdotool("key", "alt+Up", "alt+Up")
wait_for(lambda: speed is not None and speed.name == "4×", 5, "the speed box is not at 4×")

for lesson, (description, announcements) in enumerate(LESSONS, start=1):
    before = len(descriptions)
    xdotool("mousemove", str(WX + 604), str(WY + 16), "click", "1")
    wait_for(lambda: not button_enabled(), 2, "lesson %d: the button stays enabled" % lesson)
    wait_for(button_enabled, LIMITS[lesson - 1], "lesson %d never ends" % lesson)
    # What the last tick announced came before the button's state: once it has arrived,
    # the events still to be handed out are all there.
    wait_for(lambda: len(descriptions) - before >= announcements, 5,
             "lesson %d: fewer than %d announcements within 5 s" % (lesson, announcements))
    pump(0.2)
    check(surface.description == description,
          "after lesson %d the surface tells %r" % (lesson, surface.description))
    check(len(descriptions) - before == announcements,
          "lesson %d announced %d descriptions, expected %d: %r"
          % (lesson, len(descriptions) - before, announcements, descriptions[before:]))
    check(button.name == "Pokračování výuky - kreslení grafů",
          "after lesson %d the button is named %r" % (lesson, button.name))
print("the course: names, roles and descriptions as expected; announcements " +
      ", ".join(str(n) for _, n in LESSONS))

# The finished picture: the menu by a right click, the menu key and Shift+F10.
menu = open_menu()
if menu:
    check(menu_items(menu) == [("Uložit obrázek…", True), ("Kopírovat obrázek", True),
                               ("Vyzkoušet vlastní kód…", True)],
          "after the course the menu offers %r" % menu_items(menu))
    if MENU_SHOT:
        pump(0.3)
        subprocess.run(["import", "-window", "root", "-crop", "800x600+%d+%d" % (WX, WY),
                        "+repage", MENU_SHOT], check=True)
xdotool("key", "Escape")
xdotool("mousemove", str(WX + 200), str(WY + 150), "click", "1")  # the surface takes the focus
pump(0.3)
open_menu("Menu")
xdotool("key", "Escape")
pump(0.3)
open_menu("shift+F10")
xdotool("key", "Down", "Return")  # "Uložit obrázek…"

# The file dialog proposes graf.png in the pictures folder; Enter takes it.
saved = os.path.join(WORK, "home", "Pictures", "graf.png")
dialog = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                if app.getChildAtIndex(i).getRoleName() == "dialog"), None),
                  5, "no save dialog")
if dialog:
    check(dialog.name == "Uložit obrázek", "the dialog is named %r" % dialog.name)
    pump(0.5)
    xdotool("key", "Return")
wait_for(lambda: os.path.exists(saved), 5, "nothing was saved as " + saved)
wait_for(lambda: "Obrázek uložen: " + saved in notices, 5,
         "the strip did not tell where the picture went")
pump(1)
if os.path.exists(saved):
    size = subprocess.run(["identify", "-format", "%wx%h", saved], capture_output=True,
                          text=True).stdout
    check(size == "425x457", "the saved picture is %s" % size)
    # The surface's last column lies under the text box and the button: the screen shows
    # columns 0 to 423 of it.
    screen = os.path.join(WORK, "screen.png")
    shown = os.path.join(WORK, "shown.png")
    subprocess.run(["import", "-window", "root", "-crop", "424x457+%d+%d" % (WX, WY), "+repage",
                    screen], check=True)
    subprocess.run(["convert", saved, "-crop", "424x457+0+0", "+repage", shown], check=True)
    compared = subprocess.run(["compare", "-metric", "AE", shown, screen, "null:"],
                              capture_output=True, text=True)
    check(compared.stderr.strip() == "0",
          "%s pixels of the saved picture differ from the surface on the screen"
          % compared.stderr.strip())
if not failures:
    print("the picture: saved as graf.png in the pictures folder, the surface pixel for pixel,"
          " and the strip told where")


def try_it_window():
    return next((app.getChildAtIndex(i) for i in range(app.childCount)
                 if app.getChildAtIndex(i).name == "Vyzkoušejte si – kreslení grafů"), None)


def labels_of(window):
    return [window.getChildAtIndex(i) for i in range(window.childCount)
            if window.getChildAtIndex(i).getRoleName() == "label"]


# The try-it window's message line: a mistake's message is told as it comes and read as the
# label's name.
xdotool("mousemove", str(WX + 700), str(WY + 513), "click", "1")  # "Vyzkoušet kód…"
tryit = wait_for(try_it_window, 10, "the strip's button opened no try-it window on the bus")
if tryit:
    pump(0.5)
    xdotool("mousemove", str(WX + 600), str(WY + 100), "click", "1")  # into the code
    xdotool("key", "ctrl+a")
    xdotool("type", "int x = ;")
    xdotool("key", "F5")
    expected = "Chyba na řádku 1, sloupec"
    message = wait_for(lambda: next((m for m in told_messages if m.startswith(expected)), None),
                       5, "the try-it window told no message starting %r: %r"
                       % (expected, told_messages))
    if message:
        names = [label.name for label in labels_of(tryit)]
        check(message in names, "the message line reads %r, told %r" % (names, message))
        print("the try-it window: told and read " + repr(message))
sys.exit(1 if failures else 0)
