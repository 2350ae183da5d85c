"""Checks of the driver's own rules: where it may type paths, what it does while a file
dialog is open, how it reads windows and when it calls the program hung.

    python3 -m unittest discover -s tools/session -p 'test_*.py'
"""
import collections
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

import a11y
import actions
import fixtures
import watch
import windows

MAIN = windows.Window(0x200006, "Dolvane", "main", 0, 0, 1016, 727)
SAVE = windows.Window(0x200030, "Save As", "file", 189, 117, 619, 412)
MENU = windows.Window(0x200010, "Dolvane", "popup", 6, 18, 153, 111)
REPLACE = windows.Window(0x200040, "Confirm Save As", "message", 300, 300, 300, 120)
SHEET = windows.Window(0x200050, "Sprite Sheet", "sheet", 243, 83, 528, 561)


def _menu(name, rect, key, entries):
    return a11y.Title(name, rect, key, [a11y.Entry(e, i, k, (":1.0", "/%s/%d" % (name, i)))
                                        for i, (e, k) in enumerate(entries)])


# Menus as the window's tree gives them: one with an access key, one without, a command.
MENUS = [_menu("File", [6, 0, 27, 18], "alt+f", [("Save", "s"), ("Save IMGS to strip", ""), ("Exit", "x")]),
         _menu("Parts", [76, 0, 36, 18], "", [("Re-Load Default Set", ""), ("Part Colours\u2026", "c")]),
         _menu("Help", [159, 0, 34, 18], "", [])]


def plans(stack, count=3000, seed=5):
    rng = random.Random(seed)
    return [actions.plan(actions.Context(rng, stack, fixtures.DIALOG_NAMES, MENUS)) for _ in range(count)]


class FileDialogRules(unittest.TestCase):
    def test_only_a_path_a_click_on_the_list_or_cancel_while_a_file_dialog_is_open(self):
        x, y, w, h = SAVE.x, SAVE.y, SAVE.w, SAVE.h
        list_and_name = [(x + 104, y + 64, x + w - 15, y + h - 76), (x + 90, y + h - 64, x + w - 99, y + h - 42)]
        for stack in ([SAVE, MAIN], [MENU, SAVE, MAIN]):
            kinds = set()
            for action in plans(stack):
                kinds.add(action["kind"])
                self.assertEqual(action["win"]["kind"], "file")
                if action["kind"] == "keys":
                    self.assertEqual(action["keys"], ["Escape"])
                elif action["kind"] == "click":
                    self.assertEqual((action["button"], action["mods"]), (1, []))
                    px, py = action["xy"]
                    self.assertTrue(any(l <= px < r and t <= py < b for l, t, r, b in list_and_name), action)
                else:
                    self.assertEqual(action["kind"], "file_path")
            self.assertEqual(kinds, {"keys", "click", "file_path"})

    def test_a_question_over_the_dialog_is_answered_not_the_dialog_behind_it(self):
        for action in plans([REPLACE, SAVE, MAIN]):
            self.assertEqual(action["win"]["kind"], "message", action)

    def test_every_typed_path_stays_in_the_session_folder(self):
        root = "/tmp/session-x"
        self.assertTrue(all(actions.inside(root, os.path.join(root, n)) for n in fixtures.DIALOG_NAMES))
        for outside in ("../elsewhere.bmp", "files/../../x.bmp", "/etc/passwd"):
            self.assertFalse(actions.inside(root, os.path.join(root, outside)), outside)

    def test_the_performer_refuses_a_path_that_leaves_the_folder(self):
        performer = actions.Performer(":0", None, "/tmp/session-x")
        with mock.patch.object(performer, "xdotool") as xdotool:
            with self.assertRaises(ValueError):
                performer.perform({"kind": "file_path", "path": "../../home/x.bmp"}, None)
            xdotool.assert_not_called()


class Planning(unittest.TestCase):
    def test_clicks_land_inside_the_window_they_aim_at(self):
        stack = [SHEET, MAIN]
        for action in (a for a in plans(stack) if "win" in a):
            aimed = next(w for w in stack if w.describe() == action.get("win"))
            points = [action["xy"]] if action["kind"] == "click" and action.get("xy") else []
            points += action.get("path", [])[:1]
            for x, y in points:
                self.assertTrue(aimed.contains(x, y), (action, aimed))

    def test_every_kind_in_the_table_is_drawn_and_performable(self):
        drawn = {a["kind"] for a in plans([MAIN]) + plans([SHEET, MAIN]) + plans([MENU, MAIN])}
        self.assertEqual(drawn, {"click", "drag", "keys", "type", "menu", "close", "pause"})

    def test_the_same_seed_draws_the_same_session(self):
        self.assertEqual(plans([SHEET, MAIN], 200, seed=9), plans([SHEET, MAIN], 200, seed=9))


class MenuChoices(unittest.TestCase):
    def menu_actions(self):
        return [a for a in plans([MAIN], 6000) if a["kind"] == "menu"]

    def test_every_entry_and_command_is_chosen_and_exit_seldom(self):
        counts = collections.Counter((a["menu"], a["entry"]) for a in self.menu_actions())
        wanted = {(t.name, e.name) for t in MENUS for e in t.entries} | {("Help", None)}
        self.assertEqual(set(counts), wanted)
        self.assertLess(counts[("File", "Exit")] * 3, counts[("File", "Save")])

    def test_the_keys_reach_the_entry_chosen(self):
        for a in self.menu_actions():
            title = next(t for t in MENUS if t.name == a["menu"])
            if a["entry"] is None:
                self.assertEqual((a["way"], a["keys"], a["open_key"]), ("click", [], None))
                x, y, w, h = title.rect
                self.assertTrue(x <= a["xy"][0] < x + w and y <= a["xy"][1] < y + h, a)
                continue
            entry = next(e for e in title.entries if e.name == a["entry"])
            # Opened by its key a menu starts on its first entry; opened by a click, on none.
            if a["open_key"]:
                self.assertEqual((a["open_key"], a["xy"]), (title.key, None))
            else:
                self.assertIsNotNone(a["xy"])
            if a["way"] == "arrows":
                downs = entry.index if a["open_key"] else entry.index + 1
                self.assertEqual(a["keys"], ["Down"] * downs + ["Return"])
            elif a["way"] == "letter":
                self.assertEqual(a["keys"], [entry.key])
                self.assertTrue(entry.key)
            else:
                self.assertEqual((a["way"], a["keys"], a["open_key"]), ("point", [], None))

    def test_no_menu_action_without_menus_read(self):
        rng = random.Random(3)
        drawn = [actions.plan(actions.Context(rng, [MAIN], fixtures.DIALOG_NAMES)) for _ in range(2000)]
        self.assertNotIn("menu", {a["kind"] for a in drawn})


class FakeTree(a11y.Tree):
    """A tree as Qt lays a menu bar out: title items, each over a popup menu of entries."""

    NODES = {
        "root": ("application", "dolvane", ["frame"]),
        "frame": ("frame", "Dolvane", ["client", "bar"]),
        "client": ("filler", "", []),
        "bar": ("menu bar", "", ["file", "help"]),
        "file": ("menu item", "File", ["file-popup"]),
        "file-popup": ("popup menu", "", ["save", "sep1", "strip", "sep2", "exit"]),
        "save": ("menu item", "Save", []), "sep1": ("separator", "", []),
        "strip": ("menu item", "Save IMGS to strip", []), "sep2": ("separator", "", []),
        "exit": ("menu item", "Exit", []),
        "help": ("menu item", "Help", []),
    }
    KEYS = {"file": "Alt+F", "save": "Alt+S", "exit": "Alt+x"}

    def __init__(self):
        super().__init__(None, 1)
        self.name = ":1.5"

    def children(self, node):
        return [(":1.5", c) for c in self.NODES["root" if node[1] == a11y.ROOT else node[1]][2]]

    def role(self, node):
        return self.NODES[node[1]][0]

    def label(self, node):
        return self.NODES[node[1]][1]

    def extents(self, node):
        return [6, 0, 27, 18] if node[1] == "file" else [40, 0, 30, 18]

    def key_binding(self, node):
        return self.KEYS.get(node[1], "")


class ReadingMenus(unittest.TestCase):
    def test_entries_in_order_without_separators_with_their_keys(self):
        titles = FakeTree().menu_bar("Dolvane")
        self.assertEqual(a11y.describe(titles), [
            {"title": "File", "rect": [6, 0, 27, 18], "key": "alt+f",
             "entries": [{"name": "Save", "key": "s"}, {"name": "Save IMGS to strip", "key": ""},
                         {"name": "Exit", "key": "x"}]},
            {"title": "Help", "rect": [40, 0, 30, 18], "key": "", "entries": []}])
        self.assertEqual([e.index for e in titles[0].entries], [0, 1, 2])
        self.assertTrue(titles[1].is_command)

    def test_another_window_title_has_no_menus(self):
        self.assertIsNone(FakeTree().menu_bar("Sprite Sheet"))


XWININFO = """
xwininfo: Window id: 0x50d (the root window) (has no name)

  Root window id: 0x50d (the root window) (has no name)
  Parent window id: 0x0 (none)
     5 children:
     0x200010 "Dolvane": ("dolvane" "Dolvane")  153x111+6+18  +6+18
     0x200020 "Sprite Sheet": ("dolvane" "Dolvane")  528x561+243+83  +243+83
     0x200030 "Dolvane": ("dolvane" "Dolvane")  290x120+360+300  +360+300
     0x200034 "Save As": ("dolvane" "Dolvane")  330x110+400+350  +400+350
     0x200038 "Save As": ("dolvane" "Dolvane")  619x412+189+117  +189+117
     0x200008 "Dolvane": ()  1x1+0+0  +0+0
     0x200006 "Dolvane": ("dolvane" "Dolvane")  1016x727+0+0  +0+0
"""


class ReadingWindows(unittest.TestCase):
    def fake_x(self, argv, display):
        if argv[0] == "xdotool":
            return "2097158\n2097168\n2097184\n2097200\n2097204\n2097208\n"
        if argv[1] == "-root":
            return XWININFO
        popup = argv[2] == str(0x200010)
        return "  Override Redirect State: %s\n" % ("yes" if popup else "no")

    def test_kinds_and_stacking_order(self):
        with mock.patch.object(windows, "_run", self.fake_x):
            found = windows.visible_windows(":0", 1)
        self.assertEqual([(w.kind, w.title, w.w) for w in found],
                         [("popup", "Dolvane", 153), ("sheet", "Sprite Sheet", 528),
                          ("message", "Dolvane", 290), ("message", "Save As", 330),
                          ("file", "Save As", 619), ("main", "Dolvane", 1016)])


    def test_only_a_window_of_the_main_windows_size_is_the_main_window(self):
        for w, h, kind in ((1016, 727, "main"), (1016, 1, "message"), (1, 1, "message"), (200, 727, "message")):
            self.assertEqual(windows.kind_of("Dolvane", w, h, False), kind, (w, h))
        self.assertEqual(windows.kind_of("Export", 300, 200, False), "export")
        self.assertEqual(windows.kind_of("Part Colours", 700, 400, False), "part_colours")
        self.assertEqual(windows.kind_of("Animation", 560, 420, False), "animation")


class FakeLink:
    def __init__(self):
        self.sent, self.answer = [], True

    def send_ping(self, window):
        self.sent.append(window)
        return len(self.sent)

    def answered(self, stamp):
        return self.answer


class Hangs(unittest.TestCase):
    def run_for(self, seconds, answering):
        link = FakeLink()
        link.answer = answering
        dog = watch.Watchdog(link)
        gaps = [dog.tick(0x200006, now=t / 2) for t in range(int(2 * seconds))]
        return max(gaps), link.sent

    def test_a_window_that_answers_is_never_hung(self):
        gap, sent = self.run_for(60, answering=True)
        self.assertLess(gap, watch.HANG_SECONDS)
        self.assertGreater(len(sent), 20)

    def test_no_answers_passes_the_limit_soon_after_it(self):
        gap, _ = self.run_for(watch.HANG_SECONDS + 3, answering=False)
        self.assertGreater(gap, watch.HANG_SECONDS)
        gap, _ = self.run_for(watch.HANG_SECONDS - 1, answering=False)
        self.assertLess(gap, watch.HANG_SECONDS)


@unittest.skipUnless(shutil.which("Xvfb") and shutil.which("xdotool"), "needs Xvfb and xdotool")
class WholeSession(unittest.TestCase):
    def test_a_program_that_dies_by_a_signal_fails_the_session(self):
        with tempfile.TemporaryDirectory() as work:
            stub = os.path.join(work, "crashing")
            with open(stub, "w") as f:
                f.write("#!/bin/sh\nkill -SEGV $$\n")
            os.chmod(stub, 0o755)
            out = os.path.join(work, "out")
            drive = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drive.py")
            done = subprocess.run([sys.executable, "-B", drive, "--binary", stub, "--seconds", "3", "--out", out],
                                  capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
            with open(os.path.join(out, "summary.json")) as f:
                summary = json.load(f)
            self.assertGreaterEqual(summary["crashes"], 1)
            self.assertIn("SIGSEGV", done.stdout)


class Memory(unittest.TestCase):
    def test_growth_is_read_in_the_longest_run(self):
        sampler = watch.MemorySampler()
        sampler.samples = [(0, 1, 40000), (3, 1, 41000), (6, 2, 39000), (60, 2, 90000), (63, 3, 40000)]
        figures = sampler.figures()
        self.assertEqual((figures["rss_start_kb"], figures["rss_end_kb"], figures["rss_max_kb"]),
                         (40000, 40000, 90000))
        self.assertEqual(figures["longest_run"],
                         {"run": 2, "seconds": 54, "rss_first_kb": 39000, "rss_last_kb": 90000})


if __name__ == "__main__":
    unittest.main()
