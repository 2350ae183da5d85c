"""The program's menus read from its accessibility tree, the way a screen reader sees them.

Qt publishes its widgets over AT-SPI once a session bus offers org.a11y.Bus and
QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set. The driver starts a private session bus (as
the program's user, so the program may connect to it), asks it for the accessibility
bus (which starts at-spi-bus-launcher), and reads the main window's menu bar from there:
each title with its place and access key, and each menu's entries in order. Reading the
menus from the window means a new or moved entry is found without changing the driver.

Needs Debian's python3-dbus (the system interpreter), dbus-daemon and at-spi2-core.
"""
import os
import select
import subprocess
import time
from dataclasses import dataclass, field

ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
ACTION = "org.a11y.atspi.Action"
ROOT = "/org/a11y/atspi/accessible/root"
SCREEN_COORDS = 0

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <!-- The driver and the program may run as different users. -->
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def available():
    try:
        import dbus  # noqa: F401
    except ImportError:
        return False
    return True


@dataclass
class Entry:
    """One entry of a menu: its name as shown (no '&'), its place among the entries the
    keyboard walks through (separators are skipped), and its tree object for a live look-up."""
    name: str
    index: int
    key: str
    node: tuple


@dataclass
class Title:
    """One title on the menu bar: a menu (with entries) or a command of its own (none)."""
    name: str
    rect: list
    key: str
    entries: list = field(default_factory=list)

    @property
    def is_command(self):
        return not self.entries


def menu_key(binding):
    """'Alt+F' (Qt's mnemonic) as xdotool's 'alt+f'; '' for none."""
    binding = (binding or "").split(";")[0].strip()
    if not binding:
        return ""
    return binding.lower()


class Bus:
    """A private session bus and the accessibility bus it leads to."""

    def __init__(self, folder, env, preexec, log_path):
        self.socket = os.path.join(folder, "session-bus")
        config = os.path.join(folder, "session-bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(socket=self.socket))
        read_end, write_end = os.pipe()
        with open(log_path, "ab") as log:
            self.daemon = subprocess.Popen(
                ["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=%d" % write_end],
                pass_fds=(write_end,), env=env, preexec_fn=preexec, stdout=log, stderr=log,
                start_new_session=True)
        os.close(write_end)
        self.address = _read_line(read_end, 15)
        os.close(read_end)
        if not self.address:
            self.daemon.kill()
            raise RuntimeError("dbus-daemon did not report its address")
        self.a11y_address = None
        self._a11y = None

    def environment(self):
        """What the program needs to publish its tree on this bus."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1"}

    def start_accessibility(self, timeout=30):
        """Asks for the accessibility bus, which starts its launcher; before the program starts."""
        import dbus
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                session = dbus.bus.BusConnection(self.address)
                bus = session.get_object("org.a11y.Bus", "/org/a11y/bus", introspect=False)
                self.a11y_address = str(bus.GetAddress(dbus_interface="org.a11y.Bus", timeout=timeout))
                session.close()
                return self.a11y_address
            except dbus.DBusException:
                time.sleep(0.5)
        raise RuntimeError("no accessibility bus within %d s" % timeout)

    def connection(self):
        import dbus
        if self._a11y is None:
            self._a11y = dbus.bus.BusConnection(self.a11y_address)
        return self._a11y

    def stop(self):
        if self._a11y is not None:
            try:
                self._a11y.close()
            except Exception:  # noqa: BLE001 - the bus may be gone already
                pass
        # The launcher and the accessibility bus run in the session bus's process group.
        try:
            os.killpg(self.daemon.pid, 15)
        except ProcessLookupError:
            pass
        try:
            self.daemon.wait(5)
        except subprocess.TimeoutExpired:
            self.daemon.kill()
            self.daemon.wait()


def _read_line(fd, timeout):
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if ready:
            chunk = os.read(fd, 256)
            if not chunk:
                break
            text += chunk
    return text.decode().strip()


class Tree:
    """Questions to one program's accessibility tree over the accessibility bus."""

    def __init__(self, bus, pid, timeout=5):
        self.bus = bus
        self.pid = pid
        self.timeout = timeout
        self.name = None

    def _obj(self, node):
        return self.bus.connection().get_object(node[0], node[1], introspect=False)

    def _find_program(self):
        conn = self.bus.connection()
        daemon = conn.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus", introspect=False)
        for name in conn.list_names():
            if not name.startswith(":"):
                continue
            try:
                if int(daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus")) == self.pid:
                    return str(name)
            except Exception:  # noqa: BLE001 - a connection that went away meanwhile
                continue
        return None

    def children(self, node):
        return [(str(n), str(p)) for n, p in self._obj(node).GetChildren(dbus_interface=ACCESSIBLE,
                                                                          timeout=self.timeout)]

    def role(self, node):
        return str(self._obj(node).GetRoleName(dbus_interface=ACCESSIBLE, timeout=self.timeout))

    def label(self, node):
        return str(self._obj(node).Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties",
                                       timeout=self.timeout))

    def extents(self, node):
        x, y, w, h = self._obj(node).GetExtents(SCREEN_COORDS, dbus_interface=COMPONENT, timeout=self.timeout)
        return [int(x), int(y), int(w), int(h)]

    def key_binding(self, node):
        try:
            return str(self._obj(node).GetKeyBinding(0, dbus_interface=ACTION, timeout=self.timeout))
        except Exception:  # noqa: BLE001 - an element without actions
            return ""

    def menu_bar(self, title):
        """The menu bar of the top-level window with this title: its titles and their entries."""
        if self.name is None:
            self.name = self._find_program()
            if self.name is None:
                return None
        for frame in self.children((self.name, ROOT)):
            if self.label(frame) != title:
                continue
            bar = self._find_role(frame, "menu bar", depth=3)
            if bar:
                return [self._title(node) for node in self.children(bar)]
        return None

    def _find_role(self, node, role, depth):
        for child in self.children(node):
            if self.role(child) == role:
                return child
            if depth > 1:
                found = self._find_role(child, role, depth - 1)
                if found:
                    return found
        return None

    def _title(self, node):
        """A title on the bar; a menu's entries sit in the popup menu below it."""
        entries = []
        for popup in self.children(node):
            if self.role(popup) not in ("popup menu", "menu"):
                continue
            for child in self.children(popup):
                if self.role(child) == "separator":
                    continue
                # Within an open menu the mnemonic is its letter alone.
                letter = menu_key(self.key_binding(child)).rpartition("+")[2]
                entries.append(Entry(self.label(child), len(entries), letter, child))
        return Title(self.label(node), self.extents(node), menu_key(self.key_binding(node)), entries)


def describe(titles):
    """The menus as plain data for the log."""
    return [{"title": t.name, "rect": t.rect, "key": t.key,
             "entries": [{"name": e.name, "key": e.key} for e in t.entries]} for t in titles]
